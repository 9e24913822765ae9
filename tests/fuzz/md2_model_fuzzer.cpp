// Fuzz target: any bytes as an MD2 model file. The reader accepts the model
// or refuses it with a message; an accepted model's triangles and frames
// stay within what it holds, in every pose an actor may take.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "windows/scene3d/md2_reader.h"
#include "windows/scene3d/model_pose.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    kestrilon::Model_Mesh read;
    std::string error;
    if (!kestrilon::Read_Md2(bytes, read, error)) {
        if (error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    const auto model = kestrilon::Finish_Model(std::move(read));
    const int frames = static_cast<int>(model->Frames.size());
    for (const kestrilon::Model_Animation& animation : model->Animations)
        if (animation.Start_Frame < 0 || animation.End_Frame >= frames || animation.Start_Frame > animation.End_Frame)
            std::abort();
    for (const kestrilon::Actor_Pose& pose : {kestrilon::Actor_Pose{0, frames - 1, 0.5}, kestrilon::Actor_Pose{-1, frames, 1}}) {
        const kestrilon::Mesh mesh = kestrilon::Mesh_Of_Pose(*model, pose);
        if (mesh.Positions.size() != model->Corners.size() * 3) std::abort();
    }
    return 0;
}
