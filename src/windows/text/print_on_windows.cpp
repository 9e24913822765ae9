// PRINT's text on its target once the windows exist: a window's or a
// picture's surface, a scene, or a control that shows text.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <cmath>
#include <string>

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "platform/shared/qstring_cp1252.h"
#include "windows/scene3d/scene3d_print.h"
#include "windows/drawing/drawing_target.h"
#include "windows/shell/form_window.h"
#include "windows/objects/object_checks.h"
#include "windows/text/print_on_windows.h"
#include "windows/objects/window_state.h"

namespace kestrilon {
namespace {

// A window's text takes the window's own font and text colour; a picture's
// keeps those its surface was given.
void Take_Window_Text_Style(Drawing_Surface& surface, const QWidget& window) {
    surface.Font = window.font();
    surface.Font_Colour = window.palette().color(QPalette::WindowText);
}

// Positions far outside any surface draw nothing rather than overflow.
bool Pixel_Position(double value, int& pixel) {
    if (!(std::fabs(value) < 1e9)) return false;
    pixel = static_cast<int>(std::nearbyint(value));
    return true;
}

// echo: FORM0's text also goes to the host (the console's standard output).
void Print_On_Surface(Run_State& run, const std::string& text, bool stay, bool echo) {
    run.Host->Process_Pending_Events(); // handlers run before the text is drawn
    const int n = run.Windows->Objects.Target_Print;
    Drawing_Target target;
    if (!Surface_Of_Object(run, n, target))
        Raise_Fault("PRINT: the print target " + std::to_string(n) + " has no drawing surface");
    if (n != 0 && target.Is_Window) Take_Window_Text_Style(*target.Surface, *Component_Of(run, n)->Widget);
    int x = 0, y = 0;
    if (Pixel_Position(run.Print.Print_X, x) && Pixel_Position(run.Print.Print_Y, y)) {
        target.Surface->Draw_Text(x, y, text);
        Show_Drawing(target);
    }
    if (n == 0 && echo) run.Host->Echo_Print(text, !stay);
    if (stay) {
        // The step is measured in the main window's font, whatever the target.
        run.Print.Print_X += run.Windows->Form0_Surface.Text_Width(text);
    } else {
        run.Print.Print_X = 0;
        run.Print.Print_Y += Print_Line_Step;
    }
}

} // namespace

void Draw_Kept_Form0_Texts(Run_State& run) {
    std::vector<Print_State::Kept_Text> kept = std::move(run.Print.Kept_For_Form0);
    run.Print.Kept_For_Form0.clear();
    run.Print.Kept_Bytes = 0;
    for (const Print_State::Kept_Text& text : kept) Print_On_Surface(run, text.Text, text.Stay, false);
}

void Print_On_Target(Run_State& run, const std::string& text, bool stay) {
    const int kind = run.Windows->Objects.Target_Print == 0 ? Kind::Form0 : Kind_Of(run, run.Windows->Objects.Target_Print);
    if (kind == Kind::Form0 || kind == Kind::Form || kind == Kind::Picture) {
        Print_On_Surface(run, text, stay, true);
        return;
    }
    if (kind == Kind::Scene3D) {
        Print_In_Scene(run, text);
        return;
    }
    Object_Component* component = Component_Of(run, run.Windows->Objects.Target_Print);
    QWidget* control = component ? component->Widget.data() : nullptr;
    const QString shown = Cp1252_To_QString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(shown);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->appendPlainText(shown);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->addItem(shown);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        list->addItem(shown);
    } else {
        Raise_Fault("PRINT: the print target " + std::to_string(run.Windows->Objects.Target_Print) + " cannot show text");
    }
}

} // namespace kestrilon
