#pragma once
// Numbered errors of a running program: compose the message in the current
// language, trace it, then either jump to the ON_ERROR_GOTO handler or report
// it and end the application.
#include <string>

namespace kestrilon {

struct Run_State;

// Message of a first-catalogue error in the current language, with
// Error_Detail appended where the text takes it.
std::string First_Catalogue_Message(const Run_State& run, int number);
std::string Second_Catalogue_Message(const Run_State& run, int number);

// Both always return true; the caller abandons its statement at once.
bool Raise_Error(Run_State& run, int number);
bool Raise_Structure_Error(Run_State& run, int number);

// line is a source line number as text, or "-1" for no line.
void Report_Error(Run_State& run, const std::string& message, const std::string& line);
void Send_To_Editor(Run_State& run, const std::string& text);

// A fault that escaped a statement: reported like an uncaught error with the
// statement's line, ending the run. Not caught by ON_ERROR_GOTO.
void Report_Fault(Run_State& run, const std::string& message);

// Source line of the statement at Current_Index, "-1" when there is none.
std::string Current_Line_Number(const Run_State& run);

} // namespace kestrilon
