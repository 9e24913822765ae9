#pragma once
// Our reader of Quake II models (MD2): every frame with its name, the
// triangles and texture coordinates, and the animations named by the
// frames. The file comes from outside: every count and offset is checked
// against the file's size and against the format's limits before anything
// is allocated, so a damaged or hostile file gives a clear message.
#include <string>

#include "windows/scene3d/model_mesh.h"

namespace kestrilon {

// The largest MD2 file read; the format's own limits keep real models far
// below it.
inline constexpr std::size_t Max_Md2_File_Size = std::size_t{8} << 20;

// False, with a message saying what is wrong, when the bytes are not a
// sound MD2 model. Positions are turned from the format's z-up axes to the
// scene's y-up axes, the model facing +z.
bool Read_Md2(const std::string& bytes, Model_Mesh& model, std::string& error);

} // namespace kestrilon
