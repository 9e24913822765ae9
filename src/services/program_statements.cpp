// Running other programs: EXECUTE starts one and goes on at once,
// EXECUTE_WAIT waits for its end while window events keep flowing. The
// command line is cut at its first blank into the program and one argument
// holding all the rest; no shell reads it. MESSAGE_SEND is accepted and
// sends nothing.
#include <QProcess>
#include <cstdio>
#include <string>

#include "host/errors.h"
#include "host/run_state.h"
#include "platform/file_names.h"
#include "platform/termination_signals.h"
#include "platform/windows1252.h"
#include "statements/statement_handlers.h"
#include "statements/statement_values.h"

namespace kestrilon {
namespace {

// How often the wait looks at the window events while the program runs.
constexpr int Wait_Slice_Milliseconds = 10;

// The program and its argument list from a command line: "a b c" runs a
// with the one argument "b c"; a line without a blank is the program alone.
void Prepare_Process(QProcess& process, const std::string& command_line) {
    const std::size_t blank = command_line.find(' ');
    const std::string program = command_line.substr(0, blank);
    process.setProgram(QString::fromStdString(File_System_Path(program)));
    if (blank != std::string::npos)
        process.setArguments({Cp1252_To_QString(std::string_view(command_line).substr(blank + 1))});
    // The program shares the console's output but never takes the lines
    // meant for the interpreter's own INPUT.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    std::fflush(stdout);
}

bool Command_Line(Run_State& run, std::string& command_line) {
    if (String_Value(run, run.Argument_1, command_line)) return true;
    Raise_Error(run, 52);
    return false;
}

// Whether it started is not looked at: the statement goes on at once.
void Statement_Execute(Run_State& run) {
    std::string command_line;
    if (!Command_Line(run, command_line) || !run.Programs_Allowed) return;
    QProcess process;
    Prepare_Process(process, command_line);
    process.startDetached();
}

// The wait ends with the program, or early when the interpreter is asked to
// end; the program is then stopped with it.
void Statement_Execute_Wait(Run_State& run) {
    std::string command_line;
    if (!Command_Line(run, command_line)) return;
    QProcess process;
    Prepare_Process(process, command_line);
    if (run.Programs_Allowed) process.start();
    if (!run.Programs_Allowed || !process.waitForStarted(-1)) {
        Raise_Error(run, 97);
        return;
    }
    while (!process.waitForFinished(Wait_Slice_Milliseconds) && process.state() != QProcess::NotRunning) {
        run.Host->Process_Pending_Events();
        if (run.Host->Ending() || Pending_Termination_Signal() != 0) break;
    }
}

void Statement_Message_Send(Run_State&) {}

constexpr Handler_Binding Bindings[] = {
    {7017, Statement_Execute},
    {12024, Statement_Execute_Wait},
    {12031, Statement_Message_Send},
};

} // namespace

std::span<const Handler_Binding> Program_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
