#pragma once
// The checks that every statement naming an object runs first, in the
// language's order: the number evaluates (46), lies in 0 ..
// Max_Object_Number before rounding (47), and names a defined object (51).
#include <string_view>

namespace kestrilon {

struct Run_State;

// Evaluates the object number and tests its range; raises 46 or 47.
bool Object_Number_Value(Run_State& run, std::string_view text, double& value);
// Rounds the number and tests that the object exists; raises 51.
bool Defined_Object_Number(Run_State& run, double value, int& n);
// Both of the above.
bool Defined_Object_Argument(Run_State& run, std::string_view text, int& n);
// The kind of a defined object; 0 for FORM0.
int Kind_Of(Run_State& run, int n);

} // namespace kestrilon
