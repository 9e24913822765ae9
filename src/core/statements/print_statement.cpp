// PRINT: its list of items, and where its text goes. FORM0's texts of a
// run without windows yet are echoed and kept; everything else goes to the
// window system.
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/run/window_system.h"
#include "core/statements/argument_splitting.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "core/statements/print_output.h"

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

// A console run without its window yet keeps FORM0's texts to draw them
// later; beyond these many, or this much text, it makes the window instead,
// so that a long output is not held twice.
constexpr std::size_t Most_Kept_Texts = 1024;
constexpr std::size_t Most_Kept_Bytes = 256 * 1024;

bool Keep_For_Form0(Run_State& run, const std::string& text, bool stay) {
    Print_State& print = run.Print;
    // The print target is FORM0: no object exists before the windows.
    if (print.Kept_For_Form0.size() >= Most_Kept_Texts ||
        print.Kept_Bytes + text.size() > Most_Kept_Bytes)
        return false;
    run.Host->Echo_Print(text, !stay);
    print.Kept_For_Form0.push_back({text, stay});
    print.Kept_Bytes += text.size();
    return true;
}

} // namespace

void Print_Text(Run_State& run, const std::string& text, bool stay) {
    if (run.Windows_Deferred) {
        if (Keep_For_Form0(run, text, stay)) return;
        Ensure_Windows(run);
    }
    Load_Window_System().Print_On_Target(run, text, stay);
}

void Clear_Print(Run_State& run) {
    if (Window_System* system = Window_System_Loaded(); system && run.Windows) system->Clear_Scene_Print(run);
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
            Raise_Error(run, text_item ? Error::Not_Correct_String_Expression
                                       : Error::Not_Correct_Arithmetic_Expression);
            return;
        }
        line += printed;
        if (last) break;
    }
    Print_Text(run, line, stay);
}

constexpr Handler_Binding Bindings[] = {
    {Code::PRINT_EMPTY, Statement_Print_Empty},
    {Code::PRINT, Statement_Print_List},
};

} // namespace

std::span<const Handler_Binding> Print_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
