#pragma once
// Functions that read 3D objects: existence, kind, position, angles and
// scale. The number is rounded; the 3D check comes first (0 .. the
// registry's capacity, a defined entry, an object with a place).
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_O3D_Object_Exists(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_Object_Type(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_X_Position(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_Y_Position(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_Z_Position(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_X_Rotate(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_Y_Rotate(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_Z_Rotate(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_X_Scale(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_Y_Scale(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_Z_Scale(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
