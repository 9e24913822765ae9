/*
 * Reads the model behind a 3D actor: how many animations and frames it has, and the first frame,
 * last frame and length of one animation. Actor_Argument settles the first argument for the
 * functions here. Animation_Value builds on it, checks the second argument and hands the chosen
 * animation to a lambda. A null from the one or false from the other means that result.Failure is
 * already set, so callers just return false.
 */
#include "windows/functions/functions_3d_actors.h"

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/scene3d_registry.h"
#include "core/values/function_rules_messages.h"

namespace kestrilon {
namespace {

constexpr Message_Pair Out_Of_Range_3D{"3D OBJECT number out of range", "Num\xE9""ro d'OBJET 3D hors limites"};
constexpr Message_Pair Not_Created_3D{"3D OBJECT does not exist (not created)",
                                      "L'OBJET 3D n'existe pas (pas cr\xE9\xE9)"};

// The actor numbered by the first argument, or null with the failure set.
// An actor with no model loaded has no frames and no animations.
const Scene_Node* Actor_Argument(Run_State& run, const Function_Value* a, Function_Result& result) {
    const std::int32_t n = a[0].Integer;
    if (n < 0 || n > run.Windows->Scene3D.Max_3D_Number) {
        result.Failure = &Out_Of_Range_3D;
        return nullptr;
    }
    if (Is_3D_Object_Free(run, n)) {
        result.Failure = &Not_Created_3D;
        return nullptr;
    }
    // The entry is a local copy, but its Node leads to the node itself, so the pointer can be
    // returned.
    const Entry_3D entry = Entry_Of_3D(run, n);
    // An object of another kind and an actor entry with no node fail with the same message.
    if (entry.Kind != Kind_3D::Actor || !entry.Node) {
        result.Failure = &Object_Kind_Message;
        return nullptr;
    }
    return entry.Node;
}

// Animation k (second argument) of the actor; one it does not have fails.
template <class Read>
bool Animation_Value(Run_State& run, const Function_Value* a, Function_Result& result, Read read) {
    const Scene_Node* actor = Actor_Argument(run, a, result);
    if (!actor) return false;
    const std::int32_t k = a[1].Integer;
    // Animations are numbered from 0: with 3 of them, k may be 0, 1 or 2, and 3 fails. The model
    // is tested before it is followed, and k < 0 before the cast, so that only a number that is
    // not negative becomes a size.
    if (!actor->Model || k < 0 || static_cast<std::size_t>(k) >= actor->Model->Animations.size()) {
        result.Failure = &Function_Error_Message;
        return false;
    }
    result.Number = read(actor->Model->Animations[static_cast<std::size_t>(k)]);
    return true;
}

} // namespace

bool Function_O3D_Animation_Count(Run_State& run, const Function_Value* a, Function_Result& result) {
    const Scene_Node* actor = Actor_Argument(run, a, result);
    if (!actor) return false;
    // An actor without a model is no failure here and counts 0, whereas reading one of its
    // animations fails.
    result.Number = actor->Model ? static_cast<long double>(actor->Model->Animations.size()) : 0;
    return true;
}

bool Function_O3D_Frame_Count(Run_State& run, const Function_Value* a, Function_Result& result) {
    const Scene_Node* actor = Actor_Argument(run, a, result);
    if (!actor) return false;
    // These are the frames of the whole model, not those of one animation.
    result.Number = actor->Model ? static_cast<long double>(actor->Model->Frames.size()) : 0;
    return true;
}

bool Function_O3D_Animation_Frame_Start(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Animation_Value(run, a, result, [](const Model_Animation& m) { return m.Start_Frame; });
}

bool Function_O3D_Animation_Frame_End(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Animation_Value(run, a, result, [](const Model_Animation& m) { return m.End_Frame; });
}

// Last minus first: one less than the number of frames the animation has.
bool Function_O3D_Animation_Frame_Count(Run_State& run, const Function_Value* a, Function_Result& result) {
    // An animation from frame 10 to frame 19 gives 9, and one of a single frame gives 0.
    return Animation_Value(run, a, result, [](const Model_Animation& m) { return m.End_Frame - m.Start_Frame; });
}

} // namespace kestrilon
