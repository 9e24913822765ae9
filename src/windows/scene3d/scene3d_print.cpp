/*
 * Changes what a scene shows besides its 3D objects: the printed labels and the background colour.
 * Printing goes to the target scene and raises an error without one, while the background is set
 * by object number and a number without a scene is passed over. Changes end with Changed() on the
 * scene concerned.
 */
#include "windows/scene3d/scene3d_print.h"

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/scene3d_registry.h"
#include "core/statements/print_state.h"

namespace kestrilon {

void Print_In_Scene(Run_State& run, const std::string& text) {
    Scene* scene = Target_Scene(run);
    if (!scene) {
        Raise_Error(run, Error::No_Scene3D_Created);
        return;
    }
    scene->Print_Labels.push_back({text, run.Print.Print_X, run.Print.Print_Y});
    // The print position belongs to the run, not to the scene, so it carries on when the target
    // changes.
    run.Print.Print_Y += Print_Line_Step;
    scene->Changed();
}

void Clear_Scene_Print_Labels(Run_State& run) {
    for (auto& [number, scene] : run.Windows->Scene3D.Scenes) {
        scene->Print_Labels.clear();
        scene->Changed();
    }
}

void Set_Scene_Background(Run_State& run, int object_number, int red, int green, int blue) {
    Scene* scene = Scene_Of_Object(run, object_number);
    if (!scene) return;
    scene->Background = {red / 255.0f, green / 255.0f, blue / 255.0f};
    scene->Changed();
}

} // namespace kestrilon
