// 3D_COLLISION_AS_POINT, _SPHERE, _ELLIPSOID, _CUBE and _FACES: the shape an
// object is tested with from now on, in the collision check of the scene it
// was created in. A later statement changes the shape; kinds other than
// cube to actor are left alone.
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/chain_links.h"
#include "windows/scene3d/scene3d_checks.h"
#include "windows/scene3d/scene3d_link_handlers.h"
#include "windows/scene3d/scene3d_registry.h"

namespace kestrilon {
namespace {

void Give_Collision_Shape(Run_State& run, Collision_Bounding bounding) {
    int n = 0;
    if (!Check_Existing_3D_Object(run, run.Argument_1, n)) return;
    const Entry_3D entry = Entry_Of_3D(run, n);
    if (Is_Graph_Linked_Kind(entry.Kind) && entry.Node) entry.Node->Collision = bounding;
}

} // namespace

void Statement_3D_Collision_As_Point(Run_State& run) { Give_Collision_Shape(run, Collision_Bounding::Point); }
void Statement_3D_Collision_As_Sphere(Run_State& run) { Give_Collision_Shape(run, Collision_Bounding::Sphere); }
void Statement_3D_Collision_As_Ellipsoid(Run_State& run) { Give_Collision_Shape(run, Collision_Bounding::Ellipsoid); }
void Statement_3D_Collision_As_Cube(Run_State& run) { Give_Collision_Shape(run, Collision_Bounding::Cube); }
void Statement_3D_Collision_As_Faces(Run_State& run) { Give_Collision_Shape(run, Collision_Bounding::Faces); }

} // namespace kestrilon
