/*
 * Closes a trace file still open when the run state goes, and raises a fault when windows stay
 * deferred after Create_Windows.
 */
#include "host/run_state.h"

#include "host/statement_fault.h"

namespace kestrilon {

Run_State::~Run_State() {
    if (Trace_File) std::fclose(Trace_File);
}

void Make_Deferred_Windows(Run_State& run) {
    run.Host->Create_Windows();
    if (run.Windows_Deferred) Raise_Fault("The window system could not be started");
}

} // namespace kestrilon
