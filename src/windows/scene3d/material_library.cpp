/*
 * Keeps texture materials in a list searched by name, and resolves a sky face to a picture through
 * the material name stored for it. The lookup happens at each call, so a face may name a material
 * that is added later.
 */
#include "windows/scene3d/material_library.h"

namespace kestrilon {

const char* Sky_Face_Name(Sky_Face face) {
    switch (face) {
    case Sky_Face::Top: return "Top";
    case Sky_Face::Bottom: return "Bottom";
    case Sky_Face::Left: return "Left";
    case Sky_Face::Right: return "Right";
    case Sky_Face::Front: return "Front";
    case Sky_Face::Back: return "Back";
    }
    return "";
}

std::string Material_Library::Add(const std::string& name, QImage picture) {
    std::string unique = name;
    // The number goes on the requested name, not on the last try: with "Sky" and "Sky1" present,
    // "Sky" becomes "Sky2".
    for (int i = 1; Find(unique); ++i) unique = name + std::to_string(i);
    Materials.push_back({unique, std::move(picture)});
    return unique;
}

const Library_Material* Material_Library::Find(std::string_view name) const {
    for (const Library_Material& material : Materials)
        if (material.Name == name) return &material;
    return nullptr;
}

QImage Material_Library::Face_Picture(Sky_Face face) const {
    // Face_Material is indexed by the enum's value, so the order of Sky_Face fixes which slot is
    // whose.
    const Library_Material* material = Find(Face_Material[static_cast<std::size_t>(face)]);
    return material ? material->Picture : QImage();
}

} // namespace kestrilon
