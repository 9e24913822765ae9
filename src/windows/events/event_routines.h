#pragma once
// The routines that components call when the user acts: each records the
// event's state in the object's record, and starts the program's handler
// when the object has one for that event.
#include <string>

namespace kestrilon {

struct Run_State;

void Event_Click(Run_State& run, int n);
void Event_Double_Click(Run_State& run, int n);
void Event_Change(Run_State& run, int n);
void Event_Timer(Run_State& run, int n);
void Event_Mouse_Move(Run_State& run, int n, int x, int y);
// right: the right button; any other button counts as the left one.
void Event_Mouse_Down(Run_State& run, int n, bool right, int x, int y);
void Event_Mouse_Up(Run_State& run, int n, bool right, int x, int y);
// A character typed on FORM0 (Windows-1252), for INKEY$ and keyboard INPUT.
void Event_Key_Press(Run_State& run, const std::string& character);
void Event_Key_Down(Run_State& run, int n, int code, int special);
void Event_Key_Up(Run_State& run, int n, int code, int special);
void Event_Close(Run_State& run, int n);
void Event_Activate(Run_State& run, int n);
void Event_Show(Run_State& run, int n);

// Enters the handler whose label line is at label_index: like a GOSUB while
// a statement executes, queued (and run once the event loop comes back)
// while the program is idle.
void Start_Event_Handler(Run_State& run, int label_index);

} // namespace kestrilon
