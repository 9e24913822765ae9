#pragma once
// Intersection tests between collision shapes placed in the scene: a point,
// a ball (a sphere or an ellipsoid: the image of the unit ball), a box (the
// image of the cube [-1, 1]^3, so possibly sheared by a scaled father) and a
// set of triangles (the faces of a mesh, whose inside counts when the mesh
// is closed). Shapes that only touch collide; every test gives the same
// answer whichever shape comes first, up to rounding.
#include <span>
#include <vector>

#include "windows/scene3d/vector3.h"

namespace kestrilon {

struct Triangle_3D {
    Vec3 A, B, C;
};

struct Collision_Shape {
    enum class Form { Point, Ball, Box, Faces };
    Form Shape_Form = Form::Point;
    Vec3 Centre;                       // point, ball, box
    Vec3 Axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; // half axes of a ball or box
    std::vector<Triangle_3D> Faces;    // faces
};

bool Shapes_Touch(const Collision_Shape& first, const Collision_Shape& second);

// The pieces, exposed for their own tests.
bool Triangles_Touch(const Triangle_3D& first, const Triangle_3D& second);
// Whether the point is inside the closed surface the triangles make (an odd
// number of them crossed by a ray from it).
bool Point_Inside_Faces(Vec3 point, std::span<const Triangle_3D> faces);

} // namespace kestrilon
