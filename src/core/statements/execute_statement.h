#pragma once
namespace kestrilon {
struct Run_State;
struct Prepared_Statement;
// Recognises Current_Statement, sets Statement_Code and the argument fields,
// and runs the statement's handler.
void Execute_Statement(Run_State& run);
// A statement that starts with no keyword: assignment, label statement or SUB call.
void Execute_Without_Keyword(Run_State& run);
// The runner of a kept statement without a keyword: it runs assignments, and
// leaves label statements and calls to the plain path.
bool Run_Kept_Assignment(Run_State& run, Prepared_Statement& kept);
} // namespace kestrilon
