/*
 * Paints a picture's surface in one colour with vertical lines, as far right as both the control
 * and the image reach, then schedules a repaint of its area.
 */
#include "windows/drawing/picture_columns.h"

#include <QPainter>
#include <algorithm>

#include "windows/shell/form_window.h"

namespace kestrilon {

void Paint_Picture_Columns(Object_Component& picture, const QColor& colour) {
    Drawing_Surface& surface = picture.Surface;
    const QWidget* control = picture.Widget.data();
    if (!control || surface.Image().isNull()) return;
    QPen pen = surface.Pen;
    pen.setColor(colour);
    QPainter painter(&surface.Image());
    painter.setPen(pen);
    // Columns beyond the surface would change nothing.
    const int width = std::min(control->width(), surface.Image().width());
    for (int x = 0; x < width; ++x)
        painter.drawLine(x, 0, x, control->height());
    // Painting on the image ends before the repaint that will show it is scheduled.
    painter.end();
    if (picture.Client) picture.Client->update();
}

} // namespace kestrilon
