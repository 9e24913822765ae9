// Statements that act on the run as a whole: END, STOP, WAIT, PAUSE, DISPLAY,
// TRACE_ON, TRACE_OFF, TERMINATE and CHAIN.
#include <string>
#include <sys/stat.h>

#include "core/run/errors.h"
#include "core/run/event_pass_pacing.h"
#include "core/program/program_loader.h"
#include "core/run/run_program.h"
#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/run/trace.h"
#include "core/services/file_tables.h"
#include "core/run/window_system.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

// Sets the flag and nothing more: Execution_Loop tests it after the statement and leaves, and open
// files are not touched here.
void Statement_End(Run_State& run) { run.Stop_Flag = true; }

void Statement_Stop(Run_State& run) {
    const std::string line = Current_Line_Number(run);
    const std::string question = run.Message_Language == 2 ? "STOP en ligne " + line + ". Continue ou Non ?"
                                                           : "STOP at line " + line + ". Continue or Not ?";
    // No raises Stop as a language error; Yes, or a dialog closed another way, lets the run go on
    // with the next statement.
    if (!run.Host->Ask_Yes_No(question)) Raise_Error(run, Error::Stop);
}

// WAIT and PAUSE: a number of milliseconds from 1 to 30000, truncated.
bool Milliseconds(Run_State& run, int& milliseconds) {
    double value = 0;
    if (!Numeric_Value(run, run.Argument_1, value)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return false;
    }
    // Rounding to single precision comes before the range test, so 30000.9999 becomes 30001 and is
    // refused, while 30000.5 passes and is truncated to 30000.
    const double single = static_cast<float>(value);
    // The test is negated so that a NaN, which fails both comparisons, is refused as well. A value
    // such as 0.99 is refused too, not truncated to 0.
    if (!(single >= 1 && single < 30001)) {
        Raise_Error(run, Error::Wait_Not_Between_1_And_30000);
        return false;
    }
    milliseconds = Real_To_Integer_Truncated(single);
    return true;
}

void Statement_Wait(Run_State& run) {
    Want_Event_Pass_Now(); // events before the sleep, however recent the last pass
    // Runs before the argument is read, so waiting events are let through even when the value then
    // proves wrong and raises an error.
    run.Host->Process_Pending_Events();
    int milliseconds = 0;
    if (!Milliseconds(run, milliseconds)) return;
    run.Host->Wait_Milliseconds(milliseconds, false);
}

void Statement_Pause(Run_State& run) {
    int milliseconds = 0;
    if (!Milliseconds(run, milliseconds)) return;
    run.Host->Wait_Milliseconds(milliseconds, true);
}

void Statement_Display(Run_State& run) {
    Want_Event_Pass_Now(); // the repaint happens here, however recent the last pass
    run.Host->Process_Pending_Events();
}

void Statement_Trace_On(Run_State& run) {
    std::string name;
    if (!String_Value(run, run.Argument_1, name)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    // Tested before Trace_Open, which would replace the file in use and truncate it if the same
    // name were given again.
    if (run.Trace_On) {
        Raise_Error(run, Error::Trace_Already_Running);
        return;
    }
    // A file that cannot be created ends the run as a fault, which ON_ERROR_GOTO does not catch,
    // unlike the two language errors above.
    if (!Trace_Open(run, name)) Raise_Fault("Cannot create file \"" + name + "\"");
    Trace_Write_Line_Or_Fault(run, "*** TRACE ON ***");
}

void Statement_Trace_Off(Run_State& run) {
    if (!run.Trace_On) {
        Raise_Error(run, Error::Trace_Not_Running);
        return;
    }
    Trace_Close_Or_Fault(run, "*** TRACE OFF ***");
}

void Statement_Terminate(Run_State& run) {
    // Open files are written and closed while the statement can still
    // report a failure with its line.
    std::string failure;
    // A failed close throws here, so the release, the message to the editor and the request to
    // terminate below do not take place.
    if (!Close_All_Files(run.Files, failure)) Raise_Fault(failure);
    Release_Run(run);
    if (!run.Stand_Alone) Send_To_Editor(run, "-2/Close");
    // Release_Run has emptied Statement_Lines, so the loop must not move on to another line; this
    // flag makes it leave first.
    run.Stop_Flag = true;
    run.Host->Request_Terminate(0);
}

bool Ends_With_Bas(const std::string& name) {
    // Shorter names cannot hold the suffix, and size() - 4 would wrap round to a huge position for
    // them.
    if (name.size() < 4) return false;
    const std::string tail = name.substr(name.size() - 4);
    return tail[0] == '.' && (tail[1] == 'b' || tail[1] == 'B') && (tail[2] == 'a' || tail[2] == 'A') &&
           (tail[3] == 's' || tail[3] == 'S');
}

// Replaces the program's text but does not run it: the present loop is made to end, and
// Run_Requested is left set to ask for the new run. "GAME.Bas" is loaded under that name, "game"
// as "game.bas".
void Statement_Chain(Run_State& run) {
    std::string name;
    if (!String_Value(run, run.Argument_1, name)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    if (!Ends_With_Bas(name)) name += ".bas";
    // The file is read into a local vector, so a failed load raises its error with the current
    // program's text and libraries still in place.
    std::vector<std::string> lines;
    std::string error;
    struct stat info {};
    if (stat(name.c_str(), &info) != 0 || !Load_Program_File(name, lines, error)) {
        Raise_Error(run, Error::Impossible_To_Load_File);
        return;
    }
    Release_Loaded_Libraries(run);
    run.Source_Lines = std::move(lines);
    if (run.Windows && Load_Window_System().Has_Main_Window(run)) Load_Window_System().Show_Form0(run);
    run.Stand_Alone = true;
    run.Last_Index = 0;
    // Execution_Loop adds 1 after this statement and compares with Last_Index: 10000000 is above
    // 0, so it leaves without running another line of the old program, and Stop_Flag is not
    // needed.
    run.Current_Index = 9999999;
    run.Run_Requested = true;
}

constexpr Handler_Binding Bindings[] = {
    {Code::END, Statement_End},
    {Code::STOP, Statement_Stop},
    {Code::WAIT, Statement_Wait},
    {Code::PAUSE, Statement_Pause},
    {Code::DISPLAY, Statement_Display},
    {Code::TRACE_ON, Statement_Trace_On},
    {Code::TRACE_OFF, Statement_Trace_Off},
    {Code::TERMINATE, Statement_Terminate},
    {Code::CHAIN, Statement_Chain},
};

} // namespace

// The span refers to the table above without copying it, which is sound because the table has
// static storage.
std::span<const Handler_Binding> Run_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
