/*
 * Turns a statement's object argument into a defined object's number in two steps, each raising
 * its own error and returning false so that the caller only has to stop.
 */
#include "windows/objects/object_checks.h"

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_values.h"

namespace kestrilon {

bool Object_Number_Value(Run_State& run, std::string_view text, double& value) {
    if (!Numeric_Value(run, text, value)) {
        Raise_Error(run, Error::Not_Correct_Object_Number_Expression);
        return false;
    }
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(value >= 0 && value <= run.Windows->Objects.Max_Object_Number)) {
        Raise_Error(run, Error::Object_Number_Out_Of_Range);
        return false;
    }
    return true;
}

bool Defined_Object_Number(Run_State& run, double value, int& n) {
    n = Real_To_Integer(value);
    // Callers may come here without the first step, so the range is tested before Is_Object_Free
    // sees the number.
    if (n < 0 || n > run.Windows->Objects.Max_Object_Number || Is_Object_Free(run, n)) {
        Raise_Error(run, Error::Object_Does_Not_Exist);
        return false;
    }
    return true;
}

bool Defined_Object_Argument(Run_State& run, std::string_view text, int& n) {
    double value = 0;
    return Object_Number_Value(run, text, value) && Defined_Object_Number(run, value, n);
}

int Kind_Of(Run_State& run, int n) { return n == 0 ? Kind::Form0 : Record_Of(run, n).Kind; }

} // namespace kestrilon
