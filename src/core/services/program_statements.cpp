// Running other programs: EXECUTE starts one and goes on at once,
// EXECUTE_WAIT waits for its end while window events keep flowing. The
// command line is cut at its first blank into the program and one argument
// holding all the rest; no shell reads it. MESSAGE_SEND is accepted and
// sends nothing.
#include <memory>
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/system/file_names.h"
#include "core/system/platform_services.h"
#include "core/system/termination_signals.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

// How often the wait looks at the window events while the program runs.
constexpr int Wait_Slice_Milliseconds = 10;

// The program and its argument list from a command line: "a b c" runs a
// with the one argument "b c"; a line without a blank is the program alone.
Program_Command Command_Of(const std::string& command_line) {
    const std::size_t blank = command_line.find(' ');
    Program_Command command;
    command.Program = File_System_Path(command_line.substr(0, blank));
    if (blank != std::string::npos) {
        command.Has_Argument = true;
        command.Argument = command_line.substr(blank + 1);
    }
    return command;
}

bool Command_Line(Run_State& run, std::string& command_line) {
    if (String_Value(run, run.Argument_1, command_line)) return true;
    Raise_Error(run, Error::Not_Correct_String_Expression);
    return false;
}

// Whether it started is not looked at: the statement goes on at once.
void Statement_Execute(Run_State& run) {
    std::string command_line;
    if (!Command_Line(run, command_line) || !run.Programs_Allowed) return;
    Load_Platform_Services().Start_Detached_Program(Command_Of(command_line));
}

// The wait ends with the program, or early when the interpreter is asked to
// end; the program is then stopped with it.
void Statement_Execute_Wait(Run_State& run) {
    std::string command_line;
    if (!Command_Line(run, command_line)) return;
    std::unique_ptr<Child_Program> program;
    if (run.Programs_Allowed)
        program = Load_Platform_Services().Start_Child_Program(Command_Of(command_line));
    if (!program) {
        Raise_Error(run, Error::Impossible_To_Execute);
        return;
    }
    while (!program->Wait(Wait_Slice_Milliseconds)) {
        run.Host->Process_Pending_Events();
        if (run.Host->Ending() || Pending_Termination_Signal() != 0) break;
    }
}

void Statement_Message_Send(Run_State&) {}

constexpr Handler_Binding Bindings[] = {
    {Code::EXECUTE, Statement_Execute},
    {Code::EXECUTE_WAIT, Statement_Execute_Wait},
    {Code::MESSAGE_SEND, Statement_Message_Send},
};

} // namespace

std::span<const Handler_Binding> Program_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
