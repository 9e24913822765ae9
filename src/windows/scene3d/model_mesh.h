#pragma once
// A model loaded from a file into a mesh or an actor: triangles over a
// vertex list, texture coordinates per triangle corner, and one or more
// frames (the vertex positions and normals of one pose). An actor's
// animations are named runs of consecutive frames.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "windows/scene3d/vector3.h"

namespace kestrilon {

struct Model_Frame {
    std::string Name;
    std::vector<Vec3> Vertices;
    std::vector<Vec3> Normals; // one per vertex
};

struct Model_Animation {
    std::string Name;
    int Start_Frame = 0;
    int End_Frame = 0;
};

struct Model_Mesh {
    // Three corners a triangle, each an index into every frame's vertices.
    std::vector<std::uint32_t> Corners;
    // u, v per corner; empty when the model has none.
    std::vector<float> Tex_Coords;
    std::vector<Model_Frame> Frames;
    std::vector<Model_Animation> Animations;
    // Tells models apart in the renderer's caches, for the process's life.
    std::uint64_t Serial = 0;
};

// Gives the model its serial number and computes every frame's vertex
// normals from its triangles (each vertex: the mean of its faces' normals).
std::shared_ptr<const Model_Mesh> Finish_Model(Model_Mesh model);

// Consecutive frames whose names are equal once their trailing digits are
// removed form one animation, named by what remains ("run1" .. "run6" form
// the animation "run").
std::vector<Model_Animation> Animations_From_Frame_Names(const std::vector<Model_Frame>& frames);

} // namespace kestrilon
