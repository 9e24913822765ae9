#include "windows/scene3d/collision_check.h"

#include <algorithm>
#include <cmath>

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/actor_animation.h"
#include "windows/scene3d/model_pose.h"
#include "windows/scene3d/scene.h"
#include "windows/scene3d/scene3d_registry.h"
#include "windows/scene3d/shape_meshes.h"
#include "windows/scene3d/text_mesh.h"

namespace kestrilon {
namespace {

// The triangles the node is drawn with, in its own frame; an actor's are
// those of its pose at the scene's time.
Mesh Drawn_Mesh(const Scene_Node& node, double time) {
    switch (node.Shape) {
    case Node_Shape::Free_Form:
        if (node.Model) return Mesh_Of_Pose(*node.Model, {});
        return {};
    case Node_Shape::Actor:
        if (node.Model) return Mesh_Of_Pose(*node.Model, Pose_At(node.Animation, time));
        return {};
    case Node_Shape::Cube: return Cube_Mesh(node.Cube_Width, node.Cube_Height, node.Cube_Depth);
    case Node_Shape::Sphere: return Sphere_Mesh(node.Radius, 16, 16);
    case Node_Shape::Cone: return Cylinder_Mesh(node.Height, node.Bottom_Radius, 0, 16);
    case Node_Shape::Cylinder: return Cylinder_Mesh(node.Height, node.Bottom_Radius, node.Top_Radius, 16);
    case Node_Shape::Torus: return Torus_Mesh(node.Major_Radius, node.Minor_Radius, 32, 12);
    case Node_Shape::Dodecahedron: return Dodecahedron_Mesh();
    case Node_Shape::Teapot: return Teapot_Mesh();
    case Node_Shape::Plane: return Plane_Mesh(node.Plane_Width, node.Plane_Height, node.X_Tiles, node.Y_Tiles);
    case Node_Shape::Space_Text: return Text_Mesh(node.Text, node.Font_Name, node.Extrusion);
    default: return {}; // lines have no faces
    }
}

Vec3 Vertex(const Mesh& mesh, int i) {
    const auto at = static_cast<std::size_t>(i) * 3;
    return {mesh.Positions[at], mesh.Positions[at + 1], mesh.Positions[at + 2]};
}

// The points the node's shape spans, in its own frame: its vertices, or
// the nodes of a line.
std::vector<Vec3> Shape_Points(const Scene_Node& node, const Mesh& mesh) {
    if (node.Shape == Node_Shape::Lines) return node.Line_Nodes;
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(mesh.Vertex_Count()));
    for (int i = 0; i < mesh.Vertex_Count(); ++i) points.push_back(Vertex(mesh, i));
    return points;
}

// The least size a shape has, however flat or empty.
constexpr float Least_Size = 1e-6f;

struct Local_Bounds {
    Vec3 Centre;
    Vec3 Half; // half sizes along the node's own axes
};

// A flat or empty shape keeps a sliver of thickness, so that every shape
// has an inside and its space can be scaled to the unit ball.
Local_Bounds Bounds_Of(const std::vector<Vec3>& points) {
    if (points.empty()) return {{0, 0, 0}, {Least_Size, Least_Size, Least_Size}};
    Vec3 low = points.front(), high = points.front();
    for (const Vec3& p : points) {
        low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
        high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
    }
    Vec3 half = (high - low) * 0.5f;
    const float floor = std::max({half.X, half.Y, half.Z}) * 1e-4f + Least_Size;
    half = {std::max(half.X, floor), std::max(half.Y, floor), std::max(half.Z, floor)};
    return {(low + high) * 0.5f, half};
}

} // namespace

Collision_Shape World_Collision_Shape(const Scene_Node& node, double time) {
    using Form = Collision_Shape::Form;
    Collision_Shape shape;
    const Mat4 to_scene = node.Absolute_Matrix();
    if (node.Collision == Collision_Bounding::Point) {
        shape.Shape_Form = Form::Point;
        shape.Centre = node.Absolute_Position();
        return shape;
    }
    const Mesh mesh = Drawn_Mesh(node, time);
    if (node.Collision == Collision_Bounding::Faces) {
        shape.Shape_Form = Form::Faces;
        for (int i = 0; i + 2 < mesh.Vertex_Count(); i += 3)
            shape.Faces.push_back({Transform_Point(to_scene, Vertex(mesh, i)), Transform_Point(to_scene, Vertex(mesh, i + 1)),
                                   Transform_Point(to_scene, Vertex(mesh, i + 2))});
        return shape;
    }
    const std::vector<Vec3> points = Shape_Points(node, mesh);
    const Local_Bounds bounds = Bounds_Of(points);
    shape.Centre = Transform_Point(to_scene, bounds.Centre);
    if (node.Collision == Collision_Bounding::Sphere) {
        // The smallest sphere about the shape's centre that holds every point.
        float radius = Least_Size;
        for (const Vec3& p : points) radius = std::max(radius, Length(Transform_Point(to_scene, p) - shape.Centre));
        shape.Shape_Form = Form::Ball;
        shape.Axes[0] = {radius, 0, 0};
        shape.Axes[1] = {0, radius, 0};
        shape.Axes[2] = {0, 0, radius};
        return shape;
    }
    shape.Shape_Form = node.Collision == Collision_Bounding::Ellipsoid ? Form::Ball : Form::Box;
    shape.Axes[0] = Transform_Vector(to_scene, {bounds.Half.X, 0, 0});
    shape.Axes[1] = Transform_Vector(to_scene, {0, bounds.Half.Y, 0});
    shape.Axes[2] = Transform_Vector(to_scene, {0, 0, bounds.Half.Z});
    return shape;
}

bool Objects_Collide(Run_State& run, int first, int second) {
    if (first == second) return false;
    const Entry_3D a = Entry_Of_3D(run, first), b = Entry_Of_3D(run, second);
    if (!a.Node || !b.Node || a.Scene_Number != b.Scene_Number) return false;
    if (a.Node->Collision == Collision_Bounding::None || b.Node->Collision == Collision_Bounding::None) return false;
    // Always tested in the same order, so that the pair's answer is one.
    const Scene_Node& lower = first < second ? *a.Node : *b.Node;
    const Scene_Node& higher = first < second ? *b.Node : *a.Node;
    const Scene* scene = Scene_Of_3D_Object(run, first);
    const double time = scene ? scene->Time() : 0.0;
    return Shapes_Touch(World_Collision_Shape(lower, time), World_Collision_Shape(higher, time));
}

} // namespace kestrilon
