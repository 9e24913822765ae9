#pragma once
// The checks the 3D statements share, each raising its error and returning
// false: the 3D number (53 for its expression, 76 for its range, 92 when
// no object has it), further numbers (29), sizes (79), colour parts (75).
#include <string_view>

namespace kestrilon {

struct Run_State;

// Evaluates a 3D number and tests 0 < value <= Max_3D_Number on the
// unrounded value: 53, 76.
bool Number_3D_In_Range(Run_State& run, std::string_view text, double& value);
// Rounds the number and tests that it names a defined entry: 92.
bool Defined_3D_Number(Run_State& run, double value, int& n);
// The four steps together.
bool Check_Existing_3D_Object(Run_State& run, std::string_view text, int& n);

// A further numeric argument: 29 when it does not evaluate.
bool Number_Argument(Run_State& run, std::string_view text, double& value);
// A size, radius or height: 29, then 79 when it is not above 0.
bool Size_Argument(Run_State& run, std::string_view text, double& value);
// A colour component or transparency: 29, then 75 outside 0 .. 255.
bool Colour_Argument(Run_State& run, std::string_view text, double& value);

} // namespace kestrilon
