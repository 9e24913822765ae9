// 3D_CHAIN and 3D_CHAIN_BREAK. Both numbers are checked in turn (53, 76),
// the first completely before the second is evaluated, then rounded; the
// remaining checks come in the language's order. A link that would close a
// loop, or join objects of two scenes, is refused (89) so that the scene
// graph stays a tree within one scene.
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/chain_links.h"
#include "windows/scene3d/scene3d_checks.h"
#include "windows/scene3d/scene3d_link_handlers.h"
#include "windows/scene3d/scene3d_registry.h"
#include "core/statements/real_to_integer.h"

namespace kestrilon {
namespace {

bool Two_Numbers_In_Range(Run_State& run, double& first, double& second) {
    return Number_3D_In_Range(run, run.Argument_1, first) && Number_3D_In_Range(run, run.Argument_2, second);
}

} // namespace

void Statement_3D_Chain(Run_State& run) {
    double first = 0, second = 0;
    if (!Two_Numbers_In_Range(run, first, second)) return;
    int child = 0, father = 0;
    if (!Defined_3D_Number(run, first, child) || !Defined_3D_Number(run, second, father)) return;
    if (child == father) {
        Raise_Error(run, Error::Object_3D_Cannot_Chain_To_Itself);
        return;
    }
    const Entry_3D below = Entry_Of_3D(run, child);
    if (below.Chained == 1) {
        Raise_Error(run, Error::Object_3D_Already_Chained);
        return;
    }
    if (Chain_Would_Loop(run, child, father) || below.Scene_Number != Entry_Of_3D(run, father).Scene_Number) {
        Raise_Error(run, Error::Impossible_To_Link);
        return;
    }
    Chain_3D_Objects(run, child, father);
}

void Statement_3D_Chain_Break(Run_State& run) {
    double first = 0, second = 0;
    if (!Two_Numbers_In_Range(run, first, second)) return;
    if (Real_To_Integer(first) == Real_To_Integer(second)) {
        Raise_Error(run, Error::Object_3D_Cannot_Chain_To_Itself);
        return;
    }
    int child = 0, father = 0;
    if (!Defined_3D_Number(run, first, child) || !Defined_3D_Number(run, second, father)) return;
    const Entry_3D below = Entry_Of_3D(run, child);
    if (below.Chained != 1 || below.Father != father) {
        Raise_Error(run, Error::Object_3D_Has_Not_This_Father);
        return;
    }
    Break_3D_Chain(run, child, father);
}

} // namespace kestrilon
