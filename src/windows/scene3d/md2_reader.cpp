/*
 * Turns the bytes of an MD2 file into a Model_Mesh. Check_Header decodes the header and proves
 * that the counts, frame size and sections fit the file; the loops of Read_Md2 then index the
 * bytes without further bounds checks, so it has to run first. Triangles are read before frames,
 * and the indexes they hold are checked one by one, since the header says nothing about them. The
 * result is built in a local mesh and handed over only when complete.
 */
#include "windows/scene3d/md2_reader.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kestrilon {
namespace {

constexpr std::size_t Header_Size = 68;
constexpr std::size_t Frame_Header_Size = 40; // scale, translate, name
constexpr std::size_t Frame_Name_Size = 16;
// The format's limits, with room for models made beyond the original tools.
constexpr std::int64_t Max_Skins = 32, Max_Vertices = 4096, Max_Tex_Coords = 8192, Max_Triangles = 8192,
                       Max_Frames = 1024, Max_Gl_Commands = 1 << 20;

// Builds the number from its highest byte down, so the file's little-endian order is read alike on
// every host: bytes 08 00 00 00 give 8. The caller must know that four bytes exist at the offset.
std::int32_t Int_At(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(value);
}

std::uint16_t Short_At(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

float Float_At(const std::string& bytes, std::size_t at) {
    const std::uint32_t bits = static_cast<std::uint32_t>(Int_At(bytes, at));
    float value = 0;
    // Copying the bits avoids the undefined behaviour of reading an integer through a float
    // pointer, and the offset need not be aligned.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

struct Header {
    std::int32_t Skin_Width, Skin_Height, Frame_Size, Skins, Vertices, Tex_Coords, Triangles, Gl_Commands, Frames;
    std::int32_t Skins_At, Tex_Coords_At, Triangles_At, Frames_At, Gl_Commands_At, End_At;
};

// A section of count records of size bytes at offset must lie inside the file.
bool Section_Fits(std::int64_t offset, std::int64_t count, std::int64_t size, std::size_t file_size) {
    // The sum is done in 64 bits because offset and count come from 32-bit fields whose product
    // with the size could overflow there. An empty section still needs an offset from 0 to the
    // file size.
    return offset >= 0 && count >= 0 && offset + count * size <= static_cast<std::int64_t>(file_size);
}

bool Check_Header(const std::string& bytes, Header& h, std::string& error) {
    const auto fail = [&](const std::string& what) {
        error = what;
        return false;
    };
    if (bytes.size() < Header_Size) return fail("the file is too short for an MD2 header");
    if (bytes.compare(0, 4, "IDP2") != 0) return fail("not an MD2 file (no IDP2 mark)");
    if (Int_At(bytes, 4) != 8) return fail("MD2 version " + std::to_string(Int_At(bytes, 4)) + " (only 8 is read)");
    // The order is that of the file, not a free choice: the fifteen fields follow the mark and
    // version from byte 8, and 8 + 15 * 4 = 68 is Header_Size.
    std::int32_t* fields[] = {&h.Skin_Width,  &h.Skin_Height, &h.Frame_Size,   &h.Skins,         &h.Vertices,
                              &h.Tex_Coords,  &h.Triangles,   &h.Gl_Commands,  &h.Frames,        &h.Skins_At,
                              &h.Tex_Coords_At, &h.Triangles_At, &h.Frames_At, &h.Gl_Commands_At, &h.End_At};
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = Int_At(bytes, 8 + 4 * i);
    const struct {
        const char* Name;
        std::int64_t Count, Limit;
    } counts[] = {{"skins", h.Skins, Max_Skins},           {"vertices", h.Vertices, Max_Vertices},
                  {"texture coordinates", h.Tex_Coords, Max_Tex_Coords}, {"triangles", h.Triangles, Max_Triangles},
                  {"frames", h.Frames, Max_Frames},        {"GL commands", h.Gl_Commands, Max_Gl_Commands}};
    for (const auto& c : counts)
        if (c.Count < 0 || c.Count > c.Limit)
            return fail("the MD2 header gives " + std::to_string(c.Count) + " " + c.Name + " (0 to " +
                        std::to_string(c.Limit) + " are allowed)");
    if (h.Frames == 0) return fail("the MD2 model has no frame");
    if (h.Vertices == 0) return fail("the MD2 model has no vertex");
    // Both sizes divide the texture coordinates later, so zero must not pass; without coordinates
    // they are not used and may be anything.
    if (h.Tex_Coords > 0 && (h.Skin_Width <= 0 || h.Skin_Height <= 0))
        return fail("the MD2 header gives a skin size of " + std::to_string(h.Skin_Width) + " x " +
                    std::to_string(h.Skin_Height));
    // A frame is its 40-byte header and four bytes a vertex: 100 vertices need 440 bytes. Up to
    // 4096 bytes of padding are accepted, and the lower bound keeps the vertex reads inside their
    // own frame.
    const std::int64_t least_frame = static_cast<std::int64_t>(Frame_Header_Size) + 4 * std::int64_t{h.Vertices};
    if (h.Frame_Size < least_frame || h.Frame_Size > least_frame + 4096)
        return fail("the MD2 frame size " + std::to_string(h.Frame_Size) + " does not match " +
                    std::to_string(h.Vertices) + " vertices");
    // The sizes are those of one record in the file; frames take theirs from the header, which is
    // why Frame_Size is checked before this table is used.
    const struct {
        const char* Name;
        std::int64_t At, Count, Size;
    } sections[] = {{"skins", h.Skins_At, h.Skins, 64},
                    {"texture coordinates", h.Tex_Coords_At, h.Tex_Coords, 4},
                    {"triangles", h.Triangles_At, h.Triangles, 12},
                    {"frames", h.Frames_At, h.Frames, h.Frame_Size},
                    {"GL commands", h.Gl_Commands_At, h.Gl_Commands, 4}};
    for (const auto& s : sections)
        if (!Section_Fits(s.At, s.Count, s.Size, bytes.size()))
            return fail(std::string("the MD2 ") + s.Name + " lie outside the file (offset " + std::to_string(s.At) +
                        ", file of " + std::to_string(bytes.size()) + " bytes)");
    return true;
}

// The format's axes (x forward, y left, z up) to the scene's (y up, the
// model facing +z); a rotation, so the triangles keep their winding.
Vec3 Scene_Axes(float x, float y, float z) { return {y, z, x}; }

} // namespace

bool Read_Md2(const std::string& bytes, Model_Mesh& model, std::string& error) {
    if (bytes.size() > Max_Md2_File_Size) {
        error = "the MD2 file is larger than " + std::to_string(Max_Md2_File_Size) + " bytes";
        return false;
    }
    Header h{};
    if (!Check_Header(bytes, h, error)) return false;
    Model_Mesh read;
    const auto vertices = static_cast<std::uint32_t>(h.Vertices);
    const auto tex_coords = static_cast<std::uint32_t>(h.Tex_Coords);
    read.Corners.reserve(static_cast<std::size_t>(h.Triangles) * 3);
    if (tex_coords > 0) read.Tex_Coords.reserve(static_cast<std::size_t>(h.Triangles) * 6);
    for (std::int32_t t = 0; t < h.Triangles; ++t) {
        const std::size_t at = static_cast<std::size_t>(h.Triangles_At) + 12 * static_cast<std::size_t>(t);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // A 12-byte triangle holds three vertex indexes at bytes 0, 2 and 4, then three
            // texture indexes at 6, 8 and 10.
            const std::uint16_t vertex = Short_At(bytes, at + 2 * corner);
            const std::uint16_t st = Short_At(bytes, at + 6 + 2 * corner);
            if (vertex >= vertices) {
                error = "MD2 triangle " + std::to_string(t) + " names vertex " + std::to_string(vertex) + " of " +
                        std::to_string(vertices);
                return false;
            }
            read.Corners.push_back(vertex);
            // A model without coordinates leaves Tex_Coords empty; otherwise each corner adds
            // exactly two floats, keeping the list in step with Corners. The texture index is
            // ignored in the first case, so it isn't checked.
            if (tex_coords == 0) continue;
            if (st >= tex_coords) {
                error = "MD2 triangle " + std::to_string(t) + " names texture coordinate " + std::to_string(st) +
                        " of " + std::to_string(tex_coords);
                return false;
            }
            const std::size_t st_at = static_cast<std::size_t>(h.Tex_Coords_At) + 4 * std::size_t{st};
            // Coordinates are signed pixels, unlike the indexes above, so the cast back to 16
            // signed bits matters: FF FF is -1, not 65535.
            const auto s = static_cast<std::int16_t>(Short_At(bytes, st_at));
            const auto u = static_cast<std::int16_t>(Short_At(bytes, st_at + 2));
            // The skin's rows go down from its top; textures go up.
            read.Tex_Coords.push_back(static_cast<float>(s) / static_cast<float>(h.Skin_Width));
            // On a skin 256 high, row 64 gives 1 - 64 / 256 = 0.75.
            read.Tex_Coords.push_back(1.0f - static_cast<float>(u) / static_cast<float>(h.Skin_Height));
        }
    }
    read.Frames.resize(static_cast<std::size_t>(h.Frames));
    for (std::int32_t f = 0; f < h.Frames; ++f) {
        // Frames are stepped by Frame_Size rather than by the least size, so padding after the
        // vertices is skipped.
        const std::size_t at = static_cast<std::size_t>(h.Frames_At) + static_cast<std::size_t>(h.Frame_Size) *
                                                                           static_cast<std::size_t>(f);
        float scale[3], translate[3];
        for (std::size_t i = 0; i < 3; ++i) {
            scale[i] = Float_At(bytes, at + 4 * i);
            translate[i] = Float_At(bytes, at + 12 + 4 * i);
            // One infinite or NaN value here would spoil that axis for the whole frame, so it is
            // refused before any vertex is worked out.
            if (!std::isfinite(scale[i]) || !std::isfinite(translate[i])) {
                error = "MD2 frame " + std::to_string(f) + " has a scale or translation that is not a number";
                return false;
            }
        }
        Model_Frame& frame = read.Frames[static_cast<std::size_t>(f)];
        const char* name = bytes.data() + at + 24;
        // A name may fill all 16 bytes with no closing zero, so the length is bounded instead of
        // trusting a terminator.
        frame.Name.assign(name, strnlen(name, Frame_Name_Size));
        frame.Vertices.reserve(vertices);
        for (std::uint32_t v = 0; v < vertices; ++v) {
            // Each vertex is three position bytes and a fourth that is skipped. A byte of 10 with
            // scale 0.5 and translation -3 gives 10 * 0.5 - 3 = 2, still on the file's axes until
            // Scene_Axes reorders them.
            const std::size_t vertex_at = at + Frame_Header_Size + 4 * std::size_t{v};
            float p[3];
            for (std::size_t i = 0; i < 3; ++i)
                p[i] = static_cast<float>(static_cast<unsigned char>(bytes[vertex_at + i])) * scale[i] + translate[i];
            frame.Vertices.push_back(Scene_Axes(p[0], p[1], p[2]));
        }
    }
    read.Animations = Animations_From_Frame_Names(read.Frames);
    // Up to here the caller's model is untouched, so a failed read leaves it as it was.
    model = std::move(read);
    return true;
}

} // namespace kestrilon
