#pragma once
// The window system's side of the process: a window run with its message
// loop, and the windows a console run makes when it first needs them.
#include <memory>
#include <string>
#include <vector>

#include "core/start/event_script.h"
#include "core/run/window_system.h"

namespace kestrilon {

int Run_Window_Application(int& argc, char** argv, const Launch_Options& options, std::vector<Script_Action> script,
                           const std::string& executable);

std::unique_ptr<Console_Windows> Make_Console_Windows(int& argc, char** argv, const Launch_Options& options,
                                                      Run_State& run, Interpreter_Host& host);

} // namespace kestrilon
