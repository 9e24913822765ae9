/*
 * Completes a model before it is shared. Frames that lack a full set of normals get them from the
 * triangles, then a serial number is stamped and the data moves into a shared const object.
 * Separately, frame names are folded into ranges of frame indices that serve as animations.
 */
#include "windows/scene3d/model_mesh.h"

#include <atomic>

namespace kestrilon {

namespace {

std::string Without_Trailing_Digits(const std::string& name) {
    std::size_t end = name.size();
    while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
    return name.substr(0, end);
}

void Compute_Normals(const std::vector<std::uint32_t>& corners, Model_Frame& frame) {
    frame.Normals.assign(frame.Vertices.size(), Vec3{0, 0, 0});
    // The bound drops one or two leftover corners that do not make a full triangle.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const std::uint32_t a = corners[i], b = corners[i + 1], c = corners[i + 2];
        const std::size_t count = frame.Vertices.size();
        if (a >= count || b >= count || c >= count) continue; // the readers refuse these
        // Weighted by the face's area: large faces count more.
        const Vec3 face = Cross(frame.Vertices[b] - frame.Vertices[a], frame.Vertices[c] - frame.Vertices[a]);
        for (std::uint32_t k : {a, b, c}) frame.Normals[k] = frame.Normals[k] + face;
    }
    for (Vec3& normal : frame.Normals) normal = Normalized(normal);
}

} // namespace

std::shared_ptr<const Model_Mesh> Finish_Model(Model_Mesh model) {
    // Atomic, so models finished on different threads still get different numbers; counting from 1
    // keeps 0 for a model not yet finished.
    static std::atomic<std::uint64_t> next_serial{1};
    model.Serial = next_serial++;
    // A frame that arrives with one normal per vertex keeps its own.
    for (Model_Frame& frame : model.Frames)
        if (frame.Normals.size() != frame.Vertices.size()) Compute_Normals(model.Corners, frame);
    return std::make_shared<const Model_Mesh>(std::move(model));
}

std::vector<Model_Animation> Animations_From_Frame_Names(const std::vector<Model_Frame>& frames) {
    std::vector<Model_Animation> animations;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string name = Without_Trailing_Digits(frames[i].Name);
        const int index = static_cast<int>(i);
        // Only the last animation is compared: run1, run2, stand1, run3 gives run 0..1, stand 2..2
        // and a second run 3..3, both ends inclusive.
        if (animations.empty() || animations.back().Name != name)
            animations.push_back({name, index, index});
        else
            animations.back().End_Frame = index;
    }
    return animations;
}

} // namespace kestrilon
