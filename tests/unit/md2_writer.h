/*
 * Builds the bytes of an MD2 model file in a string, so that tests need no model files on disk. A
 * test fills in an Md2_Model itself or takes one from Triangle_Model, and Md2_Bytes then works out
 * the offsets of the sections and writes header, texture coordinates, triangles and frames in that
 * same order. The Put_ functions append numbers low byte first, whatever the byte order of the
 * machine. The vertex count in the header comes from the first frame alone, so the frames of a
 * model must all hold equally many vertices.
 */
#pragma once
// Writes small MD2 models for the tests: named frames of a few vertices,
// triangles with texture coordinates, and the header that places them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kestrilon::test {

struct Md2_Frame {
    std::string Name;
    std::vector<std::array<float, 3>> Vertices; // the format's own axes (z up)
};

struct Md2_Model {
    int Skin_Width = 64, Skin_Height = 64;
    std::vector<std::array<std::int16_t, 2>> Tex_Coords{{0, 0}, {64, 0}, {0, 64}};
    // Each index must stay below the number of vertices or texture coordinates it points into;
    // nothing here checks it.
    std::vector<std::array<std::uint16_t, 6>> Triangles{{0, 1, 2, 0, 1, 2}}; // vertices, then texture coordinates
    std::vector<Md2_Frame> Frames;
};

inline void Put_Int(std::string& out, std::int32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}
inline void Put_Short(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}
// The bits are copied unchanged: 1.0f is 0x3F800000 and is written as 00 00 80 3F.
inline void Put_Float(std::string& out, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Put_Int(out, static_cast<std::int32_t>(bits));
}

// A triangle of three vertices for each frame name, moved a little more in
// each frame.
inline Md2_Model Triangle_Model(const std::vector<std::string>& frame_names) {
    Md2_Model model;
    float lift = 0;
    for (const std::string& name : frame_names) {
        // The third vertex lies 5 higher than the others, so the z axis has a range to scale: 0 to
        // 5 in the first frame, 1 to 6 in the second.
        model.Frames.push_back({name, {{0, 0, lift}, {10, 0, lift}, {0, 10, lift + 5}}});
        lift += 1;
    }
    return model;
}

inline std::string Md2_Bytes(const Md2_Model& model) {
    const auto vertex_count = static_cast<std::int32_t>(model.Frames.empty() ? 0 : model.Frames[0].Vertices.size());
    // 40 bytes are three floats of scale, three of translation and the 16-byte name; each vertex
    // adds three coordinate bytes and a normal index.
    const std::int32_t frame_size = 40 + 4 * vertex_count;
    // The header is the four magic bytes and sixteen integers, 68 bytes. There are no skins, so
    // their section is empty and shares its offset with the texture coordinates. One default
    // triangle with one frame of three vertices gives tris_at 80, frames_at 92 and end_at 144.
    const std::int32_t skins_at = 68, st_at = skins_at;
    const std::int32_t tris_at = st_at + 4 * static_cast<std::int32_t>(model.Tex_Coords.size());
    const std::int32_t frames_at = tris_at + 12 * static_cast<std::int32_t>(model.Triangles.size());
    const std::int32_t end_at = frames_at + frame_size * static_cast<std::int32_t>(model.Frames.size());
    std::string out = "IDP2";
    // The two zeros are the counts of skins and of drawing commands; the empty command section
    // starts at end_at, hence the repeated last value.
    for (std::int32_t value : {8, model.Skin_Width, model.Skin_Height, frame_size, 0, vertex_count,
                               static_cast<std::int32_t>(model.Tex_Coords.size()),
                               static_cast<std::int32_t>(model.Triangles.size()), 0,
                               static_cast<std::int32_t>(model.Frames.size()), skins_at, st_at, tris_at, frames_at,
                               end_at, end_at})
        Put_Int(out, value);
    for (const auto& st : model.Tex_Coords) {
        Put_Short(out, static_cast<std::uint16_t>(st[0]));
        Put_Short(out, static_cast<std::uint16_t>(st[1]));
    }
    for (const auto& triangle : model.Triangles)
        for (std::uint16_t index : triangle) Put_Short(out, index);
    for (const Md2_Frame& frame : model.Frames) {
        // The first vertex replaces these zeros, so the origin does not widen the box of a frame
        // that lies away from it.
        std::array<float, 3> low{0, 0, 0}, high{0, 0, 0};
        for (std::size_t i = 0; i < frame.Vertices.size(); ++i)
            for (std::size_t axis = 0; axis < 3; ++axis) {
                low[axis] = i == 0 ? frame.Vertices[i][axis] : std::min(low[axis], frame.Vertices[i][axis]);
                high[axis] = i == 0 ? frame.Vertices[i][axis] : std::max(high[axis], frame.Vertices[i][axis]);
            }
        std::array<float, 3> scale{};
        // A flat axis gets scale 1, which avoids dividing zero by zero below; its coordinates
        // become byte 0 and read back as low.
        for (std::size_t axis = 0; axis < 3; ++axis) scale[axis] = high[axis] > low[axis] ? (high[axis] - low[axis]) / 255 : 1;
        for (float s : scale) Put_Float(out, s);
        for (float t : low) Put_Float(out, t);
        // A longer name is cut to 16 bytes and a shorter one filled with zeros; a name of exactly
        // 16 has no terminating zero.
        std::string name = frame.Name.substr(0, 16);
        name.resize(16, '\0');
        out += name;
        for (const auto& v : frame.Vertices) {
            // The reader gets a coordinate back as byte * scale + low. With x from 0 to 10 the
            // scale is 10/255, so 10 is stored as 255, and other values are off by at most about
            // half a step.
            for (std::size_t axis = 0; axis < 3; ++axis)
                out += static_cast<char>(std::lround((v[axis] - low[axis]) / scale[axis]));
            out += '\0'; // normal index: the reader computes its own normals
        }
    }
    return out;
}

} // namespace kestrilon::test
