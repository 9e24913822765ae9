// FONT_SIZE, FONT_NAME, the font styles and FONT_COLOR. The font of a
// control is its own; a PICTURE's is the font of its drawing surface; FORM0's
// and a FORM's is the window's, which the controls inside share unless they
// were given their own.
#include <QFont>
#include <QWidget>
#include <algorithm>

#include "core/run/run_state.h"
#include "core/statements/statement_codes.h"
#include "platform/shared/qstring_cp1252.h"
#include "windows/shell/form_window.h"
#include "windows/objects/property_statements.h"
#include "windows/objects/window_state.h"

namespace kestrilon {
namespace {

using namespace Kind;

// Puts the same argument description in all three places; argument_count is 1 for the size and the
// name, and 0 for the styles, which pass an empty description.
constexpr Property_Rule Font_Rule(int argument_count, Further_Argument argument) {
    return {.Acts_On = Kinds::With_Font,
            .Refused = Property_Kinds::Without_Font,
            .Argument_Count = argument_count,
            .Arguments = {argument, argument, argument}};
}

// Applies change to the font in place, so whatever change does not touch stays as it was. For
// FORM0 it is called twice, once on the window's font and once on the surface's, so it must give
// the same result each time and not use up what it captures.
template <typename Change> void Change_Font(Run_State& run, const Property_Call& call, Change change) {
    if (call.Kind == Picture) {
        if (Object_Component* picture = Component_Of(run, call.Number)) {
            change(picture->Surface.Font);
            if (picture->Client) picture->Client->update();
        }
        return;
    }
    if (QWidget* widget = Property_Widget(run, call.Number)) {
        // The widget hands out its font read-only, so a copy is changed and set back whole.
        QFont font = widget->font();
        change(font);
        widget->setFont(font);
    }
    // FORM0's texts (PRINT, TEXT_WIDTH) take the change too.
    if (call.Number == 0) change(run.Windows->Form0_Surface.Font);
}

enum class Style { Bold, Italic, Underline, Strike };

struct Font_Style_Statement {
    int Code;
    Style Changed;
    bool On;
};

// A style statement missing from this table changes nothing, because Statement_Font_Style finds no
// row for it.
constexpr Font_Style_Statement Font_Style_Statements[] = {
    {Code::FONT_BOLD, Style::Bold, true},           {Code::FONT_BOLD_OFF, Style::Bold, false},
    {Code::FONT_ITALIC, Style::Italic, true},       {Code::FONT_ITALIC_OFF, Style::Italic, false},
    {Code::FONT_UNDERLINE, Style::Underline, true}, {Code::FONT_UNDERLINE_OFF, Style::Underline, false},
    {Code::FONT_STRIKE, Style::Strike, true},       {Code::FONT_STRIKE_OFF, Style::Strike, false},
};

void Set_Style(QFont& font, Style style, bool on) {
    switch (style) {
    case Style::Bold:
        // Qt's setBold sets the weight to bold or normal, so switching it off also loses any
        // weight in between.
        font.setBold(on);
        break;
    case Style::Italic:
        font.setItalic(on);
        break;
    case Style::Underline:
        font.setUnderline(on);
        break;
    case Style::Strike:
        font.setStrikeOut(on);
        break;
    }
}

} // namespace

void Statement_Font_Size(Run_State& run) {
    // QFont accepts only point sizes above zero, hence the At_Least_One test.
    static constexpr Property_Rule rule = Font_Rule(1, Number_Argument(Value_Test::At_Least_One));
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    Change_Font(run, call, [&call](QFont& font) { font.setPointSize(call.Values[0]); });
}

void Statement_Font_Name(Run_State& run) {
    static constexpr Property_Rule rule = Font_Rule(1, Text_Argument());
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    // The program's text is Windows-1252 and Qt wants a QString. A family that is not installed is
    // still accepted: Qt then picks a substitute when the font is used.
    Change_Font(run, call, [&call](QFont& font) { font.setFamily(Cp1252_To_QString(call.Text)); });
}

// Each style statement adds or removes its own style and keeps the others.
void Statement_Font_Style(Run_State& run) {
    static constexpr Property_Rule rule = Font_Rule(0, {});
    // One handler serves all eight style codes; the code of the running statement selects the row.
    const int code = run.Statement_Code;
    const auto* row = std::find_if(std::begin(Font_Style_Statements), std::end(Font_Style_Statements),
                                   [code](const Font_Style_Statement& entry) { return entry.Code == code; });
    Property_Call call;
    // Property_Applies comes first in the condition, so its checks run whether or not a row was
    // found.
    if (!Property_Applies(run, rule, call) || row == std::end(Font_Style_Statements)) return;
    Change_Font(run, call, [row](QFont& font) { Set_Style(font, row->Changed, row->On); });
}

void Statement_Font_Color(Run_State& run) {
    static constexpr Property_Rule rule = Colour_Rule(Kinds::With_Font, Property_Kinds::Without_Font);
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    const QColor colour(call.Values[0], call.Values[1], call.Values[2]);
    // A PICTURE has its colour in the surface alone: the widget's palette is not touched and no
    // repaint is asked for.
    if (call.Kind == Picture) {
        if (Object_Component* picture = Component_Of(run, call.Number)) picture->Surface.Font_Colour = colour;
        return;
    }
    // FORM0 goes on to the widget's palette as well, and keeps this colour even when no widget is
    // found.
    if (call.Number == 0) run.Windows->Form0_Surface.Font_Colour = colour; // FORM0's printed texts
    QWidget* widget = Property_Widget(run, call.Number);
    if (!widget) return;
    // Starting from the widget's present palette keeps its other colours, such as the background.
    QPalette palette = widget->palette();
    // Qt controls take their text colour from different roles, a label from WindowText, an edit
    // field from Text and a button from ButtonText, so all three are set without asking for the
    // kind.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace kestrilon
