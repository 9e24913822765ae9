// 3D_POINT_OBJECT turns an object to face another; POINT_OBJECT turns the
// target scene's camera to face an object. Only placed kinds (cube to
// actor) are turned or faced; with another kind nothing happens.
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/chain_links.h"
#include "windows/scene3d/scene3d_checks.h"
#include "windows/scene3d/scene3d_link_handlers.h"
#include "windows/scene3d/scene3d_registry.h"

namespace kestrilon {
namespace {

// The node's up vector in scene coordinates.
Vec3 Absolute_Up(const Scene_Node& node) {
    return node.Parent ? Normalized(Transform_Vector(node.Parent->Absolute_Matrix(), node.Up)) : node.Up;
}

} // namespace

// The object keeps its own up as nearly as it can while it turns.
void Statement_3D_Point_Object(Run_State& run) {
    double first = 0, second = 0;
    if (!Number_3D_In_Range(run, run.Argument_1, first) || !Number_3D_In_Range(run, run.Argument_2, second)) return;
    int turned = 0, faced = 0;
    if (!Defined_3D_Number(run, first, turned) || !Defined_3D_Number(run, second, faced)) return;
    if (turned == faced) {
        Raise_Error(run, Error::Object_3D_Cannot_Point_At_Itself);
        return;
    }
    const Entry_3D mover = Entry_Of_3D(run, turned), target = Entry_Of_3D(run, faced);
    if (!Is_Graph_Linked_Kind(mover.Kind) || !Is_Graph_Linked_Kind(target.Kind) || !mover.Node || !target.Node) return;
    mover.Node->Point_To(target.Node->Absolute_Position(), Absolute_Up(*mover.Node));
    if (Scene* scene = Scene_Of_3D_Object(run, turned)) scene->Changed();
}

void Statement_Point_Object(Run_State& run) {
    int n = 0;
    if (!Check_Existing_3D_Object(run, run.Argument_1, n)) return;
    Scene* scene = Target_Scene(run);
    if (!scene) {
        Raise_Error(run, Error::No_Scene3D_Created);
        return;
    }
    const Entry_3D entry = Entry_Of_3D(run, n);
    if (!Is_Graph_Linked_Kind(entry.Kind) || !entry.Node) return;
    scene->Camera->Point_To(entry.Node->Absolute_Position(), {0, 1, 0});
    scene->Changed();
}

} // namespace kestrilon
