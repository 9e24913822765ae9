/*
 * Shows the scene of a SCENE3D object in one of two widgets: one draws through its own OpenGL
 * context, the other paints an image rendered off screen, or the plain background. The mode is
 * settled once per process, and New_Scene_Viewer builds the widget that fits it. That widget
 * paints white until Attach_Scene_Viewer gives it a run and an object number. From then on each
 * paint looks the scene up afresh, has it drawn, and lays the PRINT texts over the result with
 * QPainter.
 */
#include "windows/scene3d/scene_viewer.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLWidget>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/run/run_state.h"
#include "platform/shared/qstring_cp1252.h"
#include "windows/scene3d/scene3d_registry.h"
#include "windows/scene3d/scene_renderer.h"
#include "windows/scene3d/surfaceless_gl.h"
#include "windows/objects/window_state.h"

namespace kestrilon {
namespace {

// Where the viewer finds its scene.
struct Scene_Source {
    // Borrowed, not owned, and null until Attach_Scene_Viewer sets it, so Get gives null for a
    // viewer that is not yet attached.
    Run_State* Run = nullptr;
    int Number = 0;
    const Scene* Get() const { return Run ? Scene_Of_Object(*Run, Number) : nullptr; }
};

// QColor::fromRgbF takes components from 0 to 1, so a scene colour of (1, 0.5, 0) becomes orange.
QColor Colour_Of(Vec3 colour) { return QColor::fromRgbF(colour.X, colour.Y, colour.Z); }

// The texts PRINT placed in front of the view: small, black, at their
// pixel positions.
void Paint_Print_Labels(QPainter& painter, const Scene& scene) {
    if (scene.Print_Labels.empty()) return;
    QFont font = painter.font();
    font.setPointSize(7);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline, while a label's Y is the top of its text. With an ascent of 8,
    // a label at Y 10 gets its baseline at 18.
    const int ascent = QFontMetrics(font).ascent();
    for (const Print_Label& label : scene.Print_Labels)
        painter.drawText(QPointF(label.X, label.Y + ascent), Cp1252_To_QString(label.Text));
}

// The printed texts over an OpenGL view: a see-through child widget, so
// that they show wherever the view's picture is composed (and in grabs).
class Label_Overlay : public QWidget {
  public:
    explicit Label_Overlay(QWidget* parent, const Scene_Source& source) : QWidget(parent), Source(source) {
        // The overlay covers the whole view, so without this it would take the mouse events meant
        // for the viewer below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (const Scene* scene = Source.Get()) {
            QPainter painter(this);
            Paint_Print_Labels(painter, *scene);
        }
    }

  private:
    // Refers to the viewer's own Source, so an attachment made after construction is seen here
    // without a further call.
    const Scene_Source& Source;
};

class Gl_Scene_Viewer : public QOpenGLWidget {
  public:
    explicit Gl_Scene_Viewer(QWidget* parent) : QOpenGLWidget(parent), Overlay(new Label_Overlay(this, Source)) {}
    Scene_Source Source;

  protected:
    void paintGL() override {
        const Scene* scene = Source.Get();
        if (!scene) {
            QPainter(this).fillRect(rect(), Qt::white);
            return;
        }
        // Widget sizes are in logical pixels but the renderer wants device pixels: a width of 400
        // at a ratio of 1.5 is drawn as 600.
        const qreal ratio = devicePixelRatioF();
        Renderer.Draw(*scene, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
        if (scene->Print_Labels.size() != Labels_Shown) {
            Labels_Shown = scene->Print_Labels.size();
            Overlay->update();
        }
    }
    // The base class has to handle the event too, since it resizes the widget's framebuffer. No
    // layout manages the overlay, so it is fitted to the view by hand.
    void resizeEvent(QResizeEvent* event) override {
        QOpenGLWidget::resizeEvent(event);
        Overlay->setGeometry(rect());
    }

  private:
    Label_Overlay* Overlay; // a child: deleted with the viewer
    std::size_t Labels_Shown = 0;
    Scene_Renderer Renderer;
};

// One off-screen context for every image viewer of the process.
class Offscreen_Renderer {
  public:
    // Kept to the end of the process: a context must not outlive the
    // application that a static's destruction would come after.
    static Offscreen_Renderer* Instance() {
        // A failed Make is remembered as null and not tried again. Callers must check for it.
        static Offscreen_Renderer* const made = Make().release();
        return made;
    }

