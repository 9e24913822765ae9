#pragma once
// The 3D part of the run: the registry of numbered 3D objects, the scenes
// of the SCENE3D objects by object number, and the 3D target.
#include <cstdint>
#include <map>
#include <memory>

#include "windows/scene3d/scene.h"

namespace kestrilon {

// 3D object kinds (what O3D_OBJECT_TYPE gives).
namespace Kind_3D {
inline constexpr int Cube = 1, Box = 2, Sphere = 3, Cone = 4, Torus = 5, Cylinder = 6, Dodecahedron = 7, Teapot = 8,
                     Text = 9, Line = 10, Mesh = 11, Actor = 12, Sky_Box = 14, Plane = 16;
}

inline constexpr int Initial_3D_Capacity = 25;

struct Entry_3D {
    std::int32_t Kind = 0;
    std::int32_t Number = 0;
    std::int32_t Child_Count = 0;
    std::uint8_t Chained = 0;
    std::int32_t Father = 0;
    std::int32_t Scene_Number = -1;
    Scene_Node* Node = nullptr; // owned by its scene's graph
};

struct Scene3D_State {
    // Only the defined entries are stored: a creation statement may raise
    // the capacity to any number, and a free entry reads as the default.
    std::map<int, Entry_3D> Objects_3D;
    int Max_3D_Number = Initial_3D_Capacity;
    int Count_3D_Objects = 0;
    int Target_3D = 0;
    int Scene3D_Count = 0;
    // The scene of each SCENE3D object, by object number.
    std::map<int, std::unique_ptr<Scene>> Scenes;
};

} // namespace kestrilon
