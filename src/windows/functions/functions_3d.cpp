/*
 * Answers a program's questions about a 3D object: whether its number is in use, its kind, and its
 * position, angles and scale. The existence and kind queries go through Defined and always
 * succeed, giving 0 or -1 for a bad number. The others hand a small lambda to Node_Value, which
 * checks the number, finds the scene node and lets the lambda pick one field of it. When
 * Node_Value returns false, result.Failure points at the message to show.
 */
#include "windows/functions/functions_3d.h"

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/scene3d_registry.h"
#include "core/values/function_rules_messages.h"

namespace kestrilon {
namespace {

// result.Failure keeps the address of one of these messages, so they need static storage; a
// message local to a function would be gone when the caller reads it.
constexpr Message_Pair Out_Of_Range_3D{"3D OBJECT number out of range", "Num\xE9""ro d'OBJET 3D hors limites"};
constexpr Message_Pair Not_Created_3D{"3D OBJECT does not exist (not created)",
                                      "L'OBJET 3D n'existe pas (pas cr\xE9\xE9)"};

// The range test comes first, so the registry is asked only about numbers from 0 to Max_3D_Number,
// both ends included.
bool Defined(const Run_State& run, std::int32_t n) {
    return n >= 0 && n <= run.Windows->Scene3D.Max_3D_Number && !Is_3D_Object_Free(run, n);
}

// The 3D check, then the value read from the object's node; an entry with
// no node (entry 0) is not an object these functions serve.
template <class Read>
bool Node_Value(Run_State& run, const Function_Value* a, Function_Result& result, Read read) {
    const std::int32_t n = a[0].Integer;
    if (n < 0 || n > run.Windows->Scene3D.Max_3D_Number) {
        result.Failure = &Out_Of_Range_3D;
        return false;
    }
    // The order of the checks also decides the message: -1 is out of range, while an unused number
    // within the range is not created.
    if (Is_3D_Object_Free(run, n)) {
        result.Failure = &Not_Created_3D;
        return false;
    }
    const Scene_Node* node = Entry_Of_3D(run, n).Node;
    if (!node) {
        result.Failure = &Object_Kind_Message;
        return false;
    }
    // Written only after the checks have passed, so a failed call leaves result.Number as it was.
    result.Number = read(*node);
    return true;
}

} // namespace

bool Function_O3D_Object_Exists(Run_State& run, const Function_Value* a, Function_Result& result) {
    result.Number = Defined(run, a[0].Integer) ? 1 : 0;
    return true;
}

bool Function_O3D_Object_Type(Run_State& run, const Function_Value* a, Function_Result& result) {
    // An entry without a node still gives its Kind here, although the position, angle and scale
    // readers refuse it.
    result.Number = Defined(run, a[0].Integer) ? Entry_Of_3D(run, a[0].Integer).Kind : -1;
    return true;
}

bool Function_O3D_X_Position(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Node_Value(run, a, result, [](const Scene_Node& node) { return node.Position.X; });
}
bool Function_O3D_Y_Position(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Node_Value(run, a, result, [](const Scene_Node& node) { return node.Position.Y; });
}
bool Function_O3D_Z_Position(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Node_Value(run, a, result, [](const Scene_Node& node) { return node.Position.Z; });
}
bool Function_O3D_X_Rotate(Run_State& run, const Function_Value* a, Function_Result& result) {
    // The rotations about X, Y and Z are the node's Pitch_Angle, Turn_Angle and Roll_Angle, handed
    // out as stored, with no change of unit.
    return Node_Value(run, a, result, [](const Scene_Node& node) { return node.Pitch_Angle; });
}
bool Function_O3D_Y_Rotate(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Node_Value(run, a, result, [](const Scene_Node& node) { return node.Turn_Angle; });
}
bool Function_O3D_Z_Rotate(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Node_Value(run, a, result, [](const Scene_Node& node) { return node.Roll_Angle; });
}
bool Function_O3D_X_Scale(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Node_Value(run, a, result, [](const Scene_Node& node) { return node.Scale.X; });
}
bool Function_O3D_Y_Scale(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Node_Value(run, a, result, [](const Scene_Node& node) { return node.Scale.Y; });
}
bool Function_O3D_Z_Scale(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Node_Value(run, a, result, [](const Scene_Node& node) { return node.Scale.Z; });
}

} // namespace kestrilon
