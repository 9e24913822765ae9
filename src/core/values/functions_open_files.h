#pragma once
// Functions of the files a program opened: the end of a text file, its
// current line, the bytes, position and size of a binary file.
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_File_Eof(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_File_Read(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_File_Readln(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Filebin_Read(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Filebin_Pos(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Filebin_Size(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Filebin_Hexa_Read(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
