#pragma once
// The triangles of a loaded model in one pose, ready to draw: a frame of a
// mesh, or the blend of two frames of an actor.
#include "windows/scene3d/actor_animation.h"
#include "windows/scene3d/model_mesh.h"
#include "windows/scene3d/shape_meshes.h"

namespace kestrilon {

// Frames outside the model are taken as its nearest one.
Mesh Mesh_Of_Pose(const Model_Mesh& model, const Actor_Pose& pose);

} // namespace kestrilon
