#pragma once
// The window system's part of a run: FORM0's drawing surface, the objects,
// the 3D scenes and the sprites. The run has it once the window system is
// loaded (Run_State::Windows).
#include "windows/scene3d/scene3d_state.h"
#include "windows/drawing/drawing_surface.h"
#include "windows/objects/object_table.h"
#include "windows/sprites/sprite_table.h"

namespace kestrilon {

class Form_Window;

struct Window_State {
    // The main window of a window run; none in tests and console runs,
    // which use a stand-in (Form0_Window).
    Form_Window* Form0_Widget = nullptr;
    // FORM0's drawing surface, kept between repaints; the window shows it.
    Drawing_Surface Form0_Surface;
    // User-interface objects and the routing of their events.
    Object_State Objects;
    // SCENE3D scenes, the 3D object registry and the 3D target.
    Scene3D_State Scene3D;
    // Sprites and their table; their boxes are SCENE2D objects.
    Sprite_State Sprites;
};

} // namespace kestrilon
