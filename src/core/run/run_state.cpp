/*
 * Ties a run's window state to the window system that allocates and deletes it, and makes the
 * windows of a run that began without them.
 */
#include "core/run/run_state.h"

#include "core/run/statement_fault.h"
#include "core/run/window_system.h"

namespace kestrilon {

void Window_State_Deleter::operator()(Window_State* state) const {
    if (state != nullptr) Window_System_Loaded()->Delete_Window_State(state);
}

Window_State_Pointer New_Window_State_If_Loaded() {
    Window_System* system = Window_System_Loaded();
    return Window_State_Pointer(system ? system->New_Window_State() : nullptr);
}

void Make_Deferred_Windows(Run_State& run) {
    Window_System& system = Load_Window_System();
    if (!run.Windows) run.Windows.reset(system.New_Window_State());
    run.Host->Create_Windows();
    // Create_Windows returns nothing, so a flag still set afterwards is what shows that it failed.
    if (run.Windows_Deferred) Raise_Fault("The window system could not be started");
}

} // namespace kestrilon
