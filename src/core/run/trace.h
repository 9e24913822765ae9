#pragma once
// The trace file of TRACE_ON: one line per executed statement and per error,
// each starting with the system's short date, "|" and long time. Every line
// reaches the file when it is written, so a failed write (a full disk) shows
// at the statement that wrote it and an interrupted run leaves whole lines.
#include <string>

namespace kestrilon {

struct Run_State;

std::string Trace_Timestamp(); // short date, "|", long time
// Opens (creates or truncates) the trace file; false when it cannot be created.
bool Trace_Open(Run_State& run, const std::string& name);
// False when the line could not be written.
bool Trace_Write_Line(Run_State& run, const std::string& rest);
// Writes "*** TRACE OFF ***" (or the given closing text) and closes the file;
// false when that line or the close failed.
bool Trace_Close(Run_State& run, const std::string& closing_text);
// The same two, where a failure closes the trace and escapes the statement
// as a fault naming the file.
void Trace_Write_Line_Or_Fault(Run_State& run, const std::string& rest);
void Trace_Close_Or_Fault(Run_State& run, const std::string& closing_text);
// "Cannot write the trace file "NAME"".
std::string Trace_Failure_Text(const Run_State& run);

} // namespace kestrilon
