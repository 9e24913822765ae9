#pragma once
// Conversions between numbers and texts: VAL, NUMERIC, HEX, HEX$ and STR$.
// Decimal texts use the separator in force (SEPARATOR_IS_POINT / _COMMA).
#include <cstdint>
#include <string_view>

#include "core/values/function_rules.h"

namespace kestrilon {

// One to eight hexadecimal digits (either case) after any leading zeros, as
// the 32-bit two's complement value they write ("FFFFFFFF" is -1).
bool Hexadecimal_To_Integer(std::string_view text, std::int32_t& value);

bool Function_Val(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Numeric(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Hex(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Hex_Text(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Str(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