    // Returns a null image for an empty size, a context that cannot be made current or an unusable
    // framebuffer; the caller then paints the background.
    QImage Render(const Scene& scene, QSize size) {
        if (size.isEmpty() || !Context.makeCurrent(&Surface)) return {};
        // The framebuffer is kept while the size stays the same. Replacing it needs the context
        // current, because both freeing and creating it are OpenGL calls.
        if (!Buffer || Buffer->size() != size) {
            Buffer.reset();
            Buffer = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
        }
        if (!Buffer->isValid() || !Buffer->bind()) return {};
        Renderer.Draw(scene, size.width(), size.height());
        // Copies the pixels into ordinary memory, so the picture stays usable once the context is
        // released.
        QImage picture = Buffer->toImage();
        Buffer->release();
        Context.doneCurrent();
        return picture;
    }

  private:
    static std::unique_ptr<Offscreen_Renderer> Make() {
        auto renderer = std::unique_ptr<Offscreen_Renderer>(new Offscreen_Renderer);
        renderer->Surface.create();
        // Making the context current once proves that it works with this surface; a context that
        // can merely be created is not enough.
        if (!renderer->Surface.isValid() || !renderer->Context.create() ||
            !renderer->Context.makeCurrent(&renderer->Surface))
            return nullptr;
        renderer->Context.doneCurrent();
        return renderer;
    }
    Offscreen_Renderer() = default;
    QOffscreenSurface Surface;
    QOpenGLContext Context;
    std::unique_ptr<QOpenGLFramebufferObject> Buffer;
    Scene_Renderer Renderer;
};

// Shows a picture rendered off screen, or, without OpenGL, the background.
class Image_Scene_Viewer : public QWidget {
  public:
    // With render false the widget never asks for OpenGL and paints only the background and the
    // labels.
    Image_Scene_Viewer(QWidget* parent, bool render) : QWidget(parent), Render(render) {}
    Scene_Source Source;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Scene* scene = Source.Get();
        if (!scene) {
            painter.fillRect(rect(), Qt::white);
            return;
        }
        QImage picture;
        if (Render) {
            if (Offscreen_Renderer* renderer = Offscreen_Renderer::Instance())
                picture = renderer->Render(*scene, size());
            else
                picture = Render_Surfaceless(*scene, size());
        }
        // Covers both render being off and a rendering that failed.
        if (picture.isNull())
            painter.fillRect(rect(), Colour_Of(scene->Background));
        else
            painter.drawImage(0, 0, picture);
        Paint_Print_Labels(painter, *scene);
    }

  private:
    bool Render;
};

// The tests run from cheapest to dearest: "none" is answered before any context is made. "image"
// cannot force a picture where no context exists, and other values of the variable are ignored.
Viewer_Mode Find_Viewer_Mode() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return Viewer_Mode::No_Picture;
    const char* chosen = std::getenv("KESTRILON_3D_VIEWER");
    if (chosen && std::strcmp(chosen, "none") == 0) return Viewer_Mode::No_Picture;
    // Without a context there is no picture; under the offscreen platform a
    // GL widget cannot be made (it would crash), a context sometimes can.
    if (!Offscreen_Renderer::Instance())
        return Surfaceless_Gl_Available() ? Viewer_Mode::Offscreen_Image : Viewer_Mode::No_Picture;
    const QString platform = QGuiApplication::platformName();
    // Wayland platform names can carry a suffix, such as "wayland-egl", hence the prefix test.
    const bool windows_with_gl = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    if (chosen && std::strcmp(chosen, "image") == 0) return Viewer_Mode::Offscreen_Image;
    return windows_with_gl ? Viewer_Mode::Gl_Widget : Viewer_Mode::Offscreen_Image;
}

} // namespace

Viewer_Mode Scene_Viewer_Mode() {
    static const Viewer_Mode mode = Find_Viewer_Mode();
    return mode;
}

const char* Viewer_Mode_Name(Viewer_Mode mode) {
    switch (mode) {
    case Viewer_Mode::Gl_Widget: return "OpenGL widget";
    case Viewer_Mode::Offscreen_Image: return "off-screen picture";
    case Viewer_Mode::No_Picture: return "no picture";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// The holder becomes the Qt parent and so deletes the viewer.
QWidget* New_Scene_Viewer(QWidget* holder) {
    switch (Scene_Viewer_Mode()) {
    case Viewer_Mode::Gl_Widget: return new Gl_Scene_Viewer(holder);
    case Viewer_Mode::Offscreen_Image: return new Image_Scene_Viewer(holder, true);
    case Viewer_Mode::No_Picture: break;
    }
    return new Image_Scene_Viewer(holder, false);
}

// A null viewer or a widget of another kind passes through both casts as null, so no source is
// set.
void Attach_Scene_Viewer(QWidget* viewer, Run_State& run, int n) {
    if (auto* gl = dynamic_cast<Gl_Scene_Viewer*>(viewer)) gl->Source = {&run, n};
    if (auto* image = dynamic_cast<Image_Scene_Viewer*>(viewer)) image->Source = {&run, n};
    if (viewer) viewer->update();
}

} // namespace kestrilon
