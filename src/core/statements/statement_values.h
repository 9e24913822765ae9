#pragma once
// How statements evaluate their argument texts. Each returns false when the
// evaluator failed (Expression_Error and Error_Detail are then set) so that
// the statement raises its own error number.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/statements/real_to_integer.h"
#include "core/values/evaluator.h"
#include "core/values/variable_store.h"

namespace kestrilon {

struct Run_State;

bool Numeric_Value(Run_State& run, std::string_view text, double& value, Tape_Hint* hint = nullptr);
bool String_Value(Run_State& run, std::string_view text, std::string& value, Tape_Hint* hint = nullptr);
bool Logical_Value(Run_State& run, std::string_view text, bool& value, Tape_Hint* hint = nullptr);

// A PRINT item as the evaluator writes it: a text item through the string
// evaluator, a numeric one through the numeric evaluator and the print fixup.
bool Print_Item_Text(Run_State& run, std::string_view item, bool text_item, std::string& printed);

// A variable or array element named by a text such as A, B$(3) or M(I, J+1).
bool Resolve_Variable(Run_State& run, std::string_view text, Variable_Reference& reference);

// Writes a value by the variable's kind: integers through Real_To_Integer.
void Store_Number(Run_State& run, const Variable_Reference& reference, double value);
// The same for a simple number variable (Kind_Integer or Kind_Real) by its
// slot; other kinds are left. Inline: kept assignments store through it at
// every step.
inline void Store_Simple_Number(Run_State& run, int kind, int slot, double value) {
    if (kind == Kind_Integer) Write_Integer(run, slot, Real_To_Integer(value));
    else if (kind == Kind_Real) Write_Real(run, slot, value);
}
// The text is moved into the variable.
void Store_Text(Run_State& run, const Variable_Reference& reference, std::string value);
bool Is_String_Kind(int kind);
bool Is_Integer_Kind(int kind);

} // namespace kestrilon
