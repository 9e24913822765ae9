#pragma once
// The mesh of a 3D text: the glyph outlines of the font, filled front and
// back and joined by side walls as deep as the extrusion, one unit high,
// centred on the origin.
#include <string>

#include "windows/scene3d/shape_meshes.h"

namespace kestrilon {

// text is Windows-1252.
Mesh Text_Mesh(const std::string& text, const std::string& font_name, float extrusion);

} // namespace kestrilon
