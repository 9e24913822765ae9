#pragma once
// Functions of sprites: SPRITE_EXISTS, which never fails, and the place and
// size of a sprite, after the sprite check (the number lies in 0 ..
// Max_Sprites, the sprite exists). The sprite number is rounded.
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_Sprite_Exists(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Sprite_X_Position(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Sprite_Y_Position(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Sprite_Width(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Sprite_Height(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
