#pragma once
// OpenGL with no window system at all: Mesa's surfaceless EGL platform,
// drawing into a framebuffer of our own. It lets console runs (the
// offscreen platform, no X server) make pictures of 3D scenes for
// --screenshot. Only the interpreter's own front end asks for it.
#include <QImage>
#include <QSize>

namespace kestrilon {

class Scene;

// Allows the surfaceless context for this process (before the first SCENE3D).
void Allow_Surfaceless_Gl();
bool Surfaceless_Gl_Allowed();
// True once a context is made (tried once per process).
bool Surfaceless_Gl_Available();
// The picture of the scene, or a null image when it cannot be made.
QImage Render_Surfaceless(const Scene& scene, QSize size);

} // namespace kestrilon
