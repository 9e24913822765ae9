// The intersection tests of collision shapes, on shapes placed by hand:
// each pair is asked both ways round and must give one answer.
#include <gtest/gtest.h>

#include "windows/scene3d/collision_geometry.h"
#include "windows/scene3d/shape_meshes.h"

using namespace kestrilon;

namespace {

using Form = Collision_Shape::Form;

// The form is not set, so this relies on a newly made Collision_Shape being a point.
Collision_Shape Point(Vec3 at) {
    Collision_Shape shape;
    shape.Centre = at;
    return shape;
}

// Each axis runs from the centre to the surface, so its length is a half size or a radius. The
// axes need not be perpendicular, which is how the turned and sheared boxes below are made.
Collision_Shape Solid(Form form, Vec3 centre, Vec3 x, Vec3 y, Vec3 z) {
    Collision_Shape shape;
    shape.Shape_Form = form;
    shape.Centre = centre;
    shape.Axes[0] = x;
    shape.Axes[1] = y;
    shape.Axes[2] = z;
    return shape;
}

// Unequal radii make the ball an ellipsoid; the form stays the same.
Collision_Shape Ball(Vec3 centre, float rx, float ry, float rz) {
    return Solid(Form::Ball, centre, {rx, 0, 0}, {0, ry, 0}, {0, 0, rz});
}
// These are half sizes: Box with 1, 1, 1 spans -1 to 1, the same cube as Cube_Faces with size 2.
Collision_Shape Box(Vec3 centre, float hx, float hy, float hz) {
    return Solid(Form::Box, centre, {hx, 0, 0}, {0, hy, 0}, {0, 0, hz});
}

// Centre and axes keep their defaults, so the corners must already be given at their final place.
Collision_Shape Faces(std::vector<Triangle_3D> faces) {
    Collision_Shape shape;
    shape.Shape_Form = Form::Faces;
    shape.Faces = std::move(faces);
    return shape;
}

// The faces of a cube of the given size about a centre.
std::vector<Triangle_3D> Cube_Faces(Vec3 centre, float size) {
    const Mesh mesh = Cube_Mesh(size, size, size);
    std::vector<Triangle_3D> faces;
    const auto vertex = [&](int i) {
        // Positions holds three floats to a vertex, so vertex 4 starts at index 12.
        const auto at = static_cast<std::size_t>(i) * 3;
        return Vec3{mesh.Positions[at], mesh.Positions[at + 1], mesh.Positions[at + 2]} + centre;
    };
    // Every three vertices in a row form one face. The i + 2 bound keeps an incomplete last group
    // from being read past the end.
    for (int i = 0; i + 2 < mesh.Vertex_Count(); i += 3) faces.push_back({vertex(i), vertex(i + 1), vertex(i + 2)});
    return faces;
}

} // namespace

