/*
 * Brings the existing FORM0 window back to its starting state without making a new one: the
 * watching of its events is set up first, then its surface, defaults, geometry, title and client
 * area.
 */
#include "windows/shell/form0_reset.h"

#include <QString>

#include "core/run/run_state.h"
#include "windows/events/event_receiver.h"
#include "windows/shell/form_window.h"
#include "windows/objects/object_table.h"
#include "windows/objects/property_statements.h"
#include "windows/objects/window_state.h"

namespace kestrilon {

namespace {

void Reset_Form0_Geometry(Run_State& run) {
    Reset_Form0_Surface(run.Windows->Form0_Surface, 600, 480);
    Restore_Form0_Defaults(run);
    Form_Window& form = Form0_Window(run);
    form.setGeometry(form.x(), form.y(), 600, 480);
    // move counts the window frame and setGeometry does not, so the outer corner ends at 0,0.
    form.move(0, 0);
    form.setWindowTitle(QString::fromLatin1(Interpreter_Caption));
    form.Client()->Set_Background(Button_Face_Colour());
    form.Client()->Set_Surface(&run.Windows->Form0_Surface);
    // Comes after the surface is set, because turning growth on sizes that surface at once.
    form.Client()->Set_Surface_Grows(true);
}

} // namespace

void Reset_Form0_Window(Run_State& run) {
    Receiver_Of(run).Watch_Form0();
    Reset_Form0_Geometry(run);
}

} // namespace kestrilon
