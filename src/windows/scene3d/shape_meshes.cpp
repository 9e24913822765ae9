/*
 * Builds the triangles of the basic 3D shapes as flat lists: three floats per vertex for position,
 * three for the normal, and three vertices per triangle with no shared indices. Small helpers add
 * quads, discs, surfaces of revolution and swept tubes to a Mesh, and the public functions combine
 * them into whole shapes. The cube and the plane set texture coordinates as they are built; the
 * other shapes leave them empty, and Ensure_Tex_Coords can fill them in afterwards from the
 * finished positions.
 */
#include "windows/scene3d/shape_meshes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrilon {
namespace {

constexpr float Pi = 3.14159265358979f;

// The minus sign makes growing angles run from +x towards -z, which is counter-clockwise seen from
// above. The winding in Add_Revolution and Add_Disc relies on it.
Vec3 On_Circle(float angle, float radius, float y) { return {radius * std::cos(angle), y, -radius * std::sin(angle)}; }

// Two triangles of a quad a b c d (counter-clockwise seen from outside),
// with a normal per corner.
void Add_Quad(Mesh& mesh, Vec3 a, Vec3 na, Vec3 b, Vec3 nb, Vec3 c, Vec3 nc, Vec3 d, Vec3 nd) {
    // The quad is split along the diagonal a to c, and both triangles keep the turning direction
    // of a b c d. The two shared corners are stored twice because the mesh has no index list.
    mesh.Add(a, na);
    mesh.Add(b, nb);
    mesh.Add(c, nc);
    mesh.Add(a, na);
    mesh.Add(c, nc);
    mesh.Add(d, nd);
}

// A quad that holds the whole texture: a at (0, 0), c at (1, 1).
void Add_Textured_Quad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    mesh.Add(a, normal, 0, 0);
    mesh.Add(b, normal, 1, 0);
    mesh.Add(c, normal, 1, 1);
    mesh.Add(a, normal, 0, 0);
    mesh.Add(c, normal, 1, 1);
    mesh.Add(d, normal, 0, 1);
}

// A surface turned about the y axis: profile points (radius, height) from
// bottom to top, the outward normal of each point from its neighbours.
void Add_Revolution(Mesh& mesh, const std::vector<std::array<float, 2>>& profile, int segments) {
    const std::size_t count = profile.size();
    std::vector<std::array<float, 2>> normals(count);
    for (std::size_t i = 0; i < count; ++i) {
        // An end point has a neighbour on one side only, so it stands in for the missing one and
        // the slope comes from a single step.
        const auto& before = profile[i == 0 ? 0 : i - 1];
        const auto& after = profile[i + 1 == count ? i : i + 1];
        // The normal is the profile's direction turned a quarter outwards. For a cone going from
        // radius 1 to 0 over a height of 1, dr is -1 and dy is 1, which gives (0.707, 0.707): out
        // and up. A profile listed from top to bottom would turn its normals inwards.
        const float dr = after[0] - before[0], dy = after[1] - before[1];
        const float length = std::sqrt(dr * dr + dy * dy);
        // Neighbours that coincide give no direction, so the normal points straight out instead of
        // dividing by zero.
        normals[i] = length > 0 ? std::array<float, 2>{dy / length, -dr / length} : std::array<float, 2>{1, 0};
    }
    for (int s = 0; s < segments; ++s) {
        // Both angles are computed from whole step numbers instead of being summed up, so
        // neighbouring segments share the same edge. The last segment ends at 2 Pi and closes the
        // surface.
        const float a0 = 2 * Pi * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = 2 * Pi * static_cast<float>(s + 1) / static_cast<float>(segments);
        for (std::size_t i = 0; i + 1 < count; ++i) {
            const auto point = [&](float angle, std::size_t k) { return On_Circle(angle, profile[k][0], profile[k][1]); };
            const auto normal = [&](float angle, std::size_t k) {
                // Only the radial part of the normal turns with the angle; its height part is the
                // same all the way round.
                const Vec3 n = On_Circle(angle, normals[k][0], 0);
                return Vec3{n.X, normals[k][1], n.Z};
            };
            Add_Quad(mesh, point(a0, i), normal(a0, i), point(a1, i), normal(a1, i), point(a1, i + 1), normal(a1, i + 1),
                     point(a0, i + 1), normal(a0, i + 1));
        }
    }
}

