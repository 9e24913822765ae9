#pragma once
// The few built-in functions the evaluator carries itself: ABS, MAX, MIN,
// LEN and CHR$. The others come with the function work.
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_Abs(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Max(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Min(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Len(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Chr(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
