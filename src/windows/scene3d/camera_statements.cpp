// The statements on the target scene: the camera (placed and re-aimed at
// the aim point, moved, turned about its own axes), the aim point, the
// light and the fog. Arguments are evaluated first; then a target scene
// must exist (81).
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/scene3d_checks.h"
#include "windows/scene3d/scene3d_handlers.h"
#include "windows/scene3d/scene3d_registry.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

// Evaluates Count numbers (29 each), then finds the target scene (81).
template <int Count>
Scene* Target_With_Numbers(Run_State& run, float (&values)[Count]) {
    // Three argument texts are at hand, so Count can be at most 3.
    const std::string* texts[] = {&run.Argument_1, &run.Argument_2, &run.Argument_3};
    for (int i = 0; i < Count; ++i) {
        double value = 0;
        // The first argument that fails ends the statement, before the later ones are evaluated
        // and before anything in the scene is touched.
        if (!Number_Argument(run, *texts[i], value)) return nullptr;
        values[i] = To_Single(value);
    }
    // Looked up only after every number has been read, so a bad argument is reported ahead of a
    // missing scene.
    Scene* scene = Target_Scene(run);
    if (!scene) Raise_Error(run, Error::No_Scene3D_Created);
    return scene;
}

// Runs act with the three numbers as one vector, and only when all of them and the scene are
// there. Changed follows here, so an act needs only to set its values.
template <class Act>
void With_Three(Run_State& run, Act act) {
    float values[3] = {};
    if (Scene* scene = Target_With_Numbers<3>(run, values)) {
        act(*scene, Vec3{values[0], values[1], values[2]});
        scene->Changed();
    }
}

// The same for statements with a single number, which is read from Argument_1.
template <class Act>
void With_One(Run_State& run, Act act) {
    float values[1] = {};
    if (Scene* scene = Target_With_Numbers<1>(run, values)) {
        act(*scene, values[0]);
        scene->Changed();
    }
}

// FOG_DISTANCE_MIN and _MAX: 46 for the expression, 79 when not above 0.
void Fog_Distance(Run_State& run, float Fog_Settings::*field) {
    // The checks run in a fixed order: the expression, its sign, then the scene. With a value of 0
    // and no scene, the program therefore gets 79 and not 81.
    double value = 0;
    if (!Numeric_Value(run, run.Argument_1, value)) {
        Raise_Error(run, Error::Not_Correct_Object_Number_Expression);
        return;
    }
    // Written as a negated comparison so that a value that is not a number is refused too, along
    // with 0 and below.
    if (!(value > 0)) {
        Raise_Error(run, Error::Zero_Or_Negative_Value);
        return;
    }
    Scene* scene = Target_Scene(run);
    if (!scene) {
        Raise_Error(run, Error::No_Scene3D_Created);
        return;
    }
    scene->Fog.*field = To_Single(value);
    scene->Changed();
}

// For statements that take no numbers or check their own: null means that the error is already
// raised and the caller has only to return.
Scene* Target_Or_81(Run_State& run) {
    Scene* scene = Target_Scene(run);
    if (!scene) Raise_Error(run, Error::No_Scene3D_Created);
    return scene;
}

} // namespace

// The position is set before Aim_Camera, because the direction to the aim point depends on where
// the camera stands.
void Statement_Cam_Position(Run_State& run) {
    With_Three(run, [](Scene& s, Vec3 v) {
        s.Camera->Position = v;
        s.Aim_Camera();
    });
}
// One coordinate is replaced and the other two stay: from (1, 2, 3), the value 9 gives (9, 2, 3).
// The Y and Z statements work alike.
void Statement_Cam_X_Position(Run_State& run) {
    With_One(run, [](Scene& s, float v) {
        s.Camera->Position.X = v;
        s.Aim_Camera();
    });
}
void Statement_Cam_Y_Position(Run_State& run) {
    With_One(run, [](Scene& s, float v) {
        s.Camera->Position.Y = v;
        s.Aim_Camera();
    });
}
void Statement_Cam_Z_Position(Run_State& run) {
    With_One(run, [](Scene& s, float v) {
        s.Camera->Position.Z = v;
        s.Aim_Camera();
    });
}
// Moving, pitching, turning and rolling do not call Aim_Camera, so the camera may look away from
// the aim point until a camera or point position statement aims it again.
void Statement_Cam_Move(Run_State& run) {
    With_One(run, [](Scene& s, float v) { s.Camera->Move(v); });
}
void Statement_Cam_Pitch(Run_State& run) {
    With_One(run, [](Scene& s, float v) { s.Camera->Pitch(v); });
}
void Statement_Cam_Turn(Run_State& run) {
    With_One(run, [](Scene& s, float v) { s.Camera->Turn(v); });
}
void Statement_Cam_Roll(Run_State& run) {
    With_One(run, [](Scene& s, float v) { s.Camera->Roll(v); });
}

