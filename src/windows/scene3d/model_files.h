#pragma once
// Loading a model file into a mesh or an actor. MD2 files go to our own
// reader (it keeps every frame and the animations); the other formats
// (.3ds, .obj and whatever else Assimp reads) go to Assimp and give one
// frame. A file that cannot be read, or whose format is unknown or
// damaged, is a fault that escapes the statement.
#include <memory>
#include <string>

#include "windows/scene3d/model_mesh.h"

namespace kestrilon {

// name is as the program wrote it (Windows-1252).
std::shared_ptr<const Model_Mesh> Load_Model_File(const std::string& name);

// Loads Assimp, which the two functions below need, at the first model of
// its formats; false with the reason when it cannot be loaded.
bool Load_Assimp(std::string& error);
// Whether Assimp has a reader for files with this extension (no dot).
bool Assimp_Reads_Extension(const std::string& extension);
// Assimp's part: false with Assimp's message when the file is not read.
bool Read_Model_With_Assimp(const std::string& path, Model_Mesh& model, std::string& error);

} // namespace kestrilon
