#pragma once
// Functions that read drawing surfaces and fonts: the colour of a pixel,
// the size of a text in an object's font, and the surface's handle. The
// object check comes first.
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_Color_Pixel_Red(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Color_Pixel_Green(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Color_Pixel_Blue(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Text_Width(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Text_Height(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Handle_Canvas(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
