#pragma once
// The material library of a sky box: texture materials by name, names kept
// unique (a material added under a name already present is renamed), and
// the material each of the six faces shows, by name.
#include <QImage>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kestrilon {

enum class Sky_Face { Top, Bottom, Left, Right, Front, Back };
inline constexpr int Sky_Face_Count = 6;

// "Top", "Bottom", "Left", "Right", "Front", "Back".
const char* Sky_Face_Name(Sky_Face face);

struct Library_Material {
    std::string Name;
    QImage Picture;
};

struct Material_Library {
    std::vector<Library_Material> Materials;
    // The material name of each face; empty: the face shows nothing.
    std::array<std::string, Sky_Face_Count> Face_Material;

    // Adds a texture material; a name already taken becomes the name
    // followed by 1, then 2, and so on. Returns the name it got.
    std::string Add(const std::string& name, QImage picture);
    const Library_Material* Find(std::string_view name) const;
    // The picture a face shows, null when none.
    QImage Face_Picture(Sky_Face face) const;
};

} // namespace kestrilon
