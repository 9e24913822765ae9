#include "windows/drawing/surface_drawing.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kestrilon {
namespace {

// A painter on the surface's image with its pen and brush. Coordinates far
// outside the image cannot cost more than the image: the painter clips to it.
class Surface_Painter : public QPainter {
  public:
    explicit Surface_Painter(Drawing_Surface& surface) : QPainter(&surface.Image()) {
        setRenderHint(QPainter::Antialiasing, false);
        setPen(surface.Pen);
        setBrush(surface.Brush);
        setClipRect(surface.Image().rect());
    }
};

// Drawing with a wide pen reaches this far beyond a shape's box.
int Pen_Reach(const Drawing_Surface& surface) { return surface.Pen.width() + 2; }

// A line clipped to the image and a margin for the pen, so that a line
// between far-away points costs no more than one across the image. Liang
// and Barsky's clipping, in doubles: false when nothing is left.
bool Clip_Line(const QRect& box, QPointF& a, QPointF& b) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF start = a;
    a = start + QPointF(dx * t0, dy * t0);
    b = start + QPointF(dx * t1, dy * t1);
    return true;
}

} // namespace

void Draw_Point(Drawing_Surface& surface, QPoint point) {
    if (surface.Image().rect().contains(point)) surface.Image().setPixelColor(point, surface.Pen.color());
}

void Draw_Line(Drawing_Surface& surface, QPoint from, QPoint to) {
    surface.Pen_Position = to;
    if (surface.Image().isNull()) return;
    const int reach = Pen_Reach(surface);
    QPointF a(from), b(to);
    const bool far = !surface.Image().rect().adjusted(-4096, -4096, 4096, 4096).contains(from) ||
                     !surface.Image().rect().adjusted(-4096, -4096, 4096, 4096).contains(to);
    // Only a line that reaches far away is cut, so that dashes keep their
    // places on every ordinary line.
    if (far && !Clip_Line(surface.Image().rect().adjusted(-reach, -reach, reach, reach), a, b)) return;
    Surface_Painter painter(surface);
    if (far)
        painter.drawLine(a, b);
    else
        painter.drawLine(from, to);
}

void Draw_Circle(Drawing_Surface& surface, QPoint centre, int radius) {
    if (surface.Image().isNull()) return;
    const long long r = std::llabs(static_cast<long long>(radius));
    const QRect image = surface.Image().rect();
    const long long reach = Pen_Reach(surface);
    // A circle wholly outside the image leaves it unchanged.
    if (centre.x() + r + reach < image.left() || centre.x() - r - reach > image.right() ||
        centre.y() + r + reach < image.top() || centre.y() - r - reach > image.bottom())
        return;
    Surface_Painter painter(surface);
    painter.drawEllipse(QRectF(centre.x() - static_cast<double>(r), centre.y() - static_cast<double>(r),
                               2.0 * static_cast<double>(r), 2.0 * static_cast<double>(r)));
}

void Draw_Rectangle(Drawing_Surface& surface, QPoint corner_1, QPoint corner_2) {
    if (surface.Image().isNull()) return;
    long long left = std::min(corner_1.x(), corner_2.x()), right = std::max(corner_1.x(), corner_2.x());
    long long top = std::min(corner_1.y(), corner_2.y()), bottom = std::max(corner_1.y(), corner_2.y());
    if (right - left < 1 || bottom - top < 1) return;
    // Sides far outside the image are brought near it: what shows is the same.
    const long long reach = Pen_Reach(surface);
    const QRect image = surface.Image().rect();
    left = std::max<long long>(left, image.left() - reach);
    top = std::max<long long>(top, image.top() - reach);
    right = std::min<long long>(right, image.right() + 1 + reach);
    bottom = std::min<long long>(bottom, image.bottom() + 1 + reach);
    if (right - left < 1 || bottom - top < 1) return;
    Surface_Painter painter(surface);
    // The painter's outline of an integer rectangle takes one more pixel than
    // its width; the rectangle is one less so that x2 and y2 stay outside.
    painter.drawRect(QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left - 1),
                           static_cast<int>(bottom - top - 1)));
}

void Flood_Fill(Drawing_Surface& surface, QPoint from) {
    QImage& image = surface.Image();
    if (!image.rect().contains(from) || surface.Brush.style() == Qt::NoBrush) return;
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    const QRgb found = image.pixel(from) | 0xFF000000u;
    // The area, marked row by row with a stack of seeds: every pixel is
    // looked at a bounded number of times.
    std::vector<unsigned char> area(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    auto at = [&](int x, int y) -> unsigned char& { return area[static_cast<std::size_t>(y) * width + x]; };
    auto matches = [&](int x, int y) {
        return at(x, y) == 0 && (reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] | 0xFF000000u) == found;
    };
    QRect bounds(from, QSize(1, 1));
    std::vector<QPoint> seeds{from};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        if (!matches(seed.x(), seed.y())) continue;
        int left = seed.x(), right = seed.x();
        while (left > 0 && matches(left - 1, seed.y())) --left;
        while (right < width - 1 && matches(right + 1, seed.y())) ++right;
        for (int x = left; x <= right; ++x) at(x, seed.y()) = 1;
        bounds |= QRect(QPoint(left, seed.y()), QPoint(right, seed.y()));
        for (int y : {seed.y() - 1, seed.y() + 1}) {
            if (y < 0 || y >= height) continue;
            bool in_run = false;
            for (int x = left; x <= right; ++x) {
                const bool match = matches(x, y);
                if (match && !in_run) seeds.emplace_back(x, y);
                in_run = match;
            }
        }
    }
    // The brush painted over the area's box, then kept where the area is:
    // a hatched brush leaves the pixels between its lines as they were.
    QImage paint(bounds.size(), QImage::Format_ARGB32);
    paint.fill(Qt::transparent);
    {
        QPainter painter(&paint);
        painter.setBrushOrigin(-bounds.topLeft());
        painter.fillRect(paint.rect(), surface.Brush);
    }
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* brush_row = reinterpret_cast<const QRgb*>(paint.constScanLine(y - bounds.top()));
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const QRgb brush = brush_row[x - bounds.left()];
            if (at(x, y) && qAlpha(brush) != 0) row[x] = brush | 0xFF000000u;
        }
    }
}

QColor Pixel_Colour(const Drawing_Surface& surface, QPoint point) {
    if (!surface.Image().rect().contains(point)) return QColor(255, 255, 255);
    return QColor(surface.Image().pixel(point));
}

QImage Copy_Surface_Rectangle(const Drawing_Surface& surface, const QRect& source, QSize size) {
    QImage copy(size, QImage::Format_RGB888);
    if (copy.isNull()) return copy;
    copy.fill(Qt::black);
    if (source.isEmpty() || surface.Image().isNull()) return copy;
    QPainter painter(&copy);
    painter.drawImage(QRect(QPoint(0, 0), size), surface.Image(), source);
    return copy;
}

void Paste_Image(Drawing_Surface& surface, const QImage& image, QPoint at) {
    if (image.isNull() || surface.Image().isNull()) return;
    QPainter painter(&surface.Image());
    painter.drawImage(at, image);
}

} // namespace kestrilon
