#include <cmath>

#include "host/errors.h"
#include "host/run_state.h"
#include "host/statement_fault.h"
#include "ui/form_window.h"
#include "statements/argument_splitting.h"
#include "statements/statement_handlers.h"
#include "statements/statement_values.h"
#include "ui/print_output.h"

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

void Print_Text(Run_State& run, const std::string& text, bool stay) {
    // Only FORM0 prints so far; another target must not print on FORM0 instead.
    if (run.Objects.Target_Print != 0)
        Raise_Fault("PRINT on an object other than FORM0 is not available in this version of the interpreter");
    run.Host->Process_Pending_Events();
    Drawing_Surface& surface = run.Form0_Surface;
    surface.Draw_Text(static_cast<int>(std::lround(run.Print.Print_X)),
                      static_cast<int>(std::lround(run.Print.Print_Y)), text);
    Form0_Window(run).Client()->update();
    run.Host->Echo_Print(text, !stay);
    if (stay) {
        run.Print.Print_X += surface.Text_Width(text);
    } else {
        run.Print.Print_X = 0;
        run.Print.Print_Y += Print_Line_Step;
    }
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
        const bool last = separator == 0 || (separator == 2 && rest.empty());
        if (separator == 2 && rest.empty()) stay = true;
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
