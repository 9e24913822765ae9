#pragma once
// The surface a statement draws or prints on: FORM0's, a FORM's or a
// PICTURE's, with the area that shows it.
#include "windows/drawing/drawing_surface.h"

namespace kestrilon {

struct Run_State;
class Client_Area;

struct Drawing_Target {
    Drawing_Surface* Surface = nullptr;
    Client_Area* Client = nullptr; // the area that shows the surface
    bool Is_Window = false;        // FORM0 or a FORM (not a PICTURE)
};

// The surface of object n (0 for FORM0), when it is a FORM or a PICTURE; a
// window's surface is first grown to its client area.
bool Surface_Of_Object(Run_State& run, int n, Drawing_Target& target);

// The 2D target's surface; raises 50 when the target is not FORM0, a FORM
// or a PICTURE.
bool Checked_2D_Target(Run_State& run, Drawing_Target& target);

// Asks for a repaint of what was drawn. Repaints are coalesced, at most one
// a frame, so that a statement that draws never repaints at once.
void Show_Drawing(const Drawing_Target& target);

} // namespace kestrilon
