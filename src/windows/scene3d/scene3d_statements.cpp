// SCENE3D, 3D_TARGET_IS, 3D_DELETE, 3D_DELETE_ALL, AXES_SHOW and AXES_HIDE,
// and the binding of every 3D statement to its code.
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/scene3d_checks.h"
#include "windows/scene3d/scene3d_handlers.h"
#include "windows/scene3d/scene3d_registry.h"
#include "windows/scene3d/scene_viewer.h"
#include "core/statements/statement_handlers.h"
#include "windows/objects/object_checks.h"
#include "windows/objects/object_statements.h"

namespace kestrilon {

// Creates the window object first, then its scene under the same number, then ties the two
// together through the viewer. The order matters: Add_Scene needs the number that Create_Object
// puts in n.
void Statement_Scene3D(Run_State& run) {
    int n = 0;
    // A scene made while a FORM receives the new objects advances by
    // itself; one on FORM0 only when the program lets it.
    const bool on_a_form = run.Windows->Objects.Target_Command != 0;
    // When the creation fails nothing has been counted or stored yet, so there is nothing to undo.
    if (!Create_Object(run, Kind::Scene3D, n)) return;
    run.Windows->Scene3D.Scene3D_Count += 1;
    Scene& scene = Add_Scene(run, n, on_a_form);
    // Without a component the scene is still stored and can become the target; it just gets no
    // viewer.
    if (Object_Component* component = Component_Of(run, n)) {
        scene.Set_Viewer(component->Widget.data());
        Attach_Scene_Viewer(component->Widget.data(), run, n);
    }
    // A new scene becomes the target only when there is none. If scene 5 is made first and scene 6
    // after it, 5 stays the target until 3D_TARGET_IS names 6. Deleting the target sets the number
    // back to 0, so the next scene created takes its place.
    if (run.Windows->Scene3D.Target_3D == 0) run.Windows->Scene3D.Target_3D = n;
    scene.Changed();
}

void Statement_3D_Target_Is(Run_State& run) {
    int n = 0;
    if (!Defined_Object_Argument(run, run.Argument_1, n)) return;
    // Scenes are found by the number of their window object, so the kind has to be checked: a
    // number of another kind would leave Target_Scene with nothing to find.
    if (Kind_Of(run, n) != Kind::Scene3D) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return;
    }
    // The number is kept rather than a pointer; Target_Scene looks the scene up again at each use.
    run.Windows->Scene3D.Target_3D = n;
}

// Deletes one object, provided that nothing is chained to it.
void Statement_3D_Delete(Run_State& run) {
    int n = 0;
    if (!Check_Existing_3D_Object(run, run.Argument_1, n)) return;
    // Delete_3D_Object also removes whatever hangs below the node, so a father is refused here. If
    // object 1 has the single child 2, deleting 2 lowers the count of 1 from 1 to 0, and 1 can
    // then be deleted.
    if (Entry_Of_3D(run, n).Child_Count != 0) {
        Raise_Error(run, Error::Object_3D_Has_Children);
        return;
    }
    Delete_3D_Object(run, n);
}

// The child check of 3D_DELETE is left out on purpose of the walk: objects go in rising number
// order, and those removed along with a father are simply no longer met.
void Statement_3D_Delete_All(Run_State& run) { Delete_All_3D_Objects(run); }

