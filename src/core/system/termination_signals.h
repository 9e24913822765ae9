#pragma once
// SIGINT, SIGTERM and SIGHUP do not kill the interpreter outright, which
// would cut the trace mid-line and lose what open files hold in their
// buffers. The handler only records the signal and wakes the event loop;
// the run stops at the next statement (or at once when idle or in a dialog),
// closes what is open and exits with 128 + the signal's number.
#include <csignal>

namespace kestrilon {

// Installs the handlers and the wake-up pipe. Blocking reads and sleeps are
// interrupted (no automatic restart), so a dialog waiting on standard input
// or a WAIT notices the signal.
void Install_Termination_Signals();

// The signal received, 0 while none has been. Inline: the execution loop
// asks at every statement.
extern volatile std::sig_atomic_t Received_Termination_Signal;
inline int Pending_Termination_Signal() { return Received_Termination_Signal; }
// 130 for SIGINT, 143 for SIGTERM, 129 for SIGHUP.
int Termination_Exit_Status();
// Readable once a signal has arrived; -1 before Install_Termination_Signals.
int Termination_Wake_Descriptor();

// Thrown out of a dialog or a wait that a signal interrupted, so that the
// statement ends at once; the execution loop then ends the run.
struct Termination_Request {};
// Throws Termination_Request when a signal is pending.
void Check_Termination_Request();

} // namespace kestrilon
