#pragma once
// Debugging functions: FTESTI$, FTESTR$ and their two- and three-argument
// forms show their arguments in a message box and give them back as text.
// The statements TESTIII, TESTRRR and TESTSSS share the box's text layout.
#include <string>
#include <string_view>

#include "core/values/function_rules.h"

namespace kestrilon {

// "NAME\n\rP1=v1\n\rP2=v2..." (a line feed, then a carriage return).
std::string Debug_Box_Text(std::string_view name, const std::string* values, int count);

bool Function_Ftesti(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Ftestr(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Ftestii(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Ftestrr(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Ftestiii(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Ftestrrr(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