// Moving the aim point re-aims the camera as well, while the camera's own position stays.
void Statement_Point_Position(Run_State& run) {
    With_Three(run, [](Scene& s, Vec3 v) {
        s.Aim_Point->Position = v;
        s.Aim_Camera();
    });
}
void Statement_Point_X_Position(Run_State& run) {
    With_One(run, [](Scene& s, float v) {
        s.Aim_Point->Position.X = v;
        s.Aim_Camera();
    });
}
void Statement_Point_Y_Position(Run_State& run) {
    With_One(run, [](Scene& s, float v) {
        s.Aim_Point->Position.Y = v;
        s.Aim_Camera();
    });
}
void Statement_Point_Z_Position(Run_State& run) {
    With_One(run, [](Scene& s, float v) {
        s.Aim_Point->Position.Z = v;
        s.Aim_Camera();
    });
}

// The light has no part in the camera's aim, so these four only store the position and report the
// change.
void Statement_Light_Position(Run_State& run) {
    With_Three(run, [](Scene& s, Vec3 v) { s.Light->Position = v; });
}
void Statement_Light_X_Position(Run_State& run) {
    With_One(run, [](Scene& s, float v) { s.Light->Position.X = v; });
}
void Statement_Light_Y_Position(Run_State& run) {
    With_One(run, [](Scene& s, float v) { s.Light->Position.Y = v; });
}
void Statement_Light_Z_Position(Run_State& run) {
    With_One(run, [](Scene& s, float v) { s.Light->Position.Z = v; });
}

// FOG_ON starts again from the fog's first settings each time.
void Statement_Fog_On(Run_State& run) {
    Scene* scene = Target_Or_81(run);
    if (!scene) return;
    // Colour and distances set earlier are lost here, so a program has to set them after FOG_ON.
    // Background lies outside Fog_Settings and keeps its colour.
    scene->Fog = Fog_Settings{};
    scene->Fog.Enabled = true;
    scene->Changed();
}

void Statement_Fog_Off(Run_State& run) {
    Scene* scene = Target_Or_81(run);
    if (!scene) return;
    // Only the flag is cleared: the view keeps a background that FOG_COLOR gave it.
    scene->Fog.Enabled = false;
    scene->Changed();
}

// The fog colour is also the view's background, so that far objects fade into it.
void Statement_Fog_Color(Run_State& run) {
    double parts[3] = {};
    const std::string* texts[] = {&run.Argument_1, &run.Argument_2, &run.Argument_3};
    // All three parts must pass before the scene is looked up, so a bad third part leaves the old
    // colour whole.
    for (int i = 0; i < 3; ++i)
        if (!Colour_Argument(run, *texts[i], parts[i])) return;
    Scene* scene = Target_Or_81(run);
    if (!scene) return;
    // Each part is made an integer first, then scaled so that 255 becomes 1.0 and 51 becomes 0.2.
    const Vec3 colour{Real_To_Integer(parts[0]) / 255.0f, Real_To_Integer(parts[1]) / 255.0f,
                      Real_To_Integer(parts[2]) / 255.0f};
    scene->Fog.Colour = colour;
    scene->Background = colour;
    scene->Changed();
}

// The member pointer picks the distance to set, so both statements share the same checks and error
// order.
void Statement_Fog_Distance_Min(Run_State& run) { Fog_Distance(run, &Fog_Settings::Start); }
void Statement_Fog_Distance_Max(Run_State& run) { Fog_Distance(run, &Fog_Settings::End); }

} // namespace kestrilon
