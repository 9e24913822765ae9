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

void Statement_Scene3D(Run_State& run) {
    int n = 0;
    // A scene made while a FORM receives the new objects advances by
    // itself; one on FORM0 only when the program lets it.
    const bool on_a_form = run.Windows->Objects.Target_Command != 0;
    if (!Create_Object(run, Kind::Scene3D, n)) return;
    run.Windows->Scene3D.Scene3D_Count += 1;
    Scene& scene = Add_Scene(run, n, on_a_form);
    if (Object_Component* component = Component_Of(run, n)) {
        scene.Set_Viewer(component->Widget.data());
        Attach_Scene_Viewer(component->Widget.data(), run, n);
    }
    if (run.Windows->Scene3D.Target_3D == 0) run.Windows->Scene3D.Target_3D = n;
    scene.Changed();
}

void Statement_3D_Target_Is(Run_State& run) {
    int n = 0;
    if (!Defined_Object_Argument(run, run.Argument_1, n)) return;
    if (Kind_Of(run, n) != Kind::Scene3D) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return;
    }
    run.Windows->Scene3D.Target_3D = n;
}

void Statement_3D_Delete(Run_State& run) {
    int n = 0;
    if (!Check_Existing_3D_Object(run, run.Argument_1, n)) return;
    if (Entry_Of_3D(run, n).Child_Count != 0) {
        Raise_Error(run, Error::Object_3D_Has_Children);
        return;
    }
    Delete_3D_Object(run, n);
}

void Statement_3D_Delete_All(Run_State& run) { Delete_All_3D_Objects(run); }

namespace {

void Show_Axes(Run_State& run, bool shown) {
    Scene* scene = Target_Scene(run);
    if (!scene) {
        Raise_Error(run, Error::No_Scene3D_Created);
        return;
    }
    scene->Object_Holder->Show_Axes = shown;
    scene->Changed();
}

// The statements of textures, models and animations are not bound: they
// fail as statements not built yet. Chains, aiming and collisions have a
// list of their own (scene3d_link_bindings.cpp).
constexpr Handler_Binding Bindings[] = {
    {7004, Statement_Scene3D},          {12002, Statement_3D_Target_Is},
    {9009, Statement_3D_Delete},        {13006, Statement_3D_Delete_All},
    {9002, [](Run_State& run) { Show_Axes(run, true); }},
    {9003, [](Run_State& run) { Show_Axes(run, false); }},
    {7012, Statement_3D_Cube},          {6001, Statement_3D_Box},
    {9013, Statement_3D_Sphere},        {7011, Statement_3D_Cone},
    {8012, Statement_3D_Torus},         {11001, Statement_3D_Cylinder},
    {15006, Statement_3D_Dodecahedron}, {9014, Statement_3D_Teapot},
    {7009, Statement_3D_Text},          {7015, Statement_3D_Line},
    {7010, Statement_3D_Mesh},          {8001, Statement_3D_Actor},
    {9024, Statement_3D_Sky_Box},       {8013, Statement_3D_Plane},
    {11020, Statement_3D_Position},     {13003, Statement_3D_X_Position},
    {13004, Statement_3D_Y_Position},   {13005, Statement_3D_Z_Position},
    {7006, Statement_3D_Move},          {9033, Statement_3D_Rotate},
    {11014, Statement_3D_X_Rotate},     {11015, Statement_3D_Y_Rotate},
    {11016, Statement_3D_Z_Rotate},     {8027, Statement_3D_Scale},
    {10014, Statement_3D_X_Scale},      {10015, Statement_3D_Y_Scale},
    {10016, Statement_3D_Z_Scale},      {7008, Statement_3D_Show},
    {7013, Statement_3D_Hide},          {8008, Statement_3D_Color},
    {14014, Statement_3D_Transparent},  {13008, Statement_3D_Line_Width},
    {9034, Statement_3D_U_Tile},        {9035, Statement_3D_V_Tile},
    {14005, Statement_3D_Text_Change},  {12013, Statement_Cam_Position},
    {14001, Statement_Cam_X_Position},  {14002, Statement_Cam_Y_Position},
    {14003, Statement_Cam_Z_Position},  {8038, Statement_Cam_Move},
    {9046, Statement_Cam_Pitch},        {8037, Statement_Cam_Turn},
    {8036, Statement_Cam_Roll},         {14013, Statement_Point_Position},
    {16002, Statement_Point_X_Position}, {16003, Statement_Point_Y_Position},
    {16004, Statement_Point_Z_Position}, {14012, Statement_Light_Position},
    {16005, Statement_Light_X_Position}, {16006, Statement_Light_Y_Position},
    {16007, Statement_Light_Z_Position}, {6014, Statement_Fog_On},
    {7020, Statement_Fog_Off},          {9036, Statement_Fog_Color},
    {16019, Statement_Fog_Distance_Min}, {16018, Statement_Fog_Distance_Max},
};

} // namespace

std::span<const Handler_Binding> Scene3D_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