namespace {

// Common body of AXES_SHOW and AXES_HIDE, which differ in the flag their table rows pass.
void Show_Axes(Run_State& run, bool shown) {
    Scene* scene = Target_Scene(run);
    if (!scene) {
        Raise_Error(run, Error::No_Scene3D_Created);
        return;
    }
    // The flag sits on the node that holds the scene's objects, so one pair of axes is switched
    // for the scene, not one for each object.
    scene->Object_Holder->Show_Axes = shown;
    scene->Changed();
}

// Textures, models and animations (texture_model_bindings.cpp) and chains,
// aiming and collisions (scene3d_link_bindings.cpp) have lists of their own.
constexpr Handler_Binding Bindings[] = {
    {Code::SCENE3D, Statement_Scene3D},
    {Code::K3D_TARGET_IS, Statement_3D_Target_Is},
    {Code::K3D_DELETE, Statement_3D_Delete},
    {Code::K3D_DELETE_ALL, Statement_3D_Delete_All},
    {Code::AXES_SHOW, [](Run_State& run) { Show_Axes(run, true); }},
    {Code::AXES_HIDE, [](Run_State& run) { Show_Axes(run, false); }},
    {Code::K3D_CUBE, Statement_3D_Cube},
    {Code::K3D_BOX, Statement_3D_Box},
    {Code::K3D_SPHERE, Statement_3D_Sphere},
    {Code::K3D_CONE, Statement_3D_Cone},
    {Code::K3D_TORUS, Statement_3D_Torus},
    {Code::K3D_CYLINDER, Statement_3D_Cylinder},
    {Code::K3D_DODECAHEDRON, Statement_3D_Dodecahedron},
    {Code::K3D_TEAPOT, Statement_3D_Teapot},
    {Code::K3D_TEXT, Statement_3D_Text},
    {Code::K3D_LINE, Statement_3D_Line},
    {Code::K3D_MESH, Statement_3D_Mesh},
    {Code::K3D_ACTOR, Statement_3D_Actor},
    {Code::K3D_SKYBOX, Statement_3D_Sky_Box},
    {Code::K3D_PLANE, Statement_3D_Plane},
    {Code::K3D_POSITION, Statement_3D_Position},
    {Code::K3D_X_POSITION, Statement_3D_X_Position},
    {Code::K3D_Y_POSITION, Statement_3D_Y_Position},
    {Code::K3D_Z_POSITION, Statement_3D_Z_Position},
    {Code::K3D_MOVE, Statement_3D_Move},
    {Code::K3D_ROTATE, Statement_3D_Rotate},
    {Code::K3D_X_ROTATE, Statement_3D_X_Rotate},
    {Code::K3D_Y_ROTATE, Statement_3D_Y_Rotate},
    {Code::K3D_Z_ROTATE, Statement_3D_Z_Rotate},
    {Code::K3D_SCALE, Statement_3D_Scale},
    {Code::K3D_X_SCALE, Statement_3D_X_Scale},
    {Code::K3D_Y_SCALE, Statement_3D_Y_Scale},
    {Code::K3D_Z_SCALE, Statement_3D_Z_Scale},
    {Code::K3D_SHOW, Statement_3D_Show},
    {Code::K3D_HIDE, Statement_3D_Hide},
    {Code::K3D_COLOR, Statement_3D_Color},
    {Code::K3D_TRANSPARENT, Statement_3D_Transparent},
    {Code::K3D_LINE_WIDTH, Statement_3D_Line_Width},
    {Code::K3D_U_TILE, Statement_3D_U_Tile},
    {Code::K3D_V_TILE, Statement_3D_V_Tile},
    {Code::K3D_TEXT_CHANGE, Statement_3D_Text_Change},
    {Code::CAM_POSITION, Statement_Cam_Position},
    {Code::CAM_X_POSITION, Statement_Cam_X_Position},
    {Code::CAM_Y_POSITION, Statement_Cam_Y_Position},
    {Code::CAM_Z_POSITION, Statement_Cam_Z_Position},
    {Code::CAM_MOVE, Statement_Cam_Move},
    {Code::CAM_PITCH, Statement_Cam_Pitch},
    {Code::CAM_TURN, Statement_Cam_Turn},
    {Code::CAM_ROLL, Statement_Cam_Roll},
    {Code::POINT_POSITION, Statement_Point_Position},
    {Code::POINT_X_POSITION, Statement_Point_X_Position},
    {Code::POINT_Y_POSITION, Statement_Point_Y_Position},
    {Code::POINT_Z_POSITION, Statement_Point_Z_Position},
    {Code::LIGHT_POSITION, Statement_Light_Position},
    {Code::LIGHT_X_POSITION, Statement_Light_X_Position},
    {Code::LIGHT_Y_POSITION, Statement_Light_Y_Position},
    {Code::LIGHT_Z_POSITION, Statement_Light_Z_Position},
    {Code::FOG_ON, Statement_Fog_On},
    {Code::FOG_OFF, Statement_Fog_Off},
    {Code::FOG_COLOR, Statement_Fog_Color},
    {Code::FOG_DISTANCE_MIN, Statement_Fog_Distance_Min},
    {Code::FOG_DISTANCE_MAX, Statement_Fog_Distance_Max},
};

} // namespace

// Hands out a view of the constant table, without copying it; the table has static lifetime, so
// the view stays valid.
std::span<const Handler_Binding> Scene3D_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