TEST(CollisionGeometry, PairsOfShapesTouchOrNot) {
    // The cosine of 45 degrees. Axes (half, 0, -half) and (half, 0, half) have length 1, so they
    // turn a unit box about y until its edge reaches 1.414 along x. That is why it holds the point
    // at 1.35 and meets the box starting at 1.3, but not the one starting at 1.5.
    const float half = 0.70710678f;
    struct Case {
        const char* name;
        // Many pairs lie close to the limit, where a rough test goes wrong. A unit ball at (1.8,
        // 1.8, 0) is 1.13 from the box edge at (1, 1), at 1.6 it is 0.85. The bounds of "ellipsoid
        // near ball" overlap though the shapes do not. Both points tried on the sheared box lie
        // within its bounds, but (-1.5, 0.9, 0) needs -2.4 of the first axis, and (1.5, 0.9, 0)
        // just 0.6.
        Collision_Shape first, second;
        // Bare contact counts as touching, as in "point on ball" and "boxes on one face". Faces
        // that enclose a shape touch it even when no face is crossed, while an empty list of faces
        // touches nothing.
        bool touch;
    } cases[] = {
        {"same point", Point({1, 2, 3}), Point({1, 2, 3}), true},
        {"two points", Point({1, 2, 3}), Point({1, 2, 3.01f}), false},
        {"point in ball", Point({0.9f, 0, 0}), Ball({0, 0, 0}, 1, 1, 1), true},
        {"point on ball", Point({0, 1, 0}), Ball({0, 0, 0}, 1, 1, 1), true},
        {"point past ball", Point({0, 1.01f, 0}), Ball({0, 0, 0}, 1, 1, 1), false},
        {"point in long ellipsoid", Point({2.9f, 0, 0}), Ball({0, 0, 0}, 3, 1, 1), true},
        {"point beside ellipsoid", Point({2.5f, 0.9f, 0}), Ball({0, 0, 0}, 3, 1, 1), false},
        {"point in box corner", Point({0.99f, 0.99f, -0.99f}), Box({0, 0, 0}, 1, 1, 1), true},
        {"point out of box", Point({1.01f, 0, 0}), Box({0, 0, 0}, 1, 1, 1), false},
        {"point in turned box", Point({1.35f, 0, 0}),
         Solid(Form::Box, {0, 0, 0}, {half, 0, -half}, {0, 1, 0}, {half, 0, half}), true},
        {"balls overlapping", Ball({0, 0, 0}, 1, 1, 1), Ball({1.9f, 0, 0}, 1, 1, 1), true},
        {"balls apart", Ball({0, 0, 0}, 1, 1, 1), Ball({1.5f, 1.5f, 0}, 1, 1, 1), false},
        {"ellipsoids crossing", Ball({0, 0, 0}, 3, 1, 1), Ball({2.5f, 0, 2.5f}, 1, 1, 3), true},
        {"ellipsoids apart", Ball({0, 0, 0}, 3, 1, 1), Ball({0, 0, 2.5f}, 3, 1, 1.4f), false},
        {"ellipsoid and ball", Ball({0, 0, 0}, 3, 1, 1), Ball({3.9f, 0, 0}, 1, 1, 1), true},
        {"ellipsoid near ball", Ball({0, 0, 0}, 3, 1, 1), Ball({2.4f, 1.8f, 0}, 1, 1, 1), false},
        {"ball inside ellipsoid", Ball({0, 0, 0}, 3, 2, 2), Ball({0.5f, 0, 0}, 0.1f, 0.1f, 0.1f), true},
        {"ball at box edge", Ball({1.6f, 1.6f, 0}, 1, 1, 1), Box({0, 0, 0}, 1, 1, 1), true},
        {"ball off box corner", Ball({1.8f, 1.8f, 0}, 1, 1, 1), Box({0, 0, 0}, 1, 1, 1), false},
        {"ellipsoid reaching box", Ball({0, 3.5f, 0}, 1, 3, 1), Box({0, 0, 0}, 1, 1, 1), true},
        {"ellipsoid short of box", Ball({0, 4.5f, 0}, 1, 3, 1), Box({0, 0, 0}, 1, 1, 1), false},
        {"boxes apart", Box({0, 0, 0}, 1, 1, 1), Box({2.5f, 0, 0}, 1, 1, 1), false},
        {"boxes on one face", Box({0, 0, 0}, 1, 1, 1), Box({2, 0.5f, 0}, 1, 1, 1), true},
        {"turned box reaching", Solid(Form::Box, {0, 0, 0}, {half, 0, -half}, {0, 1, 0}, {half, 0, half}),
         Box({2.3f, 0, 0}, 1, 1, 1), true},
        {"turned box short", Solid(Form::Box, {0, 0, 0}, {half, 0, -half}, {0, 1, 0}, {half, 0, half}),
         Box({2.5f, 0, 0}, 1, 1, 1), false},
        // A box sheared by a scaled, turned father is a slanted block.
        {"sheared box missing", Solid(Form::Box, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}), Point({-1.5f, 0.9f, 0}),
         false},
        {"sheared box holding", Solid(Form::Box, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}), Point({1.5f, 0.9f, 0}),
         true},
        {"faces crossing ball", Faces(Cube_Faces({0, 0, 0}, 2)), Ball({1.5f, 0, 0}, 0.6f, 0.6f, 0.6f), true},
        {"faces around ball", Faces(Cube_Faces({0, 0, 0}, 2)), Ball({0, 0, 0}, 0.5f, 0.5f, 0.5f), true},
        {"faces away from box", Faces(Cube_Faces({0, 0, 0}, 2)), Box({2.2f, 0, 0}, 0.1f, 0.1f, 0.1f), false},
        {"faces crossing faces", Faces(Cube_Faces({0, 0, 0}, 1)), Faces(Cube_Faces({0.9f, 0.3f, 0.2f}, 1)), true},
        {"faces apart", Faces(Cube_Faces({0, 0, 0}, 1)), Faces(Cube_Faces({1.1f, 0.3f, 0.2f}, 1)), false},
        {"faces in faces", Faces(Cube_Faces({0, 0, 0}, 2)), Faces(Cube_Faces({0.2f, 0, 0}, 0.5f)), true},
        {"no faces", Faces({}), Ball({0, 0, 0}, 1, 1, 1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shapes_Touch(c.first, c.second), c.touch) << c.name;
        EXPECT_EQ(Shapes_Touch(c.second, c.first), c.touch) << c.name << " (the other way)";
    }
}

