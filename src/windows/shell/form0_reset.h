#pragma once
// The part of the run reset that acts on FORM0's window.
namespace kestrilon {

struct Run_State;

// FORM0's events watched, its size, title, colour and surface back to their
// start. A run without windows (Run_State::Windows_Deferred) leaves it to
// when they are made.
void Reset_Form0_Window(Run_State& run);

} // namespace kestrilon
