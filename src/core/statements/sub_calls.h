#pragma once
namespace kestrilon {
struct Run_State;
// NAME(arguments): evaluates the arguments in the caller's scope into the
// SUB's parameters and jumps to the SUB.
void Call_Sub(Run_State& run);
} // namespace kestrilon
