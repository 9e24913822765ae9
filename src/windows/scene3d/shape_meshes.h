#pragma once
// Triangle meshes of the shapes the renderer draws, made from the shapes'
// settings: positions and normals, three vertices a triangle, in the
// object's own frame (x right, y up, z toward the object's direction).
#include <string>
#include <vector>

#include "windows/scene3d/vector3.h"

namespace kestrilon {

struct Mesh {
    std::vector<float> Positions; // x, y, z per vertex
    std::vector<float> Normals;
    // u, v per vertex, for textures; empty until a shape gives them or
    // Ensure_Tex_Coords makes them.
    std::vector<float> Tex_Coords;
    void Add(Vec3 position, Vec3 normal);
    void Add(Vec3 position, Vec3 normal, float u, float v);
    void Add_Triangle(Vec3 a, Vec3 b, Vec3 c); // flat, normal from the winding
    int Vertex_Count() const { return static_cast<int>(Positions.size() / 3); }
};

// Each face holds the whole texture.
Mesh Cube_Mesh(float width, float height, float depth);
Mesh Sphere_Mesh(float radius, int slices, int stacks);
// Along y, centred: a cone is a cylinder whose top radius is 0.
Mesh Cylinder_Mesh(float height, float bottom_radius, float top_radius, int slices);
// In the xy plane, around z.
Mesh Torus_Mesh(float major_radius, float minor_radius, int rings, int sides);
// Circumradius 1.
Mesh Dodecahedron_Mesh();
// About one unit high, standing on y = -0.5, its spout toward +x.
Mesh Teapot_Mesh();
// In the xy plane facing +z, split into its tiles.
// Each tile holds the whole texture once.
Mesh Plane_Mesh(float width, float height, int x_tiles, int y_tiles);

// Texture coordinates for a shape that has none: the picture laid over
// the mesh's extent in its xy plane, as if projected from the front.
void Ensure_Tex_Coords(Mesh& mesh);

} // namespace kestrilon
