#pragma once
// One node of a 3D scene graph: a placed, oriented and scaled object with
// its shape's settings and material, and its children. Orientation is kept
// as a direction and an up vector; the pitch, turn and roll angles are the
// absolute angles the program last set, each setting turning the node by
// the difference about its own axis.
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "windows/scene3d/actor_animation.h"
#include "windows/scene3d/material_library.h"
#include "windows/scene3d/model_mesh.h"
#include "windows/scene3d/vector3.h"

namespace kestrilon {

enum class Node_Shape {
    Dummy, // a point with axes: the scene root, the object holder, the aim point
    Camera,
    Light,
    Cube,
    Sphere,
    Cone,
    Torus,
    Cylinder,
    Dodecahedron,
    Teapot,
    Space_Text,
    Lines,
    Free_Form,
    Actor,
    Sky_Box,
    Plane,
};

struct Node_Material {
    Vec3 Emission{0, 0, 0}; // 0 .. 1 per component
    float Diffuse_Alpha = 1;
    bool Transparency_Blending = false;
    bool Texture_Enabled = false;
    QImage Texture_Picture; // the image of the texture; null: none loaded
};

// The shape a node is tested with for collisions; with none it never collides.
enum class Collision_Bounding { None, Point, Sphere, Ellipsoid, Cube, Faces };

struct Scene_Node {
    Node_Shape Shape = Node_Shape::Dummy;
    int Tag = 0; // the 3D number of a registered object, 0 otherwise
    Scene_Node* Parent = nullptr;
    std::vector<std::unique_ptr<Scene_Node>> Children;

    Vec3 Position{0, 0, 0};
    Vec3 Direction{0, 0, 1};
    Vec3 Up{0, 1, 0};
    Vec3 Scale{1, 1, 1};
    float Pitch_Angle = 0, Turn_Angle = 0, Roll_Angle = 0;
    bool Visible = true;
    bool Show_Axes = false;
    Node_Material Material;
    Collision_Bounding Collision = Collision_Bounding::None;

    // Shape settings, each read by the shapes that have it.
    float Cube_Width = 1, Cube_Height = 1, Cube_Depth = 1;
    float Radius = 0.5f;                             // sphere
    float Height = 1, Bottom_Radius = 0.5f, Top_Radius = 0.5f; // cone, cylinder
    float Major_Radius = 0.4f, Minor_Radius = 0.1f;  // torus
    float Plane_Width = 1, Plane_Height = 1;
    int X_Tiles = 1, Y_Tiles = 1;
    std::string Text, Font_Name = "Arial";           // space text, Windows-1252
    float Extrusion = 0;
    std::vector<Vec3> Line_Nodes;
    int Line_Width = 1;
    Vec3 Line_Colour{0, 0, 0};
    // A sky box's library of face pictures, made with its first picture.
    std::unique_ptr<Material_Library> Sky_Box_Materials;
    // A mesh's or an actor's model (none until one is loaded), and how the
    // actor plays its frames.
    std::shared_ptr<const Model_Mesh> Model;
    Actor_Animation Animation;

    Scene_Node() = default;
    explicit Scene_Node(Node_Shape shape) : Shape(shape) {}
    Scene_Node(const Scene_Node&) = delete;
    Scene_Node& operator=(const Scene_Node&) = delete;

    Scene_Node& Add_Child(std::unique_ptr<Scene_Node> child);
    // Takes the node out of its parent's children, which owned it.
    std::unique_ptr<Scene_Node> Detach();
    // Every node of the subtree below this one, depth first.
    void Descendants(std::vector<Scene_Node*>& into);

    // The local x axis: up x direction.
    Vec3 Right() const;
    void Set_Pitch_Angle(float degrees);
    void Set_Turn_Angle(float degrees);
    void Set_Roll_Angle(float degrees);
    // Turns relative to the current orientation, about the node's own axes;
    // the absolute angles stay as they were.
    void Pitch(float degrees);
    void Turn(float degrees);
    void Roll(float degrees);
    // Moves along the direction.
    void Move(float distance);
    // Turns the direction toward an absolute point, with up kept as near as
    // possible to the given absolute up vector. Nothing when the point is
    // where the node is.
    void Point_To(Vec3 target, Vec3 up);

    Mat4 Local_Matrix() const;
    Mat4 Absolute_Matrix() const;
    Vec3 Absolute_Position() const;
};

} // namespace kestrilon
