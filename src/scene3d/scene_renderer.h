#pragma once
// Draws a scene with OpenGL's fixed pipeline into the current context: the
// view through the camera, one positional light, linear fog, the material
// emission and transparency of each object, lines, axes. Meshes are made
// once per shape and settings and kept.
#include <map>
#include <string>

#include "scene3d/scene.h"
#include "scene3d/shape_meshes.h"

namespace kestrilon {

class Scene_Renderer {
  public:
    // Draws the whole picture; width and height in device pixels.
    void Draw(const Scene& scene, int width, int height);

  private:
    const Mesh& Mesh_Of(const Scene_Node& node);
    void Draw_Node(const Scene_Node& node, bool transparent_pass);
    void Draw_Shape(const Scene_Node& node);
    std::map<std::string, Mesh> Meshes;
};

} // namespace kestrilon
