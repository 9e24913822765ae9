#pragma once
// System functions: labels and variables of the program, the interpreter's
// parameters, the handle of a top-level window, and the spreadsheet and
// parallel-port reads, which fail until those subsystems exist.
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_Label(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Variable(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Param_Value(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Excel_Read(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Parallel_Inp(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
