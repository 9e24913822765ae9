/*
 * Decides whether an object number may be used by a function and gathers what the function needs
 * to work on it. The tests go from range to existence to kind, each relying on the one before, and
 * the first that fails picks the message. The caller's object is filled only after all have
 * passed.
 */
#include "windows/functions/object_function_check.h"

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/shell/form_window.h"
#include "core/values/function_rules.h"
#include "core/values/function_rules_messages.h"

namespace kestrilon {

bool Check_Object(Run_State& run, std::int32_t n, Kind_Set served, Served_Object& object,
                  Function_Result& result) {
    if (n < 0 || n > run.Windows->Objects.Max_Object_Number) {
        result.Failure = &Object_Out_Of_Range_Message;
        return false;
    }
    if (Is_Object_Free(run, n)) {
        result.Failure = &Object_Not_Created_Message;
        return false;
    }
    Object_Record& record = Record_Of(run, n);
    // Object 0 counts as Form0 whatever its record holds; Served adds that kind wherever FORM is
    // listed.
    const int kind = n == 0 ? Kind::Form0 : record.Kind;
    if (!served.Has(kind)) {
        result.Failure = &Object_Kind_Message;
        return false;
    }
    object.Number = n;
    object.Kind = kind;
    object.Record = &record;
    object.Component = Component_Of(run, n);
    // With neither FORM0 nor a component, Widget keeps its earlier value, null in a fresh
    // Served_Object.
    if (n == 0)
        object.Widget = &Form0_Window(run);
    else if (object.Component)
        object.Widget = object.Component->Widget.data();
    return true;
}

} // namespace kestrilon
