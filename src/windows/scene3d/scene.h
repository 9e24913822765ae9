#pragma once
// One 3D scene: the graph under its root, the parts every scene has (camera,
// light, object holder, aim point), the fog and background of its view, the
// texts PRINT placed in front of the view, and the cadencer that advances
// the scene's time. The viewer widget shows it and is told of each change.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "windows/scene3d/scene_node.h"

class QTimer;

namespace kestrilon {

struct Fog_Settings {
    bool Enabled = false;
    float Start = 1, End = 1000;
    Vec3 Colour{1, 1, 1};
};

// A line of text PRINT put in front of the view, at a pixel position.
struct Print_Label {
    std::string Text; // Windows-1252
    double X = 0, Y = 0;
};

class Scene {
  public:
    // A cadencer that runs (a scene on a FORM) advances the time and asks
    // for a new picture at each of its ticks; a still one never moves.
    explicit Scene(bool cadencer_runs);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Scene_Node Root;
    Scene_Node* Camera = nullptr;
    Scene_Node* Light = nullptr;
    Scene_Node* Object_Holder = nullptr;
    Scene_Node* Aim_Point = nullptr;

    Vec3 Background{1, 1, 1};
    Fog_Settings Fog;
    std::vector<Print_Label> Print_Labels;

    // The camera faces the aim point, with the world's up.
    void Aim_Camera();

    // The widget that shows the scene; told to repaint (coalesced) on change.
    void Set_Viewer(QWidget* viewer) { Viewer = viewer; }
    QWidget* Viewer_Widget() const { return Viewer.data(); }
    void Changed();
    // The cadencer: whether it runs, its time in seconds, and its stop (the
    // scene's deletion stops it first).
    bool Cadencer_Runs() const;
    double Time() const { return Cadencer_Time; }
    void Stop_Cadencer();

  private:
    QPointer<QWidget> Viewer;
    std::unique_ptr<QTimer> Cadencer;
    double Cadencer_Time = 0;
};

} // namespace kestrilon
