#pragma once
// Chain links between 3D objects, kept twice and always in step: in the
// registry (Chained and Father on the child, Child_Count on the father) and
// in the scene graph (the child's node hangs below the father's node, so its
// position, angles and scale are relative to the father's).
namespace kestrilon {

struct Run_State;

// Kinds whose nodes are linked in the graph; a chain that involves any
// other kind (sky box, plane, the number-0 entry) is recorded only in the
// registry.
bool Is_Graph_Linked_Kind(int kind);

// Whether linking child to father would close a loop: father is child
// itself or one of the objects chained below it.
bool Chain_Would_Loop(const Run_State& run, int child, int father);

// Both entries must be defined. The child keeps its own position, angles
// and scale, now taken relative to the father.
void Chain_3D_Objects(Run_State& run, int child, int father);
// The child must be chained to father. Its node goes to the object holder
// of the target scene (of the scene that holds it when there is no
// target), keeping its own position, angles and scale.
void Break_3D_Chain(Run_State& run, int child, int father);

} // namespace kestrilon
