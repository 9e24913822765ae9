#pragma once
// Draws a sky box: six pictured faces of a box around the camera, turned
// with the view but never nearer or farther, behind everything else.
#include "windows/scene3d/material_library.h"
#include "windows/scene3d/texture_cache.h"

namespace kestrilon {

// Call with the view loaded in the model-view matrix; leaves the lighting,
// depth and texture settings as it found them.
void Draw_Sky_Box(const Material_Library& library, Texture_Cache& textures);

} // namespace kestrilon
