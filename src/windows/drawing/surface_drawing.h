#pragma once
// What the 2D statements do to a drawing surface, in pixels of its image:
// drawn without antialiasing with the surface's pen and brush.
#include <QColor>
#include <QImage>
#include <QPoint>

#include "windows/drawing/drawing_surface.h"

namespace kestrilon {

void Draw_Point(Drawing_Surface& surface, QPoint point);
// A line with the pen; the pen position becomes `to`.
void Draw_Line(Drawing_Surface& surface, QPoint from, QPoint to);
// The ellipse inscribed in the box (x - r, y - r) .. (x + r, y + r),
// outlined with the pen and filled with the brush.
void Draw_Circle(Drawing_Surface& surface, QPoint centre, int radius);
// The rectangle between two corners, the right and bottom ones excluded,
// outlined with the pen and filled with the brush.
void Draw_Rectangle(Drawing_Surface& surface, QPoint corner_1, QPoint corner_2);
// Fills, with the brush, the area of pixels of the colour found at `from`
// that is connected to it by their sides. Nothing outside the surface.
void Flood_Fill(Drawing_Surface& surface, QPoint from);

// The pixel's colour; a point outside the image reads as white, as no
// colour at all would on the platform the language comes from.
QColor Pixel_Colour(const Drawing_Surface& surface, QPoint point);

// A rectangle of the surface copied into a bitmap of 24 bits per pixel of
// the given size, stretched when the two differ; what lies outside the
// surface copies as black.
QImage Copy_Surface_Rectangle(const Drawing_Surface& surface, const QRect& source, QSize size);
void Paste_Image(Drawing_Surface& surface, const QImage& image, QPoint at);

} // namespace kestrilon
