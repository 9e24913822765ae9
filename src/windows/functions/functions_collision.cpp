/*
 * Tells a program whether two 3D objects collide: both numbers must pass the 3D check before the
 * collision check is asked.
 */
#include "windows/functions/functions_collision.h"

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/collision_check.h"
#include "windows/scene3d/scene3d_registry.h"
#include "core/values/function_rules_messages.h"

namespace kestrilon {
namespace {

bool Checked_3D_Number(const Run_State& run, std::int32_t n, Function_Result& result) {
    if (n < 0 || n > run.Windows->Scene3D.Max_3D_Number) {
        result.Failure = &Object_3D_Out_Of_Range_Message;
        return false;
    }
    if (Is_3D_Object_Free(run, n)) {
        result.Failure = &Object_3D_Not_Created_Message;
        return false;
    }
    return true;
}

} // namespace

bool Function_O3D_Collision(Run_State& run, const Function_Value* a, Function_Result& result) {
    // The || stops at the first bad number, so when both are bad the message is the one for the
    // first argument. Two equal numbers are not turned away here.
    if (!Checked_3D_Number(run, a[0].Integer, result) || !Checked_3D_Number(run, a[1].Integer, result)) return false;
    result.Number = Objects_Collide(run, a[0].Integer, a[1].Integer) ? 1 : 0;
    return true;
}

} // namespace kestrilon
