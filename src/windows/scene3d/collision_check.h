#pragma once
// The collision check of a scene: the shape each object is tested with, in
// scene coordinates (so a chained object collides where it is drawn), and
// the answer for a pair of 3D objects.
#include "windows/scene3d/collision_geometry.h"
#include "windows/scene3d/scene_node.h"

namespace kestrilon {

struct Run_State;

// The node's collision shape, by its bounding mode: its position (point),
// the sphere around its drawn shape, the ellipsoid or the box that fit the
// shape's own bounds, or its drawn faces; an actor's shape is that of its
// pose at the scene's time.
Collision_Shape World_Collision_Shape(const Scene_Node& node, double time);

// Whether two defined 3D objects collide: both have a collision shape, both
// belong to the collision check of one scene (the scene each was created
// in), and their shapes touch. An object never collides with itself; the
// pair is unordered.
bool Objects_Collide(Run_State& run, int first, int second);

} // namespace kestrilon
