#include "windows/scene3d/texture_cache.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

namespace kestrilon {
namespace {

// Pictures drawn without a texture before it is released: enough for a
// shared renderer to go between a few scenes without making them again.
constexpr std::uint64_t Unused_Pictures_Kept = 120;

} // namespace

bool Texture_Cache::Bind(const QImage& picture, bool repeat) {
    if (picture.isNull()) return false;
    const auto key = std::make_pair(picture.cacheKey(), repeat);
    auto found = Textures.find(key);
    if (found == Textures.end()) {
        // OpenGL's rows go up from the bottom.
        const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888).mirrored();
        if (rgba.isNull()) return false;
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Scales a picture of any size to what the context takes.
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, rgba.width(), rgba.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                          rgba.constBits());
        found = Textures.emplace(key, Texture{name, 0}).first;
    }
    found->second.Last_Used = Pictures_Drawn;
    glBindTexture(GL_TEXTURE_2D, found->second.Name);
    return true;
}

void Texture_Cache::End_Picture() {
    ++Pictures_Drawn;
    std::vector<GLuint> released;
    for (auto it = Textures.begin(); it != Textures.end();) {
        if (Pictures_Drawn - it->second.Last_Used > Unused_Pictures_Kept) {
            released.push_back(it->second.Name);
            it = Textures.erase(it);
        } else {
            ++it;
        }
    }
    if (!released.empty()) glDeleteTextures(static_cast<GLsizei>(released.size()), released.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace kestrilon
