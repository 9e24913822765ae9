// INPUT and its options, and the statements that place the print position.
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "platform/shared/qstring_cp1252.h"
#include "core/system/termination_signals.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "windows/shell/form_window.h"
#include "windows/objects/object_checks.h"
#include "core/statements/print_output.h"
#include "windows/objects/window_state.h"

namespace kestrilon {
namespace {

// INPUT "prompt"; VARIABLE: the prompt between the first two double quotes,
// the variable after the last semicolon. False (error 48) when the closing
// quote or the semicolon is missing, the semicolon comes inside the prompt,
// or a further double quote follows.
bool Split_Prompt(const std::string& text, std::string& prompt, std::string& variable) {
    // The search starts at 1 because the caller has checked that text[0] is the opening quote. For
    // "Name"; a$ the closing quote is at 5 and the semicolon at 6, which gives the prompt Name and
    // the variable A$.
    const std::size_t closing = text.find('"', 1);
    if (closing == std::string::npos || text.find('"', closing + 1) != std::string::npos) return false;
    const std::size_t semicolon = text.rfind(';');
    if (semicolon == std::string::npos || semicolon < closing) return false;
    prompt = text.substr(1, closing - 1);
    variable = text.substr(semicolon + 1);
    // When nothing but spaces follows the semicolon, find_first_not_of gives npos; min turns that
    // into the full length, so the variable becomes empty.
    variable.erase(0, std::min(variable.find_first_not_of(' '), variable.size()));
    for (char& c : variable) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return true;
}

// Waits, letting events through, until a character is typed on the main
// window; false when the application is ending meanwhile.
bool Wait_For_Typed_Character(Run_State& run, std::string& typed) {
    // Each turn lets events through first, then looks at the key buffer before asking whether the
    // application is ending, so a key that is already there is still delivered. The buffer is
    // handed over whole and emptied, so no key is read twice.
    for (;;) {
        run.Host->Process_Pending_Events();
        if (!run.Events.Key_Buffer.empty()) {
            typed = run.Events.Key_Buffer;
            run.Events.Key_Buffer.clear();
            return true;
        }
        if (run.Host->Ending()) return false;
        Check_Termination_Request(); // a signal ends the wait and the run
        // The short pause keeps the wait from using the processor all the time.
        run.Host->Wait_Milliseconds(5, false);
    }
}

// Keys typed on FORM0 up to Enter, each echoed when INPUT_VISIBLE is on; in
// console mode the next line of standard input, echoed the same way.
bool Read_Typed_Line(Run_State& run, std::string& input, bool& input_ended) {
    // Read_Keyboard_Line decides the path: when it returns true the line is complete, otherwise
    // keys are collected one by one. Both paths append to input, which works for repeated calls
    // because INPUT asks again only while input is empty.
    std::string line;
    if (run.Host->Read_Keyboard_Line(line, input_ended)) {
        for (char c : line)
            if (run.Print.Input_Visible) Print_Text(run, std::string(1, c), true);
        input += line;
    } else {
        for (std::string typed; Wait_For_Typed_Character(run, typed);) {
            // Enter arrives as a carriage return; it ends the line and is neither stored nor
            // echoed.
            if (typed == "\r") break;
            input += typed;
            if (run.Print.Input_Visible) Print_Text(run, typed, true);
        }
        // The loop above stops both on Enter and when the application is ending; this tells the
        // two apart, so that a half-typed line is not taken as an answer.
        if (run.Host->Ending()) return false;
    }
    Print_Text(run, std::string(), false);
    return true;
}

// Source 0 is FORM0, whose window is also activated so that typed keys reach it. An EDIT or COMBO
// only gets the focus, and for a source of another kind the focus stays where it is.
void Take_Focus(Run_State& run) {
    const int source = run.Windows->Objects.Input_Source;
    if (source == 0) {
        Form_Window& window = Form0_Window(run);
        window.activateWindow();
        window.setFocus();
    } else if (run.Windows->Objects.Input_Source_Kind == Kind::Edit || run.Windows->Objects.Input_Source_Kind == Kind::Combo) {
        if (Object_Component* component = Component_Of(run, source); component && component->Widget)
            component->Widget->setFocus();
    }
}

// The current text of an EDIT or COMBO source.
std::string Source_Text(Run_State& run) {
    Object_Component* component = Component_Of(run, run.Windows->Objects.Input_Source);
    QWidget* control = component ? component->Widget.data() : nullptr;
    if (!control) return {};
    // Asking a control for a property it does not have gives an invalid QVariant, so this picks
    // currentText for a combo box and text for a line edit without casting to either class.
    const QByteArray property = control->property("currentText").isValid() ? "currentText" : "text";
    return QString_To_Cp1252(control->property(property.constData()).toString());
}

// Works in the order prompt, focus, variable, reading, storing. A malformed prompt is refused
// before the focus moves, while an undefined variable is reported after it has moved but before
// anything is printed or read.
void Statement_Input(Run_State& run) {
    // Skips the 6 characters of INPUT and the separator after it; the size test keeps substr from
    // throwing on a shorter statement.
    std::string text = run.Statement_As_Written.size() > 6 ? run.Statement_As_Written.substr(6) : std::string();
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    std::string prompt, variable = run.Argument_1;
    const bool has_prompt = text.size() >= 2 && text[0] == '"';
    if (has_prompt && !Split_Prompt(text, prompt, variable)) {
        Raise_Error(run, Error::Not_Correct_Expression);
        return;
    }
    Take_Focus(run);
    Variable_Reference reference;
    if (!Resolve_Variable(run, variable, reference)) {
        Raise_Error(run, Error::Not_Defined_Variable);
        return;
    }
    const int source_kind = run.Windows->Objects.Input_Source == 0 ? Kind::Form0 : run.Windows->Objects.Input_Source_Kind;
    std::string input;
    bool input_ended = false; // console input has run out: asking again would never end
    for (;;) {
        // Asking again makes sense only for FORM0. An EDIT or COMBO is read at once, without
        // waiting, so repeating on an empty control would loop without letting the user type. With
        // INPUT_REDO on, Enter alone on FORM0 leaves input empty and prints the prompt again.
        const bool last_pass = !run.Print.Input_Redo || source_kind != Kind::Form0 || input_ended;
        if (has_prompt)
            Print_Text(run, run.Print.Input_Mark ? prompt + "?" : prompt, true);
        else if (run.Print.Input_Mark)
            Print_Text(run, "?", true);
        // Keys typed before the prompt appeared do not count as part of the answer.
        run.Events.Key_Buffer.clear();
        if (source_kind == Kind::Edit || source_kind == Kind::Combo)
            input = Source_Text(run);
        else if (source_kind == Kind::Form0 && !Read_Typed_Line(run, input, input_ended))
            return; // the application ends meanwhile
        if (!input.empty() || last_pass || input_ended) break;
    }
    // An empty answer is no error: the variable keeps its earlier value.
    if (input.empty()) return;
    // The answer goes through the same evaluation as a statement's arguments, chosen by the
    // variable's kind, and is stored only when that succeeds.
    if (Is_String_Kind(reference.Kind)) {
        std::string value;
        if (!String_Value(run, input, value)) {
            Raise_Error(run, Error::Not_Correct_String_Expression);
            return;
        }
        Store_Text(run, reference, value);
    } else {
        double value = 0;
        if (!Numeric_Value(run, input, value)) {
            Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
            return;
        }
        Store_Number(run, reference, value);
    }
}

// Argument i goes to the i-th member named in the template, so PRINT_Y_LOCATE puts its first
// argument into Print_Y. There are two argument texts, hence at most two coordinates.
template <double Print_State::*... Coordinates> void Statement_Locate(Run_State& run) {
    const std::string* texts[] = {&run.Argument_1, &run.Argument_2};
    double values[sizeof...(Coordinates)] = {};
    for (std::size_t i = 0; i < sizeof...(Coordinates); ++i)
        if (!Numeric_Value(run, *texts[i], values[i])) {
            Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
            return;
        }
    // Storing starts only after every argument has been evaluated, so an error in the second
    // leaves Print_X as it was. The comma fold runs from left to right, which pairs values[0] with
    // the first member.
    std::size_t i = 0;
    ((run.Print.*Coordinates = values[i++]), ...);
}

// Option and value are fixed at compile time, so each ON or OFF statement gets a handler of its
// own that reads no argument.
template <bool Print_State::*Option, bool Value> void Statement_Input_Option(Run_State& run) {
    run.Print.*Option = Value;
}

constexpr Handler_Binding Bindings[] = {
    {Code::INPUT, Statement_Input},
    {Code::PRINT_LOCATE, Statement_Locate<&Print_State::Print_X, &Print_State::Print_Y>},
    {Code::PRINT_X_LOCATE, Statement_Locate<&Print_State::Print_X>},
    {Code::PRINT_Y_LOCATE, Statement_Locate<&Print_State::Print_Y>},
    {Code::INPUT_MARK_ON, Statement_Input_Option<&Print_State::Input_Mark, true>},
    {Code::INPUT_MARK_OFF, Statement_Input_Option<&Print_State::Input_Mark, false>},
    {Code::INPUT_REDO_ON, Statement_Input_Option<&Print_State::Input_Redo, true>},
    {Code::INPUT_REDO_OFF, Statement_Input_Option<&Print_State::Input_Redo, false>},
    {Code::INPUT_VISIBLE_ON, Statement_Input_Option<&Print_State::Input_Visible, true>},
    {Code::INPUT_VISIBLE_OFF, Statement_Input_Option<&Print_State::Input_Visible, false>},
};

} // namespace

// The span refers to the static table, so it stays valid for the whole run.
std::span<const Handler_Binding> Input_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
