/*
 * Evaluates and tests the arguments of the 3D statements. Each check raises its own error and
 * returns false, so callers can chain checks and stop at the first failure. The number's range and
 * its existence are separate steps, which lets a statement test its other arguments in between.
 */
#include "windows/scene3d/scene3d_checks.h"

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/scene3d_registry.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_values.h"

namespace kestrilon {

bool Number_3D_In_Range(Run_State& run, std::string_view text, double& value) {
    if (!Numeric_Value(run, text, value))
        return !Raise_Error(run, Error::Not_Correct_Object_3D_Number_Expression);
    // Written as a negated condition so that a NaN, which fails every comparison, is refused too.
    // With a limit of 10, 10.4 is out of range although it would round to 10.
    if (!(value > 0 && value <= run.Windows->Scene3D.Max_3D_Number))
        return !Raise_Error(run, Error::Object_3D_Number_Out_Of_Range);
    return true;
}

bool Defined_3D_Number(Run_State& run, double value, int& n) {
    n = Real_To_Integer(value);
    if (Is_3D_Object_Free(run, n)) return !Raise_Error(run, Error::Object_3D_Does_Not_Exist);
    return true;
}

bool Check_Existing_3D_Object(Run_State& run, std::string_view text, int& n) {
    double value = 0;
    // The second test runs only if the first passes, so at most one error is raised.
    return Number_3D_In_Range(run, text, value) && Defined_3D_Number(run, value, n);
}

bool Number_Argument(Run_State& run, std::string_view text, double& value) {
    if (!Numeric_Value(run, text, value)) return !Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
    return true;
}

bool Size_Argument(Run_State& run, std::string_view text, double& value) {
    if (!Number_Argument(run, text, value)) return false;
    // Negated for the same reason as the range test: a NaN is refused.
    if (!(value > 0)) return !Raise_Error(run, Error::Zero_Or_Negative_Value);
    return true;
}

bool Colour_Argument(Run_State& run, std::string_view text, double& value) {
    if (!Number_Argument(run, text, value)) return false;
    if (!(value >= 0 && value <= 255)) return !Raise_Error(run, Error::Value_Not_Between_0_And_255);
    return true;
}

} // namespace kestrilon
