/*
 * Unrolls an indexed model into plain triangles for one pose, blending each corner between two
 * frames and keeping texture coordinates only while they still match the corners.
 */
#include "windows/scene3d/model_pose.h"

#include <algorithm>

namespace kestrilon {

Mesh Mesh_Of_Pose(const Model_Mesh& model, const Actor_Pose& pose) {
    Mesh mesh;
    if (model.Frames.empty()) return mesh;
    const int last = static_cast<int>(model.Frames.size()) - 1;
    const Model_Frame& from = model.Frames[static_cast<std::size_t>(std::clamp(pose.From, 0, last))];
    const Model_Frame& to = model.Frames[static_cast<std::size_t>(std::clamp(pose.To, 0, last))];
    const auto t = static_cast<float>(std::clamp(pose.Blend, 0.0, 1.0));
    // The shortest of the four lists bounds the corner index, so frames of unequal length are not
    // read past their end.
    const std::size_t count =
        std::min({from.Vertices.size(), to.Vertices.size(), from.Normals.size(), to.Normals.size()});
    mesh.Positions.reserve(model.Corners.size() * 3);
    mesh.Normals.reserve(model.Corners.size() * 3);
    for (std::uint32_t corner : model.Corners) {
        if (corner >= count) continue;
        const Vec3 p = from.Vertices[corner] + (to.Vertices[corner] - from.Vertices[corner]) * t;
        // A blend of two different unit vectors is shorter than 1, so the length is restored.
        const Vec3 n = Normalized(from.Normals[corner] + (to.Normals[corner] - from.Normals[corner]) * t);
        mesh.Add(p, n);
    }
    // Coordinates go by corner, so one skipped corner would shift the rest: 36 corners need 72
    // floats and 36 vertices.
    if (model.Tex_Coords.size() == model.Corners.size() * 2 && mesh.Vertex_Count() * 2 == static_cast<int>(model.Tex_Coords.size()))
        mesh.Tex_Coords = model.Tex_Coords;
    return mesh;
}

} // namespace kestrilon
