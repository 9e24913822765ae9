#pragma once
// The 38 built-in system variables (DATE$, SCREEN_X, NUMBER_OBJECTS ...). They
// occupy slots 1-38 after the run reset so that no program can declare their
// names; their values are computed at each read.
#include <string>
#include <string_view>

namespace kestrilon {

struct Run_State;

// Creates the 38 entries, in their fixed order ("$" names kind 2, others kind 3).
void Create_System_Variables(Run_State& run);
// The run reset's part of the sources: key buffer, key codes, last-event
// objects (except activate and show), message text, event count.
void Reset_System_Variable_Sources(Run_State& run);

// Value of a string / numeric system variable, by upper-case name; false when
// the name is not one. Reading may have effects (INKEY$ empties the key
// buffer, FILE_FIND_* advance the search, SCANCODE clears the key history).
bool Is_System_Variable_Name(std::string_view upper_name);
bool Read_System_String(Run_State& run, std::string_view upper_name, std::string& value);
bool Read_System_Real(Run_State& run, std::string_view upper_name, double& value);

} // namespace kestrilon
