#pragma once
// The start-up steps on the run state, without any window.
#include <string>

namespace kestrilon {

class Interpreter_Host;
struct Launch_Options;
struct Run_State;

// The run's settings from the options, and the program to run (appended to
// the executable, or the command line's file). A program that cannot be
// read, or a console run with none, is reported and asks the host to end.
void Start_Run_State(Run_State& run, Interpreter_Host& host, const Launch_Options& options,
                     const std::string& executable_path);

} // namespace kestrilon
