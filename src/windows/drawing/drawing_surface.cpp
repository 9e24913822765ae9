#include "windows/drawing/drawing_surface.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/shared/qstring_cp1252.h"

namespace kestrilon {

namespace {

// Beyond this many texts waiting, they are drawn: the list stays small
// whatever a program prints.
constexpr std::size_t Most_Pending_Texts = 64;

} // namespace

QImage& Drawing_Surface::Image() {
    Make_Planned_Image();
    Draw_Pending_Texts();
    return Pixels;
}

const QImage& Drawing_Surface::Image() const {
    Make_Planned_Image();
    Draw_Pending_Texts();
    return Pixels;
}

void Drawing_Surface::Make_Planned_Image() const {
    if (!Planned) return;
    Planned = false;
    Pixels = QImage(Planned_Width, Planned_Height, QImage::Format_RGB32);
    if (!Pixels.isNull()) Pixels.fill(Planned_Colour); // no memory for it: no image, as before the first one
}

void Drawing_Surface::Discard_Image() {
    Pending_Texts.clear();
    Planned = false;
    Pixels = QImage();
}

void Drawing_Surface::Ensure_Size(int width, int height) {
    width = std::clamp(width, 1, Largest_Window_Surface);
    height = std::clamp(height, 1, Largest_Window_Surface);
    if (Has_Image() && Width() >= width && Height() >= height) return;
    // An image of one colour that grows in that same colour stays owed.
    if (!Has_Image() || (Planned && Planned_Colour == Background && Pending_Texts.empty())) {
        Planned_Width = std::max(width, Width());
        Planned_Height = std::max(height, Height());
        Planned_Colour = Background;
        Planned = true;
        return;
    }
    Make_Planned_Image();
    Draw_Pending_Texts();
    QImage grown(std::max(width, Pixels.width()), std::max(height, Pixels.height()), QImage::Format_RGB32);
    if (grown.isNull()) return; // no memory for it: the surface stays as it was
    grown.fill(Background);
    if (!Pixels.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, Pixels);
    }
    Pixels = std::move(grown);
}

void Drawing_Surface::Set_Size(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (Has_Image() && Width() == width && Height() == height) return;
    const QColor fill = Brush.style() == Qt::NoBrush ? Button_Face_Colour() : Brush.color();
    // What is kept of an owed image is of its colour; the new area of fill.
    const bool no_new_area = width <= Width() && height <= Height();
    if (!Has_Image() || (Planned && Pending_Texts.empty() && (no_new_area || Planned_Colour == fill))) {
        if (!Has_Image()) Planned_Colour = fill;
        Planned_Width = width;
        Planned_Height = height;
        Planned = true;
        return;
    }
    Make_Planned_Image();
    Draw_Pending_Texts();
    QImage sized(width, height, QImage::Format_RGB32);
    if (sized.isNull()) return; // too big for memory: the surface stays as it was
    sized.fill(fill);
    if (!Pixels.isNull()) {
        QPainter painter(&sized);
        painter.drawImage(0, 0, Pixels);
    }
    Pixels = std::move(sized);
}

void Drawing_Surface::Draw_Text(int x, int y, const std::string& text) {
    if (text.empty()) return;
    if (!Has_Image()) Ensure_Size(1, 1); // the image exists from the first text on
    Pending_Texts.push_back(Pending_Text{x, y, Cp1252_To_QString(text), Font, Font_Colour, Brush});
    if (Pending_Texts.size() >= Most_Pending_Texts) Draw_Pending_Texts();
}

void Drawing_Surface::Draw_Pending_Texts() const {
    if (Pending_Texts.empty()) return;
    Make_Planned_Image();
    // Taken out first, so that nothing drawn here can come back to them.
    std::vector<Pending_Text> texts;
    texts.swap(Pending_Texts);
    for (const Pending_Text& text : texts) Draw_Now(text);
}

void Drawing_Surface::Draw_Now(const Pending_Text& text) const {
    const QFontMetrics metrics(text.Font);
    QPainter painter(&Pixels);
    painter.setFont(text.Font);
    painter.setPen(text.Colour);
    const QRect box(text.X, text.Y, metrics.horizontalAdvance(text.Shown), metrics.height());
    if (text.Brush.style() == Qt::SolidPattern) painter.fillRect(box, text.Brush.color());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text.Shown);
}

int Drawing_Surface::Text_Width(const std::string& text) const {
    return QFontMetrics(Font).horizontalAdvance(Cp1252_To_QString(text));
}

void Drawing_Surface::Clear() {
    Pending_Texts.clear(); // covered anyway
    if (Planned) {
        Planned_Colour = Background;
        return;
    }
    if (!Pixels.isNull()) Pixels.fill(Background);
}

QColor Button_Face_Colour() { return QColor(240, 240, 240); }

void Reset_Form0_Surface(Drawing_Surface& surface, int width, int height) {
    surface.Font = QFont(QStringLiteral("Courier New"));
    surface.Font.setPointSize(10);
    surface.Font_Colour = Qt::black;
    surface.Brush = QBrush(Button_Face_Colour(), Qt::SolidPattern);
    surface.Pen = QPen(QBrush(Qt::black), 1, Qt::SolidLine);
    surface.Pen_Position = QPoint();
    surface.Background = Button_Face_Colour();
    surface.Discard_Image();
    surface.Ensure_Size(width, height);
}

} // namespace kestrilon