// A closed disc at height y facing up or down.
void Add_Disc(Mesh& mesh, float radius, float y, bool facing_up, int slices) {
    // A cone's pointed end has radius 0 and needs no disc. Written this way, the test also turns
    // away a radius that is not a number.
    if (!(radius > 0)) return;
    const Vec3 normal{0, facing_up ? 1.0f : -1.0f, 0};
    for (int s = 0; s < slices; ++s) {
        const float a0 = 2 * Pi * static_cast<float>(s) / static_cast<float>(slices);
        const float a1 = 2 * Pi * static_cast<float>(s + 1) / static_cast<float>(slices);
        const Vec3 centre{0, y, 0}, p0 = On_Circle(a0, radius, y), p1 = On_Circle(a1, radius, y);
        mesh.Add(centre, normal);
        // The order of the two rim points is swapped for a disc facing down, so that it too is
        // counter-clockwise seen from its outer side.
        mesh.Add(facing_up ? p0 : p1, normal);
        mesh.Add(facing_up ? p1 : p0, normal);
    }
}

// Points of a cubic Bezier curve, count + 1 of them.
std::vector<std::array<float, 2>> Bezier_Profile(const std::array<std::array<float, 2>, 4>& p, int count) {
    std::vector<std::array<float, 2>> points;
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count), u = 1 - t;
        // The four weights add up to 1 for every t. At t = 0.5 they are 0.125, 0.375, 0.375 and
        // 0.125; at 0 and 1 only an end point counts, so the curve starts and ends exactly on p[0]
        // and p[3].
        const float b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        points.push_back({b0 * p[0][0] + b1 * p[1][0] + b2 * p[2][0] + b3 * p[3][0],
                          b0 * p[0][1] + b1 * p[1][1] + b2 * p[2][1] + b3 * p[3][1]});
    }
    return points;
}

// The same weights as in Bezier_Profile, applied to one point in space.
Vec3 Bezier_Point(const std::array<Vec3, 4>& p, float t) {
    const float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

// A tube along a cubic Bezier curve in the xy plane, its elliptic section
// (half-width in the curve's plane, half-depth along z) changing linearly.
void Add_Tube(Mesh& mesh, const std::array<Vec3, 4>& spine, float width_start, float width_end, float depth_start,
              float depth_end, int steps, int sides) {
    // All rings are worked out first, because each quad joins two neighbouring rings. The ends of
    // the tube are left open.
    std::vector<std::vector<Vec3>> rings, ring_normals;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const Vec3 centre = Bezier_Point(spine, t);
        // The direction of the curve is taken from two points close to t. At the ends the clamp
        // keeps both on the curve, so the difference is one-sided there.
        const Vec3 ahead = Bezier_Point(spine, std::min(1.0f, t + 0.01f)) - Bezier_Point(spine, std::max(0.0f, t - 0.01f));
        const Vec3 tangent = Normalized(ahead);
        const Vec3 side{0, 0, 1};
        const Vec3 across = Normalized(Cross(side, tangent)); // in the xy plane
        // For the teapot's spout, width 0.45 to 0.14 in 14 steps, ring 7 has t = 0.5 and a
        // half-width of 0.295.
        const float w = width_start + (width_end - width_start) * t, d = depth_start + (depth_end - depth_start) * t;
        std::vector<Vec3> ring, normals;
        // Each ring holds sides + 1 points, the last repeating the first, so the joining loop can
        // use k + 1 without wrapping round.
        for (int s = 0; s <= sides; ++s) {
            const float a = 2 * Pi * static_cast<float>(s) / static_cast<float>(sides);
            ring.push_back(centre + across * (w * std::cos(a)) + side * (d * std::sin(a)));
            // The normal of an ellipse is not the direction from its centre: dividing by the
            // half-widths tilts it towards the flatter side. Both half-widths must therefore be
            // above zero.
            normals.push_back(Normalized(across * (std::cos(a) / w) + side * (std::sin(a) / d)));
        }
        rings.push_back(ring);
        ring_normals.push_back(normals);
    }
    for (int i = 0; i < steps; ++i)
        for (int s = 0; s < sides; ++s) {
            const auto k = static_cast<std::size_t>(s), i0 = static_cast<std::size_t>(i);
            Add_Quad(mesh, rings[i0][k], ring_normals[i0][k], rings[i0 + 1][k], ring_normals[i0 + 1][k],
                     rings[i0 + 1][k + 1], ring_normals[i0 + 1][k + 1], rings[i0][k + 1], ring_normals[i0][k + 1]);
        }
}

} // namespace

