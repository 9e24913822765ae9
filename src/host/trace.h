#pragma once
// The trace file of TRACE_ON: one line per executed statement and per error,
// each starting with the system's short date, "|" and long time.
#include <string>

namespace kestrilon {

struct Run_State;

std::string Trace_Timestamp(); // short date, "|", long time
void Trace_Write_Line(Run_State& run, const std::string& rest);
// Writes "*** TRACE OFF ***" (or the given closing text) and closes the file.
void Trace_Close(Run_State& run, const std::string& closing_text);

} // namespace kestrilon
