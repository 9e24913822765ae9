/*
 * Declares the entry points with a common shape: the run, an argument array, and a result that
 * holds either a number or a Failure. The numbered calls all lead to Function_Dll_Call, which
 * alone takes a count.
 */
#pragma once
// Native-library calls (DLL_CALL0 .. DLL_CALL6) and the variable cell
// addresses of ADR and PEEK.
#include "core/values/function_rules.h"

namespace kestrilon {

// The count covers the whole numbers after the routine's name and must lie in 0 .. 6.
bool Function_Dll_Call(Run_State& run, const Function_Value* arguments, Function_Result& result, int count);
bool Function_Dll_Call_0(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Dll_Call_1(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Dll_Call_2(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Dll_Call_3(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Dll_Call_4(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Dll_Call_5(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Dll_Call_6(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Adr(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Peek(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
