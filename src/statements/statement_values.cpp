/*
 * Stores evaluated values in the variable a statement names, picking the write function from the
 * target's kind. Kinds 1 to 3 are an integer, a string and a real; 4 to 6 are the same with one
 * index, and 7 to 9 with two. The functions that would evaluate an expression raise a fault
 * instead.
 */
#include "statements/statement_values.h"

#include "host/run_state.h"
#include "host/statement_fault.h"
#include "statements/real_to_integer.h"
#include "values/variable_store.h"

namespace kestrilon {
namespace {
// Being noreturn, this lets the bool functions below end without a return value; their output
// arguments stay untouched.
[[noreturn]] void No_Evaluator() { Raise_Fault("The expression evaluator is not available in this version of the interpreter"); }
} // namespace

bool Numeric_Value(Run_State&, std::string_view, double&) { No_Evaluator(); }
bool String_Value(Run_State&, std::string_view, std::string&) { No_Evaluator(); }
bool Logical_Value(Run_State&, std::string_view, bool&) { No_Evaluator(); }
bool Print_Item_Text(Run_State&, std::string_view, bool, std::string&) { No_Evaluator(); }
bool Resolve_Variable(Run_State&, std::string_view, Variable_Reference&) { No_Evaluator(); }

bool Is_String_Kind(int kind) { return kind == 2 || kind == 5 || kind == 8; }
bool Is_Integer_Kind(int kind) { return kind == 1 || kind == 4 || kind == 7; }

void Store_Number(Run_State& run, const Variable_Reference& target, double value) {
    // The conversion runs before the write is called, so a range fault leaves the variable as it
    // was. 2.5 stores 2 in kind 1 and 2.5 in kind 3; a string kind stores nothing.
    switch (target.Kind) {
    case 1: Write_Integer(run, target.Slot, Real_To_Integer(value)); break;
    case 3: Write_Real(run, target.Slot, value); break;
    case 4: Write_Integer_Element(run, target.Slot, target.Index_1, Real_To_Integer(value)); break;
    case 6: Write_Real_Element(run, target.Slot, target.Index_1, value); break;
    case 7: Write_Integer_Element_2D(run, target.Slot, target.Index_1, target.Index_2, Real_To_Integer(value)); break;
    case 9: Write_Real_Element_2D(run, target.Slot, target.Index_1, target.Index_2, value); break;
    default: break;
    }
}

void Store_Text(Run_State& run, const Variable_Reference& target, const std::string& value) {
    switch (target.Kind) {
    case 2: Write_String(run, target.Slot, value); break;
    case 5: Write_String_Element(run, target.Slot, target.Index_1, value); break;
    case 8: Write_String_Element_2D(run, target.Slot, target.Index_1, target.Index_2, value); break;
    default: break;
    }
}

} // namespace kestrilon
