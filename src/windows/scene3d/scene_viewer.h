#pragma once
// The window of a SCENE3D object. Which kind depends on what OpenGL the
// platform gives: an OpenGL widget where GL widgets work (a display), a
// picture rendered off screen and shown as an image where only a context
// can be had, and no picture at all (the background only) where there is
// no OpenGL; the scene model works the same in all three.
class QWidget;

namespace kestrilon {

struct Run_State;

enum class Viewer_Mode { Gl_Widget, Offscreen_Image, No_Picture };

// Found once per process. KESTRILON_3D_VIEWER=image or none chooses a
// lesser mode (tests of those modes on a display).
Viewer_Mode Scene_Viewer_Mode();
const char* Viewer_Mode_Name(Viewer_Mode mode);

QWidget* New_Scene_Viewer(QWidget* holder);
// The viewer shows the scene of SCENE3D object n of this run, looked up at
// each picture so that a deleted scene is never touched.
void Attach_Scene_Viewer(QWidget* viewer, Run_State& run, int n);

} // namespace kestrilon
