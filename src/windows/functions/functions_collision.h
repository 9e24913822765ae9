#pragma once
// O3D_COLLISION(n, m): both numbers rounded and 3D-checked in turn (0 ..
// the registry's capacity, a defined entry); 1 when the two objects
// collide in the collision check of n's scene, else 0.
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_O3D_Collision(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
