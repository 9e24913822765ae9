/*
 * Builds the fixed parts of a scene and drives its time and repaints. The root owns the camera,
 * light, object holder and aim point, and the scene keeps plain pointers to them. A running
 * cadencer adds to the time at each tick and then reports a change, which reaches the viewer if
 * there is one.
 */
#include "windows/scene3d/scene.h"

#include <QTimer>

namespace kestrilon {

namespace {
// The cadencer's step: about sixty pictures a second, never a busy loop.
constexpr int Cadencer_Interval_Ms = 16;
} // namespace

Scene::Scene(bool cadencer_runs) {
    auto camera = std::make_unique<Scene_Node>(Node_Shape::Camera);
    camera->Position = {0, 0, 5};
    camera->Direction = {0, 0, -1}; // a camera looks toward the origin from +z
    Camera = &Root.Add_Child(std::move(camera));
    auto light = std::make_unique<Scene_Node>(Node_Shape::Light);
    light->Position = {0, 0, 5};
    Light = &Root.Add_Child(std::move(light));
    Object_Holder = &Root.Add_Child(std::make_unique<Scene_Node>(Node_Shape::Dummy));
    Aim_Point = &Root.Add_Child(std::make_unique<Scene_Node>(Node_Shape::Dummy));
    if (cadencer_runs) {
        Cadencer = std::make_unique<QTimer>();
        Cadencer->setInterval(Cadencer_Interval_Ms);
        // The callback holds this scene's address, so the timer must not outlive the scene.
        QObject::connect(Cadencer.get(), &QTimer::timeout, [this] {
            // Time grows by a fixed 0.016 s per tick, whatever the real delay, so late ticks slow
            // the scene instead of making it jump.
            Cadencer_Time += Cadencer_Interval_Ms / 1000.0;
            Changed();
        });
        Cadencer->start();
    }
}

Scene::~Scene() { Stop_Cadencer(); }

void Scene::Aim_Camera() { Camera->Point_To(Aim_Point->Absolute_Position(), {0, 1, 0}); }

void Scene::Changed() {
    // The guarded pointer turns null when the widget is destroyed, so a change without a viewer
    // does nothing.
    if (Viewer) Viewer->update();
}

bool Scene::Cadencer_Runs() const { return Cadencer && Cadencer->isActive(); }

void Scene::Stop_Cadencer() {
    if (Cadencer) Cadencer->stop();
}

} // namespace kestrilon