// Leaves Tex_Coords alone. A mesh should be built wholly with this form or wholly with the one
// taking u and v, or its coordinates no longer line up with its vertices.
void Mesh::Add(Vec3 position, Vec3 normal) {
    Positions.insert(Positions.end(), {position.X, position.Y, position.Z});
    Normals.insert(Normals.end(), {normal.X, normal.Y, normal.Z});
}

void Mesh::Add(Vec3 position, Vec3 normal, float u, float v) {
    Add(position, normal);
    Tex_Coords.insert(Tex_Coords.end(), {u, v});
}

// One normal for all three corners gives a flat face. Its side follows from the order: (0,0,0),
// (1,0,0), (0,1,0) faces +z, and swapping two corners turns it round.
void Mesh::Add_Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    Add(a, normal);
    Add(b, normal);
    Add(c, normal);
}

// The corners are found on a cube from -1 to 1 and then stretched by the half sizes. For 2 by 4 by
// 6, the first corner of the +x face goes from (1, -1, 1) to (1, -2, 3). The normals need no
// correction, because each face stays square to its axis.
Mesh Cube_Mesh(float width, float height, float depth) {
    Mesh mesh;
    const float x = width / 2, y = height / 2, z = depth / 2;
    // Each face: its normal and two axes spanning it (counter-clockwise from outside).
    const std::array<std::array<Vec3, 3>, 6> faces{{
        {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
        {{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}},
    }};
    const auto scaled = [&](Vec3 v) { return Vec3{v.X * x, v.Y * y, v.Z * z}; };
    for (const auto& face : faces) {
        const Vec3 n = face[0], u = face[1], v = face[2];
        const Vec3 a = scaled(n - u - v), b = scaled(n + u - v), c = scaled(n + u + v), d = scaled(n - u + v);
        Add_Textured_Quad(mesh, a, b, c, d, n);
    }
    return mesh;
}

// The profile is a half circle from the south pole to the north pole. With radius 1 and 2 stacks
// it is (0, -1), (1, 0), (0, 1). At the poles one side of each quad shrinks to a point. Stacks
// must be at least 1, as it is a divisor.
Mesh Sphere_Mesh(float radius, int slices, int stacks) {
    std::vector<std::array<float, 2>> profile;
    for (int i = 0; i <= stacks; ++i) {
        const float a = -Pi / 2 + Pi * static_cast<float>(i) / static_cast<float>(stacks);
        profile.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    Mesh mesh;
    Add_Revolution(mesh, profile, slices);
    return mesh;
}

// Different radii give a cone or a truncated one. The discs have vertices of their own with
// straight up or down normals, so the rims stay sharp in the light while the wall is shaded
// smoothly.
Mesh Cylinder_Mesh(float height, float bottom_radius, float top_radius, int slices) {
    Mesh mesh;
    Add_Revolution(mesh, {{bottom_radius, -height / 2}, {top_radius, height / 2}}, slices);
    Add_Disc(mesh, bottom_radius, -height / 2, false, slices);
    Add_Disc(mesh, top_radius, height / 2, true, slices);
    return mesh;
}

// The ring lies in the xy plane with its hole along z. The major radius runs to the middle of the
// tube, the minor one is the tube's own: with 2 and 0.5, ring 0 reaches from x = 2.5 at side 0 to
// x = 1.5 halfway round.
Mesh Torus_Mesh(float major_radius, float minor_radius, int rings, int sides) {
    Mesh mesh;
    const auto point = [&](int ring, int side, Vec3& normal) {
        const float a = 2 * Pi * static_cast<float>(ring) / static_cast<float>(rings);
        const float b = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
        const Vec3 out{std::cos(a), std::sin(a), 0};
        // Already of length 1, since out and the z axis are unit vectors at right angles; the
        // position can therefore use it directly as the offset from the tube's middle.
        normal = out * std::cos(b) + Vec3{0, 0, std::sin(b)};
        return out * major_radius + normal * minor_radius;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) {
            Vec3 na, nb, nc, nd;
            const Vec3 a = point(r, s, na), b = point(r + 1, s, nb), c = point(r + 1, s + 1, nc), d = point(r, s + 1, nd);
            Add_Quad(mesh, a, na, b, nb, c, nc, d, nd);
        }
    return mesh;
}

// The faces lie across the directions of an icosahedron's vertices; each
// takes the five corners nearest its direction.
Mesh Dodecahedron_Mesh() {
    const float phi = (1 + std::sqrt(5.0f)) / 2, inv = 1 / phi;
    // Twenty corners: eight of a cube and twelve more made from phi and its inverse. All lie at
    // the distance sqrt(3) from the centre, which is why the scale below brings them to 1.
    std::vector<Vec3> corners;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f}) corners.push_back({x, y, z});
    for (float a : {-1.0f, 1.0f})
        for (float b : {-1.0f, 1.0f}) {
            corners.push_back({0, a * inv, b * phi});
            corners.push_back({a * inv, b * phi, 0});
            corners.push_back({a * phi, 0, b * inv});
        }
    std::vector<Vec3> face_directions;
    for (float a : {-1.0f, 1.0f})
        for (float b : {-1.0f, 1.0f}) {
            face_directions.push_back(Normalized({0, a, b * phi}));
            face_directions.push_back(Normalized({a, b * phi, 0}));
            face_directions.push_back(Normalized({a * phi, 0, b}));
        }
    const float scale = 1 / std::sqrt(3.0f);
    Mesh mesh;
    for (const Vec3& d : face_directions) {
        std::vector<Vec3> face = corners;
        std::partial_sort(face.begin(), face.begin() + 5, face.end(),
                          [&](Vec3 p, Vec3 q) { return Dot(p, d) > Dot(q, d); });
        face.resize(5);
        Vec3 centre{0, 0, 0};
        for (const Vec3& p : face) centre = centre + p * 0.2f;
        const Vec3 u = Normalized(face[0] - centre), v = Cross(d, u);
        std::sort(face.begin(), face.end(), [&](Vec3 p, Vec3 q) {
            return std::atan2(Dot(p - centre, v), Dot(p - centre, u)) < std::atan2(Dot(q - centre, v), Dot(q - centre, u));
        });
        for (int i = 1; i + 1 < 5; ++i) {
            mesh.Add(face[0] * scale, d);
            mesh.Add(face[static_cast<std::size_t>(i)] * scale, d);
            mesh.Add(face[static_cast<std::size_t>(i + 1)] * scale, d);
        }
    }
    return mesh;
}

