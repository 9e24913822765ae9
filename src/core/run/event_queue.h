#pragma once
// The queue of event handlers. The window system's event routines put a
// handler's label in it; the loop enters the handlers after the statement
// that let the events through, or drains the queue while the program is idle.

namespace kestrilon {

struct Run_State;

// After each statement: the handlers entered during it start now. Each
// returns where the one before it would start, the first where the
// statement itself was going (after it, or where it jumped).
void Enter_Event_Handlers(Run_State& run);
// True while the program is idle: its main part has ended and no handler runs.
bool Program_Idle(const Run_State& run);
// Runs the handlers of the events queued while the program was idle, each
// until its RETURN.
void Drain_Pending_Events(Run_State& run);

} // namespace kestrilon
