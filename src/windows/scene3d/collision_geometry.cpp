#include "windows/scene3d/collision_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kestrilon {
namespace {

// Computed in double precision: the shapes come from single-precision
// coordinates, and the tests must not add their own rounding to them.
struct D3 {
    double X = 0, Y = 0, Z = 0;
};
D3 operator+(D3 a, D3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
D3 operator-(D3 a, D3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
D3 operator*(D3 a, double s) { return {a.X * s, a.Y * s, a.Z * s}; }
double Dot(D3 a, D3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
D3 Cross(D3 a, D3 b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }
double Length(D3 a) { return std::sqrt(Dot(a, a)); }
D3 From(Vec3 v) { return {v.X, v.Y, v.Z}; }
double Part(D3 v, int i) { return i == 0 ? v.X : i == 1 ? v.Y : v.Z; }

// Distances below this (scene units, or the unit ball's radius in the
// scaled space of a ball) count as touching.
constexpr double Tolerance = 1e-5;

// A 3x3 matrix by its columns.
struct M3 {
    std::array<D3, 3> C;
};
D3 operator*(const M3& m, D3 v) { return m.C[0] * v.X + m.C[1] * v.Y + m.C[2] * v.Z; }
M3 operator*(const M3& a, const M3& b) { return {{a * b.C[0], a * b.C[1], a * b.C[2]}}; }

// False when the matrix is singular (flat), compared with its size.
bool Inverse(const M3& m, M3& inverse) {
    const D3 r0 = Cross(m.C[1], m.C[2]), r1 = Cross(m.C[2], m.C[0]), r2 = Cross(m.C[0], m.C[1]);
    const double det = Dot(m.C[0], r0);
    const double size = Length(m.C[0]) * Length(m.C[1]) * Length(m.C[2]);
    if (!(std::fabs(det) > 1e-12 * size) || !std::isfinite(det)) return false;
    // The rows of the inverse are the cross products over the determinant.
    const D3 rows[3] = {r0 * (1 / det), r1 * (1 / det), r2 * (1 / det)};
    for (int c = 0; c < 3; ++c) inverse.C[static_cast<std::size_t>(c)] = {Part(rows[0], c), Part(rows[1], c), Part(rows[2], c)};
    return true;
}

M3 Transposed(const M3& m) {
    M3 t;
    for (int c = 0; c < 3; ++c) t.C[static_cast<std::size_t>(c)] = {Part(m.C[0], c), Part(m.C[1], c), Part(m.C[2], c)};
    return t;
}

struct Tri {
    D3 A, B, C;
};

struct Solid {
    Collision_Shape::Form Shape_Form;
    D3 Centre;
    M3 Axes;
};

// The closest point of a triangle to p (by the regions of its corners and
// edges, as in Ericson's Real-Time Collision Detection).
D3 Closest_On_Triangle(D3 p, const Tri& t) {
    const D3 ab = t.B - t.A, ac = t.C - t.A, ap = p - t.A;
    const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return t.A;
    const D3 bp = p - t.B;
    const double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return t.B;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return t.A + ab * (d1 / (d1 - d3));
    const D3 cp = p - t.C;
    const double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return t.C;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return t.A + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return t.B + (t.C - t.B) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const double sum = va + vb + vc;
    if (!(std::fabs(sum) > 0)) return t.A; // a triangle with no area
    return t.A + ab * (vb / sum) + ac * (vc / sum);
}

double Distance_To_Triangle(D3 p, const Tri& t) { return Length(p - Closest_On_Triangle(p, t)); }

std::array<Tri, 12> Box_Faces(const Solid& box) {
    std::array<Tri, 12> faces;
    std::size_t next = 0;
    for (std::size_t i = 0; i < 3; ++i)
        for (double side : {-1.0, 1.0}) {
            const D3 middle = box.Centre + box.Axes.C[i] * side;
            const D3 j = box.Axes.C[(i + 1) % 3], k = box.Axes.C[(i + 2) % 3];
            const D3 a = middle - j - k, b = middle + j - k, c = middle + j + k, d = middle - j + k;
            faces[next++] = {a, b, c};
            faces[next++] = {a, c, d};
        }
    return faces;
}

double Distance_To_Box(D3 p, const Solid& box) {
    M3 inverse;
    if (Inverse(box.Axes, inverse)) {
        const D3 u = inverse * (p - box.Centre);
        if (std::fabs(u.X) <= 1 && std::fabs(u.Y) <= 1 && std::fabs(u.Z) <= 1) return 0;
    }
    double nearest = INFINITY;
    for (const Tri& face : Box_Faces(box)) nearest = std::min(nearest, Distance_To_Triangle(p, face));
    return nearest;
}

// The space in which a ball is the unit ball at the origin.
struct Ball_Space {
    D3 Centre;
    M3 To_Unit;
    D3 Point(D3 p) const { return To_Unit * (p - Centre); }
};

// Whether the ball (in its own unit space) reaches the ellipsoid c + H u.
bool Unit_Ball_Reaches_Ellipsoid(D3 centre, const M3& axes) {
    M3 inverse;
    if (!Inverse(axes, inverse)) return Length(centre) <= 1 + Tolerance;
    // The origin inside the ellipsoid.
    if (Length(inverse * (centre * -1.0)) <= 1) return true;
    // Otherwise the nearest point of the ellipsoid to the origin: minimise
    // |c + H u| over |u| <= 1; on the boundary u = -(A + l I)^-1 b with
    // A = H^T H and b = H^T c, where |u| falls as l grows (l found by halving).
    const M3 transposed = Transposed(axes);
    const M3 a = transposed * axes;
    const D3 b = transposed * centre;
    const auto u_of = [&](double l) {
        M3 shifted = a;
        shifted.C[0].X += l;
        shifted.C[1].Y += l;
        shifted.C[2].Z += l;
        M3 solve;
        if (!Inverse(shifted, solve)) return D3{};
        return solve * b * -1.0;
    };
    double low = 0, high = Length(b) + 1;
    for (int i = 0; i < 200 && high - low > 1e-15 * high; ++i) {
        const double middle = (low + high) / 2;
        if (Length(u_of(middle)) > 1) low = middle;
        else high = middle;
    }
    D3 u = u_of(high);
    const double length = Length(u);
    if (length > 0) u = u * (1 / length);
    return Length(centre + axes * u) <= 1 + Tolerance;
}

// The ball taken as its centre when it is flat (it has no unit space).
bool Ball_Space_Of(const Solid& ball, Ball_Space& space) {
    space.Centre = ball.Centre;
    return Inverse(ball.Axes, space.To_Unit);
}

bool Point_Touches(D3 p, const Solid& other) {
    switch (other.Shape_Form) {
    case Collision_Shape::Form::Point: return Length(p - other.Centre) <= Tolerance;
    case Collision_Shape::Form::Ball: {
        Ball_Space space;
        if (!Ball_Space_Of(other, space)) return Length(p - other.Centre) <= Tolerance;
        return Length(space.Point(p)) <= 1 + Tolerance;
    }
    default: return Distance_To_Box(p, other) <= Tolerance;
    }
}

// The separating-axis test: projections of two convex shapes on an axis.
struct Interval {
    double Low, High;
};

Interval Project(const Solid& box, D3 axis) {
    const double middle = Dot(box.Centre, axis);
    double reach = 0;
    for (const D3& half : box.Axes.C) reach += std::fabs(Dot(half, axis));
    return {middle - reach, middle + reach};
}

Interval Project(const Tri& t, D3 axis) {
    const double a = Dot(t.A, axis), b = Dot(t.B, axis), c = Dot(t.C, axis);
    return {std::min({a, b, c}), std::max({a, b, c})};
}

// True when the axis (left out when it has no length) separates the two.
template <class First, class Second>
bool Separates(D3 axis, double scale, const First& first, const Second& second) {
    const double length = Length(axis);
    if (!(length > 1e-9 * scale)) return false;
    axis = axis * (1 / length);
    const Interval a = Project(first, axis), b = Project(second, axis);
    return a.High < b.Low - Tolerance || b.High < a.Low - Tolerance;
}

std::array<D3, 3> Edges(const Tri& t) { return {t.B - t.A, t.C - t.B, t.A - t.C}; }
std::array<D3, 3> Face_Normals(const Solid& box) {
    return {Cross(box.Axes.C[1], box.Axes.C[2]), Cross(box.Axes.C[2], box.Axes.C[0]), Cross(box.Axes.C[0], box.Axes.C[1])};
}
double Size_Of(const std::array<D3, 3>& vectors) {
    double size = 0;
    for (const D3& v : vectors) size = std::max(size, Length(v));
    return size;
}

bool Boxes_Touch(const Solid& first, const Solid& second) {
    const double scale = std::max(Size_Of(first.Axes.C), Size_Of(second.Axes.C));
    const double squared = scale * scale;
    for (const D3& normal : Face_Normals(first))
        if (Separates(normal, squared, first, second)) return false;
    for (const D3& normal : Face_Normals(second))
        if (Separates(normal, squared, first, second)) return false;
    for (const D3& e : first.Axes.C)
        for (const D3& f : second.Axes.C)
            if (Separates(Cross(e, f), squared, first, second)) return false;
    return true;
}

bool Box_Touches_Triangle(const Solid& box, const Tri& t) {
    const std::array<D3, 3> edges = Edges(t);
    const double scale = std::max(Size_Of(box.Axes.C), Size_Of(edges));
    const double squared = scale * scale;
    for (const D3& normal : Face_Normals(box))
        if (Separates(normal, squared, box, t)) return false;
    if (Separates(Cross(edges[0], edges[1]), squared, box, t)) return false;
    for (const D3& e : box.Axes.C)
        for (const D3& f : edges)
            if (Separates(Cross(e, f), squared, box, t)) return false;
    return true;
}

bool Tris_Touch(const Tri& first, const Tri& second) {
    const std::array<D3, 3> e = Edges(first), f = Edges(second);
    const double scale = std::max(Size_Of(e), Size_Of(f));
    const double squared = scale * scale;
    const D3 n = Cross(e[0], e[1]), m = Cross(f[0], f[1]);
    if (Separates(n, squared, first, second) || Separates(m, squared, first, second)) return false;
    for (const D3& a : e)
        for (const D3& b : f)
            if (Separates(Cross(a, b), squared, first, second)) return false;
    // In-plane axes, for triangles that lie in one plane.
    for (const D3& a : e)
        if (Separates(Cross(n, a), squared * scale, first, second)) return false;
    for (const D3& b : f)
        if (Separates(Cross(m, b), squared * scale, first, second)) return false;
    return true;
}

bool Solid_Touches_Triangle(const Solid& solid, const Tri& t) {
    switch (solid.Shape_Form) {
    case Collision_Shape::Form::Point: return Distance_To_Triangle(solid.Centre, t) <= Tolerance;
    case Collision_Shape::Form::Ball: {
        Ball_Space space;
        if (!Ball_Space_Of(solid, space)) return Distance_To_Triangle(solid.Centre, t) <= Tolerance;
        const Tri unit{space.Point(t.A), space.Point(t.B), space.Point(t.C)};
        return Distance_To_Triangle({}, unit) <= 1 + Tolerance;
    }
    default: return Box_Touches_Triangle(solid, t);
    }
}

// Point < ball < box: the pair is put in this order before it is tested.
bool Solids_Touch(const Solid& first, const Solid& second) {
    using Form = Collision_Shape::Form;
    if (first.Shape_Form == Form::Point) return Point_Touches(first.Centre, second);
    if (first.Shape_Form == Form::Ball) {
        Ball_Space space;
        if (!Ball_Space_Of(first, space)) return Point_Touches(first.Centre, second);
        if (second.Shape_Form == Form::Ball) return Unit_Ball_Reaches_Ellipsoid(space.Point(second.Centre), space.To_Unit * second.Axes);
        const Solid box{Form::Box, space.Point(second.Centre), space.To_Unit * second.Axes};
        return Distance_To_Box({}, box) <= 1 + Tolerance;
    }
    return Boxes_Touch(first, second);
}

// Axis-aligned bounds, for the quick rejections before the exact tests.
struct Bounds {
    D3 Low{INFINITY, INFINITY, INFINITY}, High{-INFINITY, -INFINITY, -INFINITY};
    void Add(D3 p) {
        Low = {std::min(Low.X, p.X), std::min(Low.Y, p.Y), std::min(Low.Z, p.Z)};
        High = {std::max(High.X, p.X), std::max(High.Y, p.Y), std::max(High.Z, p.Z)};
    }
    bool Meets(const Bounds& other) const {
        return Low.X <= other.High.X + Tolerance && other.Low.X <= High.X + Tolerance && Low.Y <= other.High.Y + Tolerance &&
               other.Low.Y <= High.Y + Tolerance && Low.Z <= other.High.Z + Tolerance && other.Low.Z <= High.Z + Tolerance;
    }
    bool Holds(D3 p) const {
        return p.X >= Low.X && p.X <= High.X && p.Y >= Low.Y && p.Y <= High.Y && p.Z >= Low.Z && p.Z <= High.Z;
    }
};

Bounds Bounds_Of(const Tri& t) {
    Bounds b;
    b.Add(t.A);
    b.Add(t.B);
    b.Add(t.C);
    return b;
}

// A ball lies within the box of the same axes.
Bounds Bounds_Of(const Solid& solid) {
    D3 reach;
    if (solid.Shape_Form != Collision_Shape::Form::Point)
        for (const D3& half : solid.Axes.C) reach = reach + D3{std::fabs(half.X), std::fabs(half.Y), std::fabs(half.Z)};
    Bounds b;
    b.Add(solid.Centre - reach);
    b.Add(solid.Centre + reach);
    return b;
}

struct Face_Set {
    std::vector<Tri> Faces;
    std::vector<Bounds> Face_Bounds;
    Bounds All;
};

Face_Set Face_Set_Of(std::span<const Triangle_3D> faces) {
    Face_Set set;
    for (const Triangle_3D& f : faces) {
        set.Faces.push_back({From(f.A), From(f.B), From(f.C)});
        set.Face_Bounds.push_back(Bounds_Of(set.Faces.back()));
        set.All.Add(set.Faces.back().A);
        set.All.Add(set.Faces.back().B);
        set.All.Add(set.Faces.back().C);
    }
    return set;
}

// A ray crosses a closed surface an odd number of times from inside. Its
// direction is one no mesh of ours lines up with, so that it rarely grazes
// an edge.
bool Inside(D3 p, const Face_Set& set) {
    if (set.Faces.empty() || !set.All.Holds(p)) return false;
    const D3 ray{0.5371, 0.6133, 0.5791};
    int crossings = 0;
    for (const Tri& t : set.Faces) {
        // Moeller and Trumbore's ray and triangle intersection.
        const D3 e1 = t.B - t.A, e2 = t.C - t.A;
        const D3 h = Cross(ray, e2);
        const double det = Dot(e1, h);
        if (std::fabs(det) < 1e-15) continue;
        const D3 s = p - t.A;
        const double u = Dot(s, h) / det;
        if (u < 0 || u > 1) continue;
        const D3 q = Cross(s, e1);
        const double v = Dot(ray, q) / det;
        if (v < 0 || u + v > 1) continue;
        if (Dot(e2, q) / det > 0) crossings += 1;
    }
    return crossings % 2 == 1;
}

bool Solid_Touches_Faces(const Solid& solid, const Face_Set& set) {
    const Bounds around = Bounds_Of(solid);
    if (set.Faces.empty() || !around.Meets(set.All)) return false;
    for (std::size_t i = 0; i < set.Faces.size(); ++i)
        if (set.Face_Bounds[i].Meets(around) && Solid_Touches_Triangle(solid, set.Faces[i])) return true;
    return Inside(solid.Centre, set);
}

bool Face_Sets_Touch(const Face_Set& first, const Face_Set& second) {
    if (first.Faces.empty() || second.Faces.empty() || !first.All.Meets(second.All)) return false;
    // Only the faces within reach of the other mesh are paired.
    std::vector<std::size_t> near_first, near_second;
    for (std::size_t i = 0; i < first.Faces.size(); ++i)
        if (first.Face_Bounds[i].Meets(second.All)) near_first.push_back(i);
    for (std::size_t j = 0; j < second.Faces.size(); ++j)
        if (second.Face_Bounds[j].Meets(first.All)) near_second.push_back(j);
    for (std::size_t i : near_first)
        for (std::size_t j : near_second)
            if (first.Face_Bounds[i].Meets(second.Face_Bounds[j]) && Tris_Touch(first.Faces[i], second.Faces[j])) return true;
    // No faces cross: one mesh may still hold the other.
    return Inside(first.Faces.front().A, second) || Inside(second.Faces.front().A, first);
}

Solid Solid_Of(const Collision_Shape& shape) {
    return {shape.Shape_Form, From(shape.Centre), {{From(shape.Axes[0]), From(shape.Axes[1]), From(shape.Axes[2])}}};
}

} // namespace

bool Triangles_Touch(const Triangle_3D& first, const Triangle_3D& second) {
    return Tris_Touch({From(first.A), From(first.B), From(first.C)}, {From(second.A), From(second.B), From(second.C)});
}

bool Point_Inside_Faces(Vec3 point, std::span<const Triangle_3D> faces) { return Inside(From(point), Face_Set_Of(faces)); }

bool Shapes_Touch(const Collision_Shape& first, const Collision_Shape& second) {
    using Form = Collision_Shape::Form;
    const bool first_faces = first.Shape_Form == Form::Faces, second_faces = second.Shape_Form == Form::Faces;
    if (first_faces && second_faces) return Face_Sets_Touch(Face_Set_Of(first.Faces), Face_Set_Of(second.Faces));
    if (first_faces) return Solid_Touches_Faces(Solid_Of(second), Face_Set_Of(first.Faces));
    if (second_faces) return Solid_Touches_Faces(Solid_Of(first), Face_Set_Of(second.Faces));
    const Solid a = Solid_Of(first), b = Solid_Of(second);
    return a.Shape_Form <= b.Shape_Form ? Solids_Touch(a, b) : Solids_Touch(b, a);
}

} // namespace kestrilon
