#pragma once
// Functions that give a text of a user-interface object: its caption, its
// text, the selected part of it, and the file chosen in a file dialog. The
// object number is a whole number; the object check comes first.
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_Caption(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Text(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Select_Read(Run_State& run, const Function_Value* arguments, Function_Result& result);
// Shows the OPEN_DIALOG or SAVE_DIALOG; "_" when it is cancelled.
bool Function_File_Name(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
