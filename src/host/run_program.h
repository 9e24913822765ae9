#pragma once
namespace kestrilon {
struct Run_State;
// Prepares the loaded text, resets the run state and executes the program.
void Run_Program(Run_State& run);
} // namespace kestrilon
