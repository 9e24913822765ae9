#pragma once
// Functions about disks, directories, files and file names. Drive letters
// come from programs written for Windows: C is the file system that holds
// the root directory, every other letter a drive that does not exist. File
// names accept both "\" and "/" as separators, here and where they name a
// file to look at.
#include <string>
#include <string_view>

#include "core/values/function_rules.h"

namespace kestrilon {

std::string Extract_File_Path(std::string_view name);
std::string Extract_File_Name(std::string_view name);
std::string Extract_File_Disk(std::string_view name);
std::string Extract_File_Extension(std::string_view name);

bool Function_Disk_Exists(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Disk_Kilo_Free(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Disk_Kilo_Size(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Dir_Exists(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_File_Exists(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_File_Extract_Path(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_File_Extract_Name(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_File_Extract_Disk(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_File_Extract_Extension(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
