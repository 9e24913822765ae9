/*
 * Holds the arithmetic too long to sit inline: turning a vector, multiplying and applying
 * matrices, inverting affine ones and narrowing a double. The functions share no state.
 * Affine_Inverse works in double and runs Transform_Vector on its own half-built result to get the
 * translation.
 */
#include "windows/scene3d/vector3.h"

#include <limits>

namespace kestrilon {

Vec3 Rotated(Vec3 v, Vec3 axis, float degrees) {
    // Rodrigues' rotation formula.
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    // Turning (1, 0, 0) by 90 degrees about (0, 0, 1) gives c near 0 and s = 1, so only the cross
    // product stays: (0, 1, 0).
    return v * c + Cross(axis, v) * s + axis * (Dot(axis, v) * (1 - c));
}

// The product applies b first, then a.
Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 result;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.M[static_cast<std::size_t>(k * 4 + r)] * b.M[static_cast<std::size_t>(c * 4 + k)];
            result.M[static_cast<std::size_t>(c * 4 + r)] = sum;
        }
    return result;
}

Vec3 Transform_Point(const Mat4& m, Vec3 p) {
    const auto& e = m.M;
    // The bottom row is not read and nothing is divided by w, so the result holds for affine
    // matrices only.
    return {e[0] * p.X + e[4] * p.Y + e[8] * p.Z + e[12], e[1] * p.X + e[5] * p.Y + e[9] * p.Z + e[13],
            e[2] * p.X + e[6] * p.Y + e[10] * p.Z + e[14]};
}

Vec3 Transform_Vector(const Mat4& m, Vec3 v) {
    const auto& e = m.M;
    return {e[0] * v.X + e[4] * v.Y + e[8] * v.Z, e[1] * v.X + e[5] * v.Y + e[9] * v.Z,
            e[2] * v.X + e[6] * v.Y + e[10] * v.Z};
}

Mat4 Affine_Inverse(const Mat4& m) {
    const auto& e = m.M;
    // The 3x3 part by its adjugate, then the translation.
    const double a = e[0], b = e[4], c = e[8], d = e[1], f = e[5], g = e[9], h = e[2], i = e[6], j = e[10];
    const double det = a * (f * j - g * i) - b * (d * j - g * h) + c * (d * i - f * h);
    Mat4 result;
    // The negated comparison also catches a NaN determinant. A uniform scale of 1e-11 has a
    // determinant near 1e-33 and returns the identity.
    if (!(std::fabs(det) > 1e-30) || !std::isfinite(det)) return result;
    const double inv[9] = {(f * j - g * i) / det, (c * i - b * j) / det, (b * g - c * f) / det,
                           (g * h - d * j) / det, (a * j - c * h) / det, (c * d - a * g) / det,
                           (d * i - f * h) / det, (b * h - a * i) / det, (a * f - b * d) / det};
    auto& r = result.M;
    // inv is row-major here.
    r[0] = static_cast<float>(inv[0]); r[4] = static_cast<float>(inv[1]); r[8] = static_cast<float>(inv[2]);
    r[1] = static_cast<float>(inv[3]); r[5] = static_cast<float>(inv[4]); r[9] = static_cast<float>(inv[5]);
    r[2] = static_cast<float>(inv[6]); r[6] = static_cast<float>(inv[7]); r[10] = static_cast<float>(inv[8]);
    const Vec3 t{e[12], e[13], e[14]};
    // The inverse translation is the old one put through the inverted 3x3 part and negated: scale
    // 2 with translation 6 becomes scale 0.5 with translation -3.
    const Vec3 moved = Transform_Vector(result, t);
    r[12] = -moved.X;
    r[13] = -moved.Y;
    r[14] = -moved.Z;
    return result;
}

float To_Single(double value) {
    constexpr double highest = std::numeric_limits<float>::max();
    if (value > highest) return std::numeric_limits<float>::infinity();
    if (value < -highest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value); // NaN stays NaN
}

} // namespace kestrilon