// The body, lid and knob are turned from the classic teapot's profile
// curves (radius, height); the spout and the handle are tubes swept along
// curves. Then the whole is brought to about one unit high.
Mesh Teapot_Mesh() {
    using Curve = std::array<std::array<float, 2>, 4>;
    // Each curve begins where the one before it ends, except lid_edge, which starts at radius 1.3
    // inside the rim's 1.4. All run from the axis or the outside towards the top, as
    // Add_Revolution needs for outward normals.
    const Curve bottom{{{0, 0}, {1.425f, 0}, {1.5f, 0.075f}, {1.5f, 0.15f}}};
    const Curve lower_body{{{1.5f, 0.15f}, {1.5f, 0.225f}, {2.0f, 0.45f}, {2.0f, 0.9f}}};
    const Curve upper_body{{{2.0f, 0.9f}, {2.0f, 1.35f}, {1.75f, 1.875f}, {1.5f, 2.4f}}};
    const Curve rim{{{1.5f, 2.4f}, {1.4375f, 2.53125f}, {1.3375f, 2.53125f}, {1.4f, 2.4f}}};
    const Curve lid_edge{{{1.3f, 2.4f}, {1.3f, 2.55f}, {0.4f, 2.55f}, {0.2f, 2.7f}}};
    const Curve knob{{{0.2f, 2.7f}, {0, 2.85f}, {0.8f, 3.15f}, {0, 3.15f}}};
    Mesh mesh;
    // Every curve becomes 8 bands of 32 quads. They are turned one by one, so normals at a joint
    // come from the curve's own points only.
    for (const Curve* curve : {&bottom, &lower_body, &upper_body, &rim, &lid_edge, &knob})
        Add_Revolution(mesh, Bezier_Profile(*curve, 8), 32);
    Add_Tube(mesh, {{{1.6f, 1.0f, 0}, {2.6f, 1.0f, 0}, {2.3f, 2.1f, 0}, {3.2f, 2.45f, 0}}}, 0.45f, 0.14f, 0.55f, 0.18f, 14,
             16);
    Add_Tube(mesh, {{{-1.5f, 2.1f, 0}, {-3.3f, 2.45f, 0}, {-3.2f, 0.6f, 0}, {-1.9f, 0.75f, 0}}}, 0.12f, 0.12f, 0.3f,
             0.3f, 16, 12);
    // The knob's top at 3.15 is the highest point and the bottom lies at 0, so heights end up from
    // -0.5 to 0.5. The normals stay as they are, because an equal scale on all axes and a shift do
    // not change directions.
    const float scale = 1 / 3.15f;
    for (std::size_t i = 0; i < mesh.Positions.size(); i += 3) {
        mesh.Positions[i] *= scale;
        mesh.Positions[i + 1] = mesh.Positions[i + 1] * scale - 0.5f;
        mesh.Positions[i + 2] *= scale;
    }
    return mesh;
}

