#pragma once
// The picture the viewer of SCENE3D 1 shows once a program ran and the
// window's events are through.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <string>
#include <vector>

#include "windows/objects/window_state.h"
#include "program_runner.h"
#include "windows/scene3d/scene_viewer.h"
#include "windows/shell/form_window.h"

namespace kestrilon::test {

inline QImage Picture_Of_Scene(Program_Runner& runner, const std::vector<std::string>& program) {
    runner.Execute(program);
    Form_Window& form = Form0_Window(runner.Run);
    form.show();
    form.activateWindow();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Object_Component* component = Component_Of(runner.Run, 1);
    if (!component || !component->Widget) return {};
    // A grab holds what the window shows: the 3D picture and the texts over it.
    return component->Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor Centre(const QImage& picture) { return picture.pixelColor(picture.width() / 2, picture.height() / 2); }

} // namespace kestrilon::test
