#pragma once
// Running a loaded program: preparation, the run reset, the structure passes
// and the execution loop.
namespace kestrilon {

struct Run_State;

// Prepares the loaded text, resets the run state and executes the program.
void Run_Program(Run_State& run);
// The run reset: every table and flag back to its start values.
void Init_Analyseur_De_Ligne(Run_State& run);
// Executes statements from Current_Index until the run ends or stops. A
// fault that escapes a statement is reported here and ends the run.
void Execution_Loop(Run_State& run);

// After SIGINT, SIGTERM or SIGHUP: closes the trace (and the files a program
// has open), ends the run and asks the application to exit with 128 + the
// signal's number.
void End_Run_On_Signal(Run_State& run);

// Releases what TERMINATE releases (prepared text, event queue, libraries, tables).
void Release_Run(Run_State& run);
// Native libraries loaded by the program (port library, DLL_ON); released by
// CHAIN, the run reset and TERMINATE.
void Release_Loaded_Libraries(Run_State& run);

} // namespace kestrilon
