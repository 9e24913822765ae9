#include "host/run_program.h"

#include "host/errors.h"
#include "host/run_state.h"

namespace kestrilon {

void Run_Program(Run_State& run) {
    // Statement execution is not part of this build yet: say so instead of
    // pretending that the program ran.
    run.Statement_Line_Numbers.clear();
    run.Current_Index = 0;
    Report_Error(run, "This interpreter cannot execute statements yet", "-1");
    run.Stop_Flag = true;
    run.Program_Running = false;
}

} // namespace kestrilon
