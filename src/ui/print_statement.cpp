#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <cmath>
#include <string>

#include "host/errors.h"
#include "host/run_state.h"
#include "host/statement_fault.h"
#include "ui/form_window.h"
#include "statements/argument_splitting.h"
#include "statements/statement_handlers.h"
#include "statements/statement_values.h"
#include "ui/drawing_target.h"
#include "ui/object_checks.h"
#include "ui/print_output.h"
#include "platform/windows1252.h"
#include "scene3d/scene3d_print.h"

namespace kestrilon {

bool Is_Text_Item(std::string_view item) {
    if (!item.empty() && item[0] == '"') return true;
    if (item.size() <= 1 || (item[0] >= '0' && item[0] <= '9')) return false;
    for (std::size_t i = 1; i < item.size(); ++i) {
        const char c = item[i];
        if (c == '$') return true;
        const bool name_character =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!name_character) return false; // "%" included
    }
    return false;
}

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
    const int n = run.Objects.Target_Print;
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
        run.Print.Print_X += run.Form0_Surface.Text_Width(text);
    } else {
        run.Print.Print_X = 0;
        run.Print.Print_Y += Print_Line_Step;
    }
}

// A console run without its window yet keeps FORM0's texts to draw them
// later; beyond these many, or this much text, it makes the window instead,
// so that a long output is not held twice.
constexpr std::size_t Most_Kept_Texts = 1024;
constexpr std::size_t Most_Kept_Bytes = 256 * 1024;

bool Keep_For_Form0(Run_State& run, const std::string& text, bool stay) {
    Print_State& print = run.Print;
    if (run.Objects.Target_Print != 0 || print.Kept_For_Form0.size() >= Most_Kept_Texts ||
        print.Kept_Bytes + text.size() > Most_Kept_Bytes)
        return false;
    run.Host->Echo_Print(text, !stay);
    print.Kept_For_Form0.push_back({text, stay});
    print.Kept_Bytes += text.size();
    return true;
}

} // namespace

void Draw_Kept_Form0_Texts(Run_State& run) {
    std::vector<Print_State::Kept_Text> kept = std::move(run.Print.Kept_For_Form0);
    run.Print.Kept_For_Form0.clear();
    run.Print.Kept_Bytes = 0;
    for (const Print_State::Kept_Text& text : kept) Print_On_Surface(run, text.Text, text.Stay, false);
}

void Print_Text(Run_State& run, const std::string& text, bool stay) {
    if (run.Windows_Deferred) {
        if (Keep_For_Form0(run, text, stay)) return;
        Ensure_Windows(run);
    }
    const int kind = run.Objects.Target_Print == 0 ? Kind::Form0 : Kind_Of(run, run.Objects.Target_Print);
    if (kind == Kind::Form0 || kind == Kind::Form || kind == Kind::Picture) {
        Print_On_Surface(run, text, stay, true);
        return;
    }
    if (kind == Kind::Scene3D) {
        Print_In_Scene(run, text);
        return;
    }
    Object_Component* component = Component_Of(run, run.Objects.Target_Print);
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
        Raise_Fault("PRINT: the print target " + std::to_string(run.Objects.Target_Print) + " cannot show text");
    }
}

void Clear_Print(Run_State& run) {
    Clear_Scene_Print_Labels(run);
    run.Print = Print_State{};
}

namespace {

void Statement_Print_Empty(Run_State& run) { Print_Text(run, std::string(), false); }

void Statement_Print_List(Run_State& run) {
    // The list as written after the keyword and one blank.
    std::string rest = run.Statement_As_Written.substr(6);
    std::string line, item;
    bool stay = false;
    for (;;) {
        const std::size_t first = rest.find_first_not_of(' ');
        rest.erase(0, first == std::string::npos ? rest.size() : first);
        const int separator = Extrait_Gauche_PRINT(rest, item);
        // A list that ends with a separator, comma or semicolon alike, keeps
        // the line open after its last item.
        const bool ends_open = separator != 0 && rest.find_first_not_of(' ') == std::string::npos;
        const bool last = separator == 0 || ends_open;
        if (ends_open) stay = true;
        std::string printed;
        const bool text_item = Is_Text_Item(item);
        if (!Print_Item_Text(run, item, text_item, printed)) {
            Raise_Error(run, text_item ? 52 : 29);
            return;
        }
        line += printed;
        if (last) break;
    }
    Print_Text(run, line, stay);
}

constexpr Handler_Binding Bindings[] = {
    {5006, Statement_Print_Empty},
    {5001, Statement_Print_List},
};

} // namespace

std::span<const Handler_Binding> Print_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
