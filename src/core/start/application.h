#pragma once
namespace kestrilon {

class Interpreter_Host;
struct Run_State;

// Process entry: options, then a console run that makes its windows when it
// needs them, or a window run (FORM0, the start window and the message
// loop). Returns the process exit status.
int Run_Application(int argc, char** argv);

// What every run does once it has ended: the files it left open are written
// and closed (output that cannot be written is reported, never dropped
// silently). Returns the exit status.
int Close_Run_Files(Run_State& run, Interpreter_Host& host, int exit_status);

} // namespace kestrilon
