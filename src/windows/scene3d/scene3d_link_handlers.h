#pragma once
// The handlers of the statements that link 3D objects to each other:
// chains, aiming and collision shapes. They are bound in their own list,
// beside the other 3D statements.
#include <span>

#include "core/statements/statement_handlers.h"

namespace kestrilon {

struct Run_State;

// Chains: a child moves, turns and scales with its father.
void Statement_3D_Chain(Run_State& run);
void Statement_3D_Chain_Break(Run_State& run);

// Aiming: an object, or the target scene's camera, turned to face an object.
void Statement_3D_Point_Object(Run_State& run);
void Statement_Point_Object(Run_State& run);

// Collision shapes.
void Statement_3D_Collision_As_Point(Run_State& run);
void Statement_3D_Collision_As_Sphere(Run_State& run);
void Statement_3D_Collision_As_Ellipsoid(Run_State& run);
void Statement_3D_Collision_As_Cube(Run_State& run);
void Statement_3D_Collision_As_Faces(Run_State& run);

} // namespace kestrilon
