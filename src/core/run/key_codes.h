#pragma once
// Keys as programs written for Windows know them: virtual-key codes (Enter
// 13, Escape 27, arrows 37 to 40, letters and digits as upper-case ASCII,
// F1 112 ...) and the modifier code of a key event. The window system maps
// its own keys to these codes (windows/events/qt_keys.h).

namespace kestrilon {

// True when a key of the keyboard gives this virtual-key code.
bool Virtual_Key_Has_Key(int virtual_key);
// 0 none, 1 Shift, 2 Alt, 3 Ctrl, 4 Shift+Alt (or, for key down, the left
// mouse button held), 5 Shift+Ctrl, 6 Alt+Ctrl (and all three).
int Modifier_Code(bool shift, bool alt, bool ctrl, bool left_button_held, bool key_down);

} // namespace kestrilon
