/*
 * Renders a scene into a QImage without any window, through one EGL context shared by the whole
 * process. Allowed gates both public calls that need the context: until it is set, neither of them
 * touches EGL. The first such call afterwards runs Make, and its result, a context or nullptr,
 * serves later calls too. A render then makes the context current, rebuilds the framebuffer if the
 * size has changed, draws, reads the pixels back and lets go of the context. Failures on this path
 * come back as a null image.
 */
#include "windows/scene3d/surfaceless_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <cstring>
#include <vector>

#include "windows/scene3d/scene_renderer.h"

namespace kestrilon {
namespace {

// Asking for a picture while this is false does not use up the single attempt that Instance makes.
bool Allowed = false;

class Surfaceless_Context {
  public:
    // The local static is set by the first call alone, so a nullptr from a failed Make is kept as
    // well and the attempt is not repeated.
    static Surfaceless_Context* Instance() {
        // Kept to the end of the process, as the driver's own state is.
        static Surfaceless_Context* const made = Make();
        return made;
    }

    QImage Render(const Scene& scene, QSize size) {
        // Checked before the context is touched. A side of 8192 still passes, and at four bytes a
        // pixel the largest picture takes 256 MiB.
        if (size.isEmpty() || size.width() > 8192 || size.height() > 8192) return {};
        // There is no surface to draw to or read from, which only works because Make insisted on
        // EGL_KHR_surfaceless_context. The OpenGL calls below, those of Make_Buffer included, need
        // this context current.
        if (!eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, Context)) return {};
        if (size != Buffer_Size) Make_Buffer(size);
        QImage picture;
        if (Framebuffer != 0) {
            Bind_Framebuffer(GL_FRAMEBUFFER, Framebuffer);
            Renderer.Draw(scene, size.width(), size.height());
            glFinish();
            picture = QImage(size, QImage::Format_RGBA8888);
            // QImage pads its rows to four bytes, and so must OpenGL. With four bytes a pixel no
            // padding arises: a row of 5 pixels is 20 bytes on both sides.
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.bits());
            picture = picture.mirrored(); // OpenGL's rows go upward
            Bind_Framebuffer(GL_FRAMEBUFFER, 0);
        }
        // Reached with or without a framebuffer, so once made current the context does not stay so
        // after a normal return.
        eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        return picture;
    }

