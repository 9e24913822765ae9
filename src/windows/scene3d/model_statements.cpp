// 3D_LOAD_OBJECT and the animation statements of actors. A model file
// that cannot be loaded is a fault, not a numbered error: it escapes the
// statement.
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/model_files.h"
#include "windows/scene3d/scene3d_checks.h"
#include "windows/scene3d/scene3d_registry.h"
#include "windows/scene3d/texture_model_handlers.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

// An object without a scene gets time 0.
double Scene_Time(Run_State& run, int n) {
    const Scene* scene = Scene_Of_3D_Object(run, n);
    return scene ? scene->Time() : 0;
}

// The actor n names (98 for another kind), or null after an error.
Scene_Node* Actor_Of(Run_State& run, int n) {
    const Entry_3D entry = Entry_Of_3D(run, n);
    if (entry.Kind != Kind_3D::Actor || !entry.Node) {
        Raise_Error(run, Error::Command_Not_For_Object_3D_Kind);
        return nullptr;
    }
    return entry.Node;
}

// The number (53, 76), the animation (29; 79 below 0), then the actor
// (92, 98). An animation the actor does not have leaves the current one.
void Play(Run_State& run, Animation_Mode mode) {
    double value = 0, animation = 0;
    if (!Number_3D_In_Range(run, run.Argument_1, value)) return;
    if (!Number_Argument(run, run.Argument_2, animation)) return;
    // A negative animation is refused before the object is looked up, so 79 wins over 92 and 98.
    if (animation < 0) {
        Raise_Error(run, Error::Zero_Or_Negative_Value);
        return;
    }
    int n = 0;
    if (!Defined_3D_Number(run, value, n)) return;
    Scene_Node* actor = Actor_Of(run, n);
    if (!actor) return;
    const int index = Real_To_Integer(animation);
    // Read once, so that the switch of animation and the change of mode below count from the same
    // moment.
    const double time = Scene_Time(run, n);
    // When the actor has no model, or the index is past its last animation, only the frame range
    // stays as it was; the mode below is still set. With 3 animations, 2 is the last valid index.
    if (actor->Model && index < static_cast<int>(actor->Model->Animations.size())) {
        const Model_Animation& chosen = actor->Model->Animations[static_cast<std::size_t>(index)];
        Switch_Animation(actor->Animation, chosen.Start_Frame, chosen.End_Frame, time);
    }
    Set_Animation_Mode(actor->Animation, mode, time);
    if (Scene* scene = Scene_Of_3D_Object(run, n)) scene->Changed();
}

} // namespace

void Statement_3D_Load_Object(Run_State& run) {
    int n = 0;
    if (!Check_Existing_3D_Object(run, run.Argument_1, n)) return;
    std::string name;
    if (!String_Value(run, run.Argument_2, name)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    const Entry_3D entry = Entry_Of_3D(run, n);
    // Meshes and actors are the two kinds that take a model file; a node is needed because the
    // model is stored in it.
    if ((entry.Kind != Kind_3D::Mesh && entry.Kind != Kind_3D::Actor) || !entry.Node) {
        Raise_Error(run, Error::Command_Not_For_Object_3D_Kind);
        return;
    }
    // Loaded before the node is touched: a fault that escapes from here leaves the previous model
    // and its animation in place.
    std::shared_ptr<const Model_Mesh> model = Load_Model_File(name);
    // Must come before the move below, which empties the local pointer. The animation state is
    // reset to the new frame count, so that it does not keep a range belonging to the old model.
    Reset_Animation(entry.Node->Animation, static_cast<int>(model->Frames.size()));
    entry.Node->Model = std::move(model);
    if (Scene* scene = Scene_Of_3D_Object(run, n)) scene->Changed();
}

void Statement_3D_Animation_Loop(Run_State& run) { Play(run, Animation_Mode::Loop); }
void Statement_3D_Animation_Play(Run_State& run) { Play(run, Animation_Mode::Play_Once); }

// Takes no animation number. It changes the mode alone and does not read the model, so it also
// works on an actor that has none loaded yet.
void Statement_3D_Animation_Stop(Run_State& run) {
    int n = 0;
    if (!Check_Existing_3D_Object(run, run.Argument_1, n)) return;
    Scene_Node* actor = Actor_Of(run, n);
    if (!actor) return;
    Set_Animation_Mode(actor->Animation, Animation_Mode::None, Scene_Time(run, n));
    if (Scene* scene = Scene_Of_3D_Object(run, n)) scene->Changed();
}

} // namespace kestrilon
