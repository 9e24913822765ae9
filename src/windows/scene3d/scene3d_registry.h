#pragma once
// Operations of the 3D object registry and of the scene table, used by the
// 3D statements, the functions that read 3D objects, DELETE of a SCENE3D
// and the run reset.
#include "windows/scene3d/scene3d_state.h"

namespace kestrilon {

struct Run_State;

// Entry 0 counts as defined (its number is 0) with kind 0.
bool Is_3D_Object_Free(const Run_State& run, int n);
// The entry of n; a free one reads as the default entry.
Entry_3D Entry_Of_3D(const Run_State& run, int n);
void Register_3D_Object(Run_State& run, int n, int kind, Scene_Node* node, int scene_number);
// Frees the object and every object below it in its scene graph.
void Delete_3D_Object(Run_State& run, int n);
void Delete_All_3D_Objects(Run_State& run);
void Reset_3D_Registry(Run_State& run);

// The scene of a SCENE3D object, or null.
Scene* Scene_Of_Object(Run_State& run, int object_number);
// The scene of Target_3D, or null when there is none.
Scene* Target_Scene(Run_State& run);
// The scene whose graph holds a registered 3D object (the one it was
// created in, unless a broken chain moved it to another), or null.
Scene* Scene_Of_3D_Object(Run_State& run, int n);

// Makes the scene of a new SCENE3D object n (its viewer is the object's
// component) and takes it as the 3D target when there is none.
Scene& Add_Scene(Run_State& run, int n, bool cadencer_runs);
// DELETE of a SCENE3D: its 3D objects, then its cadencer and parts. When it
// was the 3D target there is none afterwards.
void Delete_Scene3D_Parts(Run_State& run, int n);
// The run reset's end: no target, no scene, the registry's first capacity.
void Reset_3D_Scenes(Run_State& run);

} // namespace kestrilon
