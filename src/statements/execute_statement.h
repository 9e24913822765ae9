#pragma once
namespace kestrilon {
struct Run_State;
// Recognises Current_Statement, sets Statement_Code and the argument fields,
// and runs the statement's handler.
void Execute_Statement(Run_State& run);
// A statement that starts with no keyword: assignment, label statement or SUB call.
void Execute_Without_Keyword(Run_State& run);
} // namespace kestrilon