  private:
    // Acquires the display, then the context, then the entry points; each failure gives back what
    // was acquired up to there and returns nullptr.
    static Surfaceless_Context* Make() {
        auto get_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!get_display) return nullptr;
        EGLDisplay display = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display == EGL_NO_DISPLAY) return nullptr;
        EGLint major = 0, minor = 0;
        if (!eglInitialize(display, &major, &minor)) return nullptr;
        const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
        // eglBindAPI must come before eglCreateContext: EGL's default is OpenGL ES, and the call
        // picks desktop OpenGL for the context made below.
        if (!extensions || !std::strstr(extensions, "EGL_KHR_surfaceless_context") || !eglBindAPI(EGL_OPENGL_API)) {
            eglTerminate(display);
            return nullptr;
        }
        // Drawing only into our own framebuffer, the context needs no
        // configuration where the driver allows it (Mesa's surfaceless
        // platform offers none for desktop OpenGL).
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // eglChooseConfig may succeed and still match nothing, hence the test of found as well.
        if (!eglChooseConfig(display, wanted, &config, 1, &found) || found < 1) {
            if (!std::strstr(extensions, "EGL_KHR_no_config_context")) {
                eglTerminate(display);
                return nullptr;
            }
            config = EGL_NO_CONFIG_KHR;
        }
        EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
        if (context == EGL_NO_CONTEXT) {
            eglTerminate(display);
            return nullptr;
        }
        auto* made = new Surfaceless_Context;
        made->Display = display;
        made->Context = context;
        // eglGetProcAddress needs no current context, so the functions can be fetched here, before
        // the first render.
        made->Gen_Framebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(eglGetProcAddress("glGenFramebuffers"));
        made->Bind_Framebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(eglGetProcAddress("glBindFramebuffer"));
        made->Delete_Framebuffers = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(eglGetProcAddress("glDeleteFramebuffers"));
        made->Gen_Renderbuffers = reinterpret_cast<PFNGLGENRENDERBUFFERSPROC>(eglGetProcAddress("glGenRenderbuffers"));
        made->Bind_Renderbuffer = reinterpret_cast<PFNGLBINDRENDERBUFFERPROC>(eglGetProcAddress("glBindRenderbuffer"));
        made->Delete_Renderbuffers = reinterpret_cast<PFNGLDELETERENDERBUFFERSPROC>(eglGetProcAddress("glDeleteRenderbuffers"));
        made->Renderbuffer_Storage = reinterpret_cast<PFNGLRENDERBUFFERSTORAGEPROC>(eglGetProcAddress("glRenderbufferStorage"));
        made->Framebuffer_Renderbuffer = reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFERPROC>(eglGetProcAddress("glFramebufferRenderbuffer"));
        made->Framebuffer_Status = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(eglGetProcAddress("glCheckFramebufferStatus"));
        // Render and Make_Buffer call these pointers without testing them, so a single missing one
        // rejects the context.
        if (!made->Gen_Framebuffers || !made->Bind_Framebuffer || !made->Delete_Framebuffers || !made->Gen_Renderbuffers ||
            !made->Bind_Renderbuffer || !made->Delete_Renderbuffers || !made->Renderbuffer_Storage ||
            !made->Framebuffer_Renderbuffer || !made->Framebuffer_Status) {
            eglDestroyContext(display, context);
            eglTerminate(display);
            delete made;
            return nullptr;
        }
        return made;
    }

    // A colour and a depth buffer of the picture's size.
    void Make_Buffer(QSize size) {
        // Runs with the context current, as Render calls it. The old buffers are released first,
        // so at most one set exists at a time.
        if (Framebuffer != 0) {
            Delete_Framebuffers(1, &Framebuffer);
            Delete_Renderbuffers(2, Renderbuffers);
            Framebuffer = 0;
        }
        // Noted before the outcome is known: asking again for a size that failed gives a null
        // image without another try, until a different size comes in between.
        Buffer_Size = size;
        Gen_Framebuffers(1, &Framebuffer);
        Gen_Renderbuffers(2, Renderbuffers);
        Bind_Framebuffer(GL_FRAMEBUFFER, Framebuffer);
        Bind_Renderbuffer(GL_RENDERBUFFER, Renderbuffers[0]);
        Renderbuffer_Storage(GL_RENDERBUFFER, GL_RGBA8, size.width(), size.height());
        Framebuffer_Renderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Renderbuffers[0]);
        Bind_Renderbuffer(GL_RENDERBUFFER, Renderbuffers[1]);
        Renderbuffer_Storage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width(), size.height());
        // The format packs depth and stencil together, so one renderbuffer serves both
        // attachments.
        Framebuffer_Renderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, Renderbuffers[1]);
        const bool complete = Framebuffer_Status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        Bind_Framebuffer(GL_FRAMEBUFFER, 0);
        // Back to 0, which Render takes as having nothing to draw into.
        if (!complete) {
            Delete_Framebuffers(1, &Framebuffer);
            Delete_Renderbuffers(2, Renderbuffers);
            Framebuffer = 0;
        }
    }

    EGLDisplay Display = EGL_NO_DISPLAY;
    EGLContext Context = EGL_NO_CONTEXT;
    GLuint Framebuffer = 0;
    GLuint Renderbuffers[2] = {0, 0};
    // Starts out as an invalid size, so the first size that passes Render's check differs from it
    // and makes the buffer.
    QSize Buffer_Size;
    Scene_Renderer Renderer;
    PFNGLGENFRAMEBUFFERSPROC Gen_Framebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC Bind_Framebuffer = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC Delete_Framebuffers = nullptr;
    PFNGLGENRENDERBUFFERSPROC Gen_Renderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC Bind_Renderbuffer = nullptr;
    PFNGLDELETERENDERBUFFERSPROC Delete_Renderbuffers = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC Renderbuffer_Storage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC Framebuffer_Renderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC Framebuffer_Status = nullptr;
};

} // namespace

void Allow_Surfaceless_Gl() { Allowed = true; }
bool Surfaceless_Gl_Allowed() { return Allowed; }

bool Surfaceless_Gl_Available() { return Allowed && Surfaceless_Context::Instance() != nullptr; }

QImage Render_Surfaceless(const Scene& scene, QSize size) {
    // Testing Allowed first keeps Instance, and with it the creation of the context, from running
    // without permission.
    Surfaceless_Context* context = Allowed ? Surfaceless_Context::Instance() : nullptr;
    return context ? context->Render(scene, size) : QImage();
}

} // namespace kestrilon
