#pragma once
// The window system's keys as virtual-key codes (core/run/key_codes.h), and
// back, for the key events of controls and the scripted key actions.
#include <Qt>

namespace kestrilon {

// The virtual-key code of a Qt key (a key event's key, and whether the
// event came from the keypad); 0 for a key without one.
int Virtual_Key_Of(int key, bool on_keypad);
// The Qt key for a virtual-key code, and whether it is on the keypad;
// Qt::Key_unknown when there is none.
Qt::Key Qt_Key_Of(int virtual_key, bool& keypad);

} // namespace kestrilon
