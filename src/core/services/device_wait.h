#pragma once
// The wait of MIDI_PLAY and PLAY_WAIT: window events go through all along
// (the program's event routines may run), and a request to end the
// interpreter (a termination signal, FORM0 closed) cuts the wait short.
#include <functional>

namespace kestrilon {

struct Run_State;

// Lets events through until done() is true or the interpreter is ending;
// false in the second case.
bool Wait_With_Events(Run_State& run, const std::function<bool()>& done);

} // namespace kestrilon
