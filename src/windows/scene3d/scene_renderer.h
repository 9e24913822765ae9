#pragma once
// Draws a scene with OpenGL's fixed pipeline into the current context: the
// view through the camera, one positional light, linear fog, the material
// emission and transparency of each object, lines, axes, textures, sky
// boxes, loaded models and the poses of actors. Meshes are made once per
// shape and settings (or per model) and kept.
#include <cstdint>
#include <map>
#include <string>

#include "windows/scene3d/scene.h"
#include "windows/scene3d/shape_meshes.h"
#include "windows/scene3d/texture_cache.h"

namespace kestrilon {

class Scene_Renderer {
  public:
    // Draws the whole picture; width and height in device pixels.
    void Draw(const Scene& scene, int width, int height);

  private:
    const Mesh& Mesh_Of(const Scene_Node& node);
    void Draw_Node(const Scene_Node& node, bool transparent_pass);
    void Draw_Shape(const Scene_Node& node);
    void Draw_Model(const Scene_Node& node);
    void Draw_Sky_Boxes(const Scene_Node& node);
    // Binds and enables the material's texture when it has a picture.
    bool Apply_Texture(const Node_Material& material);
    void Release_Unused_Models();
    std::map<std::string, Mesh> Meshes;
    struct Model_Entry {
        Mesh Shape;
        std::uint64_t Last_Used = 0;
    };
    std::map<std::uint64_t, Model_Entry> Model_Meshes; // a mesh's model by its serial
    Texture_Cache Textures;
    double Time = 0;                // the scene's, for the poses of actors
    std::uint64_t Pictures_Drawn = 0;
};

} // namespace kestrilon
