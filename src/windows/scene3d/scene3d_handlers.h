/*
 * Gives the statements that build and change 3D scenes one common signature, so that they can
 * stand side by side in a table of codes and handlers. A handler returns nothing: it finds its
 * arguments in the run, as 3D_TARGET_IS does with Argument_1, and reports a failure by raising an
 * error there. What one statement leaves for the next is kept in the run's window state: the
 * numbered 3D objects, the scenes and the target number. A SCENE3D therefore has to exist before a
 * statement that works on the target scene.
 */
#pragma once
// The handlers of the 3D statements, one function per statement, grouped
// by what they act on; scene3d_statements.cpp binds them to their codes.
namespace kestrilon {

// A forward declaration is enough, since the handlers take the run by reference; a file that reads
// its members must include core/run/run_state.h.
struct Run_State;

// Scenes, the target, deletion, axes.
void Statement_Scene3D(Run_State& run);
// An object of another kind raises an error and leaves the earlier target in place.
void Statement_3D_Target_Is(Run_State& run);
// Refuses an object that still has chained children; they have to be deleted first.
void Statement_3D_Delete(Run_State& run);
// Takes fathers and children alike, whatever scene they are in, and leaves the scenes and the
// target as they are.
void Statement_3D_Delete_All(Run_State& run);
void Statement_Axes_Show(Run_State& run);
void Statement_Axes_Hide(Run_State& run);

// Creation.
void Statement_3D_Cube(Run_State& run);
void Statement_3D_Box(Run_State& run);
void Statement_3D_Sphere(Run_State& run);
void Statement_3D_Cone(Run_State& run);
void Statement_3D_Torus(Run_State& run);
void Statement_3D_Cylinder(Run_State& run);
void Statement_3D_Dodecahedron(Run_State& run);
void Statement_3D_Teapot(Run_State& run);
void Statement_3D_Text(Run_State& run);
void Statement_3D_Line(Run_State& run);
void Statement_3D_Mesh(Run_State& run);
void Statement_3D_Actor(Run_State& run);
void Statement_3D_Sky_Box(Run_State& run);
void Statement_3D_Plane(Run_State& run);

// Existing objects.
void Statement_3D_Position(Run_State& run);
void Statement_3D_X_Position(Run_State& run);
void Statement_3D_Y_Position(Run_State& run);
void Statement_3D_Z_Position(Run_State& run);
void Statement_3D_Move(Run_State& run);
void Statement_3D_Rotate(Run_State& run);
void Statement_3D_X_Rotate(Run_State& run);
void Statement_3D_Y_Rotate(Run_State& run);
void Statement_3D_Z_Rotate(Run_State& run);
void Statement_3D_Scale(Run_State& run);
void Statement_3D_X_Scale(Run_State& run);
void Statement_3D_Y_Scale(Run_State& run);
void Statement_3D_Z_Scale(Run_State& run);
void Statement_3D_Show(Run_State& run);
void Statement_3D_Hide(Run_State& run);
void Statement_3D_Color(Run_State& run);
void Statement_3D_Transparent(Run_State& run);
void Statement_3D_Line_Width(Run_State& run);
void Statement_3D_U_Tile(Run_State& run);
void Statement_3D_V_Tile(Run_State& run);
void Statement_3D_Text_Change(Run_State& run);

// The target scene's camera, aim point, light and fog.
void Statement_Cam_Position(Run_State& run);
void Statement_Cam_X_Position(Run_State& run);
void Statement_Cam_Y_Position(Run_State& run);
void Statement_Cam_Z_Position(Run_State& run);
void Statement_Cam_Move(Run_State& run);
void Statement_Cam_Pitch(Run_State& run);
void Statement_Cam_Turn(Run_State& run);
void Statement_Cam_Roll(Run_State& run);
void Statement_Point_Position(Run_State& run);
void Statement_Point_X_Position(Run_State& run);
void Statement_Point_Y_Position(Run_State& run);
void Statement_Point_Z_Position(Run_State& run);
void Statement_Light_Position(Run_State& run);
void Statement_Light_X_Position(Run_State& run);
void Statement_Light_Y_Position(Run_State& run);
void Statement_Light_Z_Position(Run_State& run);
void Statement_Fog_On(Run_State& run);
void Statement_Fog_Off(Run_State& run);
void Statement_Fog_Color(Run_State& run);
void Statement_Fog_Distance_Min(Run_State& run);
void Statement_Fog_Distance_Max(Run_State& run);

} // namespace kestrilon
