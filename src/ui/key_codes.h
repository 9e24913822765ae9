#pragma once
// Keys as programs written for Windows know them: virtual-key codes (Enter
// 13, Escape 27, arrows 37 to 40, letters and digits as upper-case ASCII,
// F1 112 ...) and the modifier code of a key event.
#include <Qt>

namespace kestrilon {

// The virtual-key code of a Qt key (a key event's key, and whether the
// event came from the keypad); 0 for a key without one.
int Virtual_Key_Of(int key, bool on_keypad);
// The Qt key for a virtual-key code, and whether it is on the keypad;
// Qt::Key_unknown when there is none.
Qt::Key Qt_Key_Of(int virtual_key, bool& keypad);
// 0 none, 1 Shift, 2 Alt, 3 Ctrl, 4 Shift+Alt (or, for key down, the left
// mouse button held), 5 Shift+Ctrl, 6 Alt+Ctrl (and all three).
int Modifier_Code(bool shift, bool alt, bool ctrl, bool left_button_held, bool key_down);

} // namespace kestrilon
