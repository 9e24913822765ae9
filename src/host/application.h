#pragma once
namespace kestrilon {
// Process entry: options, the application object, FORM0 and the start window,
// then the message loop. Returns the process exit status.
int Run_Application(int argc, char** argv);
} // namespace kestrilon
