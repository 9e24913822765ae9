#pragma once
// Dialog functions: the eight message boxes with OK or Yes and No, and the
// input dialog of MESSAGE_INPUT and MESSAGE_INPUT$. The host shows them.
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_Message_Confirmation_Ok(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Message_Error_Ok(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Message_Information_Ok(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Message_Warning_Ok(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Message_Confirmation_Yes_No(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Message_Error_Yes_No(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Message_Information_Yes_No(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Message_Warning_Yes_No(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Message_Input(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Message_Input_Text(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
