/*
 * Declares the text functions behind one signature, so that they can be called alike. None of them
 * checks how many arguments it was given, so the caller must supply what the function reads: three
 * for Function_Mid, Function_Insert and Function_Instr_Pos, one for changing case, trimming and
 * reversing. The run is there for the common signature only, as none of these functions uses it.
 */
#pragma once
// Text built-in functions: codes, searching, cutting, inserting, repeating,
// case, trimming and reversing.
#include <cstddef>

#include "core/values/function_rules.h"
#include "core/values/text_limits.h"

namespace kestrilon {

bool Function_Asc(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Instr(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Instr_Pos(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Left(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Right(Run_State& run, const Function_Value* arguments, Function_Result& result);
// Takes the position where the tail begins, not its length: "abcde" with 2 gives "bcde", where
// Function_Right gives "de".
bool Function_Right_Pos(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mid(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Insert(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_String(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Lower(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Upper(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Trim(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Ltrim(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Rtrim(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Reverse(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
