#pragma once
// Functions that read an actor's model: its animations and frames. The
// numbers are rounded; the 3D check comes first, then the kind (an actor).
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_O3D_Animation_Count(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_Frame_Count(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_Animation_Frame_Start(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_Animation_Frame_End(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_O3D_Animation_Frame_Count(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