// Each tile carries the whole texture, so the tile counts say how often the picture repeats. The
// plane faces +z and is centred: a width of 4 with 2 tiles gives columns from -2 to 0 and from 0
// to 2.
Mesh Plane_Mesh(float width, float height, int x_tiles, int y_tiles) {
    Mesh mesh;
    // A count of zero or less still gives one tile, and 64 per direction caps the mesh at 4096
    // quads.
    const int columns = std::clamp(x_tiles, 1, 64), rows = std::clamp(y_tiles, 1, 64);
    const Vec3 n{0, 0, 1};
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const float x0 = -width / 2 + width * static_cast<float>(i) / static_cast<float>(columns);
            const float x1 = -width / 2 + width * static_cast<float>(i + 1) / static_cast<float>(columns);
            const float y0 = -height / 2 + height * static_cast<float>(j) / static_cast<float>(rows);
            const float y1 = -height / 2 + height * static_cast<float>(j + 1) / static_cast<float>(rows);
            Add_Textured_Quad(mesh, {x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, n);
        }
    return mesh;
}

// Lays the texture flat over the shape along z: x and y within the bounding box become u and v.
// With x from -1 to 1, a vertex at 0.5 gets u = 0.75. Front and back thus show the same picture,
// mirrored when seen from behind.
void Ensure_Tex_Coords(Mesh& mesh) {
    const std::size_t count = mesh.Positions.size() / 3;
    // A complete set, such as the cube's, is kept, and an empty mesh also returns here. An
    // incomplete set is replaced as a whole.
    if (mesh.Tex_Coords.size() == count * 2) return;
    float low[2] = {0, 0}, high[2] = {0, 0};
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t axis = 0; axis < 2; ++axis) {
            const float value = mesh.Positions[i * 3 + axis];
            // The first vertex sets both limits, so a shape that lies wholly away from zero does
            // not get zero into its box.
            if (i == 0 || value < low[axis]) low[axis] = value;
            if (i == 0 || value > high[axis]) high[axis] = value;
        }
    mesh.Tex_Coords.assign(count * 2, 0.0f);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t axis = 0; axis < 2; ++axis) {
            const float extent = high[axis] - low[axis];
            // A shape with no extent along an axis keeps the coordinate 0 there, which avoids a
            // division by zero.
            if (extent > 0) mesh.Tex_Coords[i * 2 + axis] = (mesh.Positions[i * 3 + axis] - low[axis]) / extent;
        }
}

} // namespace kestrilon
