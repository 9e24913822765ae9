#pragma once
// A native routine runs in our process: when it crashes (a bad pointer, an
// illegal instruction, a division fault) the signal would kill the
// interpreter without a word. The guard catches those signals for the
// duration of one call and returns to the caller, which then ends the run
// with a message; the routine's own state is not trusted afterwards.
#include <functional>
#include <string>

namespace kestrilon {

// Runs call; 0 when it returned, otherwise the number of the signal that
// interrupted it (SIGSEGV, SIGBUS, SIGILL or SIGFPE).
int Run_Guarded_Native_Call(const std::function<void()>& call);

// "Access violation", "Illegal instruction" or "Arithmetic fault".
std::string Native_Crash_Description(int signal_number);

} // namespace kestrilon
