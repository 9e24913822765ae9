#pragma once
// Delivers one scripted user action to the program's objects as the window
// system would: mouse and key events sent to the widget that takes them, or
// the control's own user-facing path where Qt has no input event for it
// (choosing a menu entry or a combo box item, moving a slider).
#include <Qt>
#include <string>

namespace kestrilon {

struct Run_State;
struct Script_Action;

// Every action but idle and wait. held: the mouse buttons the script holds
// down, kept from one action to the next. Empty when the action was
// delivered; otherwise why it cannot be (the object does not exist, its kind
// takes no such action, the picture cannot be written).
std::string Deliver_User_Action(Run_State& run, const Script_Action& action, Qt::MouseButtons& held);

} // namespace kestrilon
