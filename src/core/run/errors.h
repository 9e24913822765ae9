#pragma once
// Numbered errors of a running program: compose the message in the current
// language, trace it, then either jump to the ON_ERROR_GOTO handler or report
// it and end the application.
#include <string>

#include "core/run/error_list.h"

namespace kestrilon {

struct Run_State;

// Message of an error in the current language, with Error_Detail appended
// where the text takes it.
std::string First_Catalogue_Message(const Run_State& run, Error error);
std::string Second_Catalogue_Message(const Run_State& run, Structure_Error error);

// Both always return true; the caller abandons its statement at once.
// ERR_NUMBER (run.Error_Number) then holds the error's number.
bool Raise_Error(Run_State& run, Error error);
bool Raise_Structure_Error(Run_State& run, Structure_Error error);

// line is a source line number as text, or "-1" for no line.
void Report_Error(Run_State& run, const std::string& message, const std::string& line);
void Send_To_Editor(Run_State& run, const std::string& text);

// A fault that escaped a statement: reported like an uncaught error with the
// statement's line, ending the run. Not caught by ON_ERROR_GOTO.
void Report_Fault(Run_State& run, const std::string& message);

// Source line of the statement at Current_Index, "-1" when there is none.
std::string Current_Line_Number(const Run_State& run);

} // namespace kestrilon
