#pragma once
// FULL_SPACE: a control that fills its holder's client area and keeps
// filling it when the holder is resized or the control moves to another
// holder; a window fills the screen's available area.
class QWidget;

namespace kestrilon {

void Fill_Holder(QWidget& widget);
// The control goes back to the place and size it is given.
void Cancel_Full_Space(QWidget& widget);

} // namespace kestrilon