TEST(CollisionGeometry, TrianglesCrossingTouchingInOnePlaneOrApart) {
    // It lies in the plane z = 0 with its slanted edge on x + y = 2, which decides several cases.
    // The corner (0.8, 0.8) sums to 1.6 and is inside, (1.1, 1.1) sums to 2.2 and is outside.
    // "Edge through the face" meets the plane at (1, 0.25), inside; "beyond the slanted edge"
    // meets it from (1.2, 1.2) outwards, so crossing the plane alone is not enough.
    const Triangle_3D flat{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    struct Case {
        const char* name;
        Triangle_3D other;
        bool touch;
    } cases[] = {
        {"piercing", {{0.5f, 0.5f, -1}, {0.5f, 0.5f, 1}, {1, 0.2f, 1}}, true},
        {"above", {{0.5f, 0.5f, 0.1f}, {0.5f, 1.5f, 1}, {1, 0.2f, 1}}, false},
        {"corner on the face", {{0.5f, 0.5f, 0}, {0.5f, 1.5f, 1}, {1, 0.2f, 1}}, true},
        {"overlapping in the plane", {{0.8f, 0.8f, 0}, {3, 0.8f, 0}, {0.8f, 3, 0}}, true},
        {"beside in the plane", {{1.1f, 1.1f, 0}, {3, 1.1f, 0}, {1.1f, 3, 0}}, false},
        {"inside in the plane", {{0.2f, 0.2f, 0}, {0.5f, 0.2f, 0}, {0.2f, 0.5f, 0}}, true},
        {"edge through the face", {{1, -1, 0.5f}, {1, 1.5f, -0.5f}, {1, -1, -0.5f}}, true},
        {"beyond the slanted edge", {{1.2f, 1.2f, -1}, {1.2f, 1.2f, 1}, {3, 3, 0}}, false},
    };
    for (const Case& c : cases) {
        // The flat triangle is tried in both positions, since a test that treats its two arguments
        // differently could miss a contact one way round.
        EXPECT_EQ(Triangles_Touch(flat, c.other), c.touch) << c.name;
        EXPECT_EQ(Triangles_Touch(c.other, flat), c.touch) << c.name << " (the other way)";
    }
}

TEST(CollisionGeometry, APointIsInsideAClosedMeshByTheRaysItCrosses) {
    // The cube spans 0 to 2 on each axis. The second point lies 0.1 from two of its faces and the
    // third 0.1 outside one, so a small shift in the faces would change an answer.
    const std::vector<Triangle_3D> cube = Cube_Faces({1, 1, 1}, 2);
    EXPECT_TRUE(Point_Inside_Faces({1, 1, 1}, cube));
    EXPECT_TRUE(Point_Inside_Faces({0.1f, 1.9f, 0.5f}, cube));
    EXPECT_FALSE(Point_Inside_Faces({-0.1f, 1, 1}, cube));
    EXPECT_FALSE(Point_Inside_Faces({1, 1, 2.5f}, cube));
}
