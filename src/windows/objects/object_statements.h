#pragma once
// Object creation shared by every creation statement.
namespace kestrilon {

struct Run_State;

// Runs the creation steps for an object of this kind numbered by
// Argument_1: evaluation (46), range 1..9999 (47), the tables grown, not
// yet defined (62), the component made, the object registered. False when
// an error was raised; created is the new number otherwise.
bool Create_Object(Run_State& run, int kind, int& created);

} // namespace kestrilon
