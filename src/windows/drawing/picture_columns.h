#pragma once
// COLOR and CLS paint a PICTURE over column by column: one vertical line of
// the colour per column of the control, drawn with the surface's own pen
// (its width and style) in that colour; the pen keeps its own colour.
#include <QColor>

#include "windows/objects/object_component.h"

namespace kestrilon {

void Paint_Picture_Columns(Object_Component& picture, const QColor& colour);

} // namespace kestrilon
