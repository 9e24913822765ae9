#pragma once
// Letting window events through asks the window system for input: a system
// call even when nothing is pending, and the statements that do it (WHILE,
// UNTIL, INKEY$, PRINT ...) may run a million times a second. The pacing lets
// a pass go ahead only when a couple of milliseconds have gone by on a coarse
// clock that is read without a system call, so a click or a timer is still
// seen within a few milliseconds at the next such statement. The process has
// one event loop, so it has one pacing.

namespace kestrilon {

// Milliseconds of a monotonic clock that ticks in steps of a few
// milliseconds at most, cheap enough to read at every statement.
long long Coarse_Milliseconds();

// True when a pass is due; it then counts as done from now on.
bool Event_Pass_Due();

// The next pass goes ahead whatever the clock says: DISPLAY and WAIT
// promise one at that point (a repaint, events before a sleep).
void Want_Event_Pass_Now();

} // namespace kestrilon
