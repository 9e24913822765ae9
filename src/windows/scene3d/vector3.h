#pragma once
// Small vector and matrix arithmetic for the scene model: single-precision
// coordinates as the scene stores them, column-major 4x4 matrices as OpenGL
// takes them.
#include <array>
#include <cmath>

namespace kestrilon {

struct Vec3 {
    float X = 0, Y = 0, Z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.X * s, a.Y * s, a.Z * s}; }
inline float Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
// The unit vector of a; a itself when it has no length (or is not finite).
inline Vec3 Normalized(Vec3 a) {
    const float length = Length(a);
    if (!(length > 0) || !std::isfinite(length)) return a;
    return a * (1.0f / length);
}

// v turned by angle degrees about the unit axis, counter-clockwise when the
// axis points at the viewer (right-hand rule).
Vec3 Rotated(Vec3 v, Vec3 axis, float degrees);

// Column-major: element (row r, column c) is M[c * 4 + r].
struct Mat4 {
    std::array<float, 16> M{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

Mat4 operator*(const Mat4& a, const Mat4& b);
Vec3 Transform_Point(const Mat4& m, Vec3 p);
Vec3 Transform_Vector(const Mat4& m, Vec3 v);
// The inverse of an affine matrix; the identity when it has none.
Mat4 Affine_Inverse(const Mat4& m);

// Converts an evaluated number to the scene's single precision: beyond
// the float range it becomes an infinity rather than undefined behaviour.
float To_Single(double value);

} // namespace kestrilon
