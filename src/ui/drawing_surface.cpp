#include "ui/drawing_surface.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/windows1252.h"

namespace kestrilon {

void Drawing_Surface::Ensure_Size(int width, int height) {
    width = std::clamp(width, 1, Largest_Window_Surface);
    height = std::clamp(height, 1, Largest_Window_Surface);
    if (!Image.isNull() && Image.width() >= width && Image.height() >= height) return;
    QImage grown(std::max(width, Image.width()), std::max(height, Image.height()), QImage::Format_RGB32);
    if (grown.isNull()) return; // no memory for it: the surface stays as it was
    grown.fill(Background);
    if (!Image.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, Image);
    }
    Image = std::move(grown);
}

void Drawing_Surface::Set_Size(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!Image.isNull() && Image.width() == width && Image.height() == height) return;
    QImage sized(width, height, QImage::Format_RGB32);
    if (sized.isNull()) return; // too big for memory: the surface stays as it was
    sized.fill(Brush.style() == Qt::NoBrush ? Button_Face_Colour() : Brush.color());
    if (!Image.isNull()) {
        QPainter painter(&sized);
        painter.drawImage(0, 0, Image);
    }
    Image = std::move(sized);
}

void Drawing_Surface::Draw_Text(int x, int y, const std::string& text) {
    if (text.empty()) return;
    const QString shown = Cp1252_To_QString(text);
    const QFontMetrics metrics(Font);
    Ensure_Size(1, 1);
    QPainter painter(&Image);
    painter.setFont(Font);
    painter.setPen(Font_Colour);
    const QRect box(x, y, metrics.horizontalAdvance(shown), metrics.height());
    if (Brush.style() == Qt::SolidPattern) painter.fillRect(box, Brush.color());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

int Drawing_Surface::Text_Width(const std::string& text) const {
    return QFontMetrics(Font).horizontalAdvance(Cp1252_To_QString(text));
}

void Drawing_Surface::Clear() {
    if (!Image.isNull()) Image.fill(Background);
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
    surface.Image = QImage();
    surface.Ensure_Size(width, height);
}

} // namespace kestrilon
