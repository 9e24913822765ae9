#pragma once
// The OpenGL textures of the pictures a renderer draws with, made once per
// picture in the renderer's context (mipmapped, linear filters, modulated
// by the lit colour) and released when no picture has used them for a
// while. Every call needs the renderer's context current.
#include <QImage>
#include <cstdint>
#include <map>
#include <utility>

namespace kestrilon {

class Texture_Cache {
  public:
    // Binds the texture of the picture to GL_TEXTURE_2D; repeat: the
    // picture repeats beyond 0 .. 1 (else its edges stretch). False for a
    // null picture.
    bool Bind(const QImage& picture, bool repeat);
    // Called after each whole picture.
    void End_Picture();

  private:
    struct Texture {
        unsigned Name = 0;
        std::uint64_t Last_Used = 0;
    };
    std::map<std::pair<qint64, bool>, Texture> Textures;
    std::uint64_t Pictures_Drawn = 0;
};

} // namespace kestrilon
