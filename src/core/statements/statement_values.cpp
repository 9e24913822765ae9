/*
 * Turns the argument texts of statements into C++ values and writes results back into variables.
 * The value functions run an evaluator, put whatever it returned into the out parameter and report
 * success from run.Expression_Error, so a caller tests the returned bool before it uses the value.
 * Writing takes two steps: a text is first resolved to a Variable_Reference, then the store
 * functions choose the write by its Kind.
 */
#include "core/statements/statement_values.h"

#include <utility>

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/statements/real_to_integer.h"
#include "core/values/variable_store.h"

namespace kestrilon {
// The evaluators clear the failure flag when they start, so a statement never
// sees the failure of an earlier one.
bool Numeric_Value(Run_State& run, std::string_view text, double& value, Tape_Hint* hint) {
    value = Evaluate_Numeric(run, text, hint);
    return !run.Expression_Error;
}

bool String_Value(Run_State& run, std::string_view text, std::string& value, Tape_Hint* hint) {
    value = Evaluate_String(run, text, hint);
    return !run.Expression_Error;
}

bool Logical_Value(Run_State& run, std::string_view text, bool& value, Tape_Hint* hint) {
    value = Evaluate_Logical(run, text, hint);
    return !run.Expression_Error;
}

bool Print_Item_Text(Run_State& run, std::string_view item, bool text_item, std::string& printed) {
    if (text_item) {
        // The returned value is dropped: Result_Text below fetches the printed form from the run,
        // so no other evaluation may come in between.
        Evaluate_String(run, item);
    } else {
        Evaluate_Numeric(run, item);
        if (!run.Expression_Error) Print_Number_Text_Fixup(run);
    }
    // On failure printed keeps what the caller had in it.
    if (run.Expression_Error) return false;
    printed = Result_Text(run);
    return true;
}

bool Resolve_Variable(Run_State& run, std::string_view text, Variable_Reference& reference) {
    reference = Parse_Variable_Reference(run, text);
    return reference.Ok;
}

bool Is_String_Kind(int kind) {
    return kind == Kind_String || kind == Kind_String_Array || kind == Kind_String_Array_2D;
}
bool Is_Integer_Kind(int kind) {
    return kind == Kind_Integer || kind == Kind_Integer_Array || kind == Kind_Integer_Array_2D;
}

// A string kind matches no case, so nothing is written and no error is raised. Simple variables
// get the double as it is, because Store_Simple_Number converts it for Kind_Integer itself.
void Store_Number(Run_State& run, const Variable_Reference& target, double value) {
    switch (target.Kind) {
    case Kind_Integer:
    case Kind_Real: Store_Simple_Number(run, target.Kind, target.Slot, value); break;
    case Kind_Integer_Array:
        Write_Integer_Element(run, target.Slot, target.Index_1, Real_To_Integer(value));
        break;
    case Kind_Real_Array: Write_Real_Element(run, target.Slot, target.Index_1, value); break;
    case Kind_Integer_Array_2D:
        Write_Integer_Element_2D(run, target.Slot, target.Index_1, target.Index_2, Real_To_Integer(value));
        break;
    case Kind_Real_Array_2D:
        Write_Real_Element_2D(run, target.Slot, target.Index_1, target.Index_2, value);
        break;
    default: break;
    }
}

// A numeric kind reaches the default and the text is dropped without an error.
void Store_Text(Run_State& run, const Variable_Reference& target, std::string value) {
    switch (target.Kind) {
    case Kind_String: Write_String(run, target.Slot, std::move(value)); break;
    case Kind_String_Array:
        Write_String_Element(run, target.Slot, target.Index_1, std::move(value));
        break;
    case Kind_String_Array_2D:
        Write_String_Element_2D(run, target.Slot, target.Index_1, target.Index_2, std::move(value));
        break;
    default: break;
    }
}

} // namespace kestrilon
