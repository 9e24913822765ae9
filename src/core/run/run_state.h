#pragma once
// The whole state of one interpreter, split by how long each part lives:
// the process (Process_State), the loaded program (Program_State) and one
// execution of it (Execution_State). A run reset is a fresh Execution_State
// (Start_Fresh_Execution); the program's part is replaced when a program is
// loaded and prepared; the process's part stays. One object, owned by the
// main window, so that tests can build, reset and inspect a complete
// interpreter without any window. The parts are bases, so that handlers
// name every field directly (run.Current_Index, run.Files ...).
#include "core/program/program_state.h"
#include "core/run/execution_state.h"
#include "core/run/process_state.h"

namespace kestrilon {

inline constexpr const char* Interpreter_Caption = "KESTRILON V 0.9.26i4";

struct Run_State : Process_State, Program_State, Execution_State {
    Run_State() = default;
    Run_State(const Run_State&) = delete;
    Run_State& operator=(const Run_State&) = delete;

    // The run reset's own step: every field of one execution back to its
    // starting value at once.
    void Start_Fresh_Execution() { static_cast<Execution_State&>(*this) = Execution_State{}; }
};

// Loads the window system and has the host make the windows of a run that
// has none yet; a module or host that cannot is a fault, not a statement run
// without them.
void Make_Deferred_Windows(Run_State& run);

// Makes the windows of a run that has none yet (see Windows_Deferred).
inline void Ensure_Windows(Run_State& run) {
    if (run.Windows_Deferred) Make_Deferred_Windows(run);
}

} // namespace kestrilon
