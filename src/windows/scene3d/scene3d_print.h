#pragma once
// What PRINT, COLOR and the run reset do to 3D scenes.
#include <string>

namespace kestrilon {

struct Run_State;

// PRINT with a SCENE3D print target: a line of text in front of the view
// of the target 3D scene, at the print position; the position moves one
// line down. Without a target scene: error 81.
void Print_In_Scene(Run_State& run, const std::string& text);
// Frees the texts PRINT put in every scene.
void Clear_Scene_Print_Labels(Run_State& run);
// COLOR on a SCENE3D: the view's background, parts 0 .. 255.
void Set_Scene_Background(Run_State& run, int object_number, int red, int green, int blue);

} // namespace kestrilon
