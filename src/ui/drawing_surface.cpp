/*
 * Keeps an image together with a short queue of texts not yet painted into it. Draw_Text only
 * records a text with the style in force; the queue is painted when it fills up, when the image is
 * asked for or before the size changes. Whatever touches the pixels must therefore empty or
 * discard the queue first, or older texts would land on top of newer drawing.
 */
#include "ui/drawing_surface.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/windows1252.h"

namespace kestrilon {

namespace {

// Beyond this many texts waiting, they are drawn: the list stays small
// whatever a program prints.
constexpr std::size_t Most_Pending_Texts = 64;

} // namespace

// A text queued after this call is missing from the returned image until the queue is painted
// again.
QImage& Drawing_Surface::Image() {
    Draw_Pending_Texts();
    return Pixels;
}

const QImage& Drawing_Surface::Image() const {
    Draw_Pending_Texts();
    return Pixels;
}

void Drawing_Surface::Ensure_Size(int width, int height) {
    Draw_Pending_Texts();
    width = std::clamp(width, 1, Largest_Window_Surface);
    height = std::clamp(height, 1, Largest_Window_Surface);
    if (!Pixels.isNull() && Pixels.width() >= width && Pixels.height() >= height) return;
    // Each side only grows: a 100 by 50 surface asked for 80 by 60 becomes 100 by 60, with the old
    // pixels at the top left.
    QImage grown(std::max(width, Pixels.width()), std::max(height, Pixels.height()), QImage::Format_RGB32);
    if (grown.isNull()) return; // no memory for it: the surface stays as it was
    grown.fill(Background);
    if (!Pixels.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, Pixels);
    }
    Pixels = std::move(grown);
}

// Unlike Ensure_Size this gives the exact size, so it can also shrink: from 100 by 50 to 80 by 60
// the right 20 columns are lost and 10 rows are added below.
void Drawing_Surface::Set_Size(int width, int height) {
    Draw_Pending_Texts();
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!Pixels.isNull() && Pixels.width() == width && Pixels.height() == height) return;
    QImage sized(width, height, QImage::Format_RGB32);
    if (sized.isNull()) return; // too big for memory: the surface stays as it was
    sized.fill(Brush.style() == Qt::NoBrush ? Button_Face_Colour() : Brush.color());
    if (!Pixels.isNull()) {
        QPainter painter(&sized);
        painter.drawImage(0, 0, Pixels);
    }
    Pixels = std::move(sized);
}

void Drawing_Surface::Draw_Text(int x, int y, const std::string& text) {
    if (text.empty()) return;
    if (Pixels.isNull()) Ensure_Size(1, 1); // the image exists from the first text on
    // Font, colour and brush are copied with the text, so changing them later does not alter texts
    // already waiting.
    Pending_Texts.push_back(Pending_Text{x, y, Cp1252_To_QString(text), Font, Font_Colour, Brush});
    if (Pending_Texts.size() >= Most_Pending_Texts) Draw_Pending_Texts();
}

void Drawing_Surface::Draw_Pending_Texts() const {
    if (Pending_Texts.empty()) return;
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
    // Without a solid brush the text is drawn over whatever pixels are there.
    if (text.Brush.style() == Qt::SolidPattern) painter.fillRect(box, text.Brush.color());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text.Shown);
}

int Drawing_Surface::Text_Width(const std::string& text) const {
    return QFontMetrics(Font).horizontalAdvance(Cp1252_To_QString(text));
}

void Drawing_Surface::Clear() {
    Pending_Texts.clear(); // covered anyway
    if (!Pixels.isNull()) Pixels.fill(Background);
}

QColor Button_Face_Colour() { return QColor(240, 240, 240); }

// Order matters here. The background is set before Ensure_Size fills with it, the queue is
// discarded before Image would paint it, and the image is made null because Ensure_Size would
// otherwise keep a larger old one with its pixels.
void Reset_Form0_Surface(Drawing_Surface& surface, int width, int height) {
    surface.Font = QFont(QStringLiteral("Courier New"));
    surface.Font.setPointSize(10);
    surface.Font_Colour = Qt::black;
    surface.Brush = QBrush(Button_Face_Colour(), Qt::SolidPattern);
    surface.Pen = QPen(QBrush(Qt::black), 1, Qt::SolidLine);
    surface.Pen_Position = QPoint();
    surface.Background = Button_Face_Colour();
    surface.Discard_Pending_Texts();
    surface.Image() = QImage();
    surface.Ensure_Size(width, height);
}

} // namespace kestrilon
