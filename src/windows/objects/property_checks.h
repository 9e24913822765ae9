#pragma once
// The checks that every property statement runs, in the language's order:
// the object number (46, 47), the statement's further arguments each with
// its range test on the unrounded value (29 or 52, then 73, 75, 79 or 125),
// existence (51; first, for the statements that test it early), then the
// kind: refused (50), changed, or accepted with nothing to do.
#include <array>
#include <string>

#include "windows/objects/object_kinds.h"

class QWidget;

namespace kestrilon {

struct Run_State;

// The range a numeric argument must lie in, tested before rounding.
enum class Value_Test {
    Any,
    Not_Negative,   // 0 or more, else 125
    Positive,       // above 0, else 79
    Colour_Part,    // 0 .. 255, else 75
    At_Least_One,   // 1 or more, else 73
    From_One,       // 1 or more, else 79
    Whole_Positive, // above 0, and still after rounding, else 79
};

struct Further_Argument {
    bool Is_Text = false;
    Value_Test Test = Value_Test::Any;
};

inline constexpr Further_Argument Number_Argument(Value_Test test = Value_Test::Any) {
    return {false, test};
}
inline constexpr Further_Argument Text_Argument() {
    return {true, Value_Test::Any};
}

struct Property_Rule {
    Kind_Set Acts_On;             // kinds the statement changes (n != 0)
    Kind_Set Refused;             // kinds that raise 50 (n != 0)
    bool Form0_Acts = true;       // n = 0: change the main window, else 50
    bool Early_Existence = false; // existence is tested before the further arguments
    int Argument_Count = 0;       // further arguments, from Argument_2 on
    std::array<Further_Argument, 3> Arguments{};
};

// COLOR and FONT_COLOR: red, green and blue, each 0..255 (75), with the
// object's existence tested first.
constexpr Property_Rule Colour_Rule(Kind_Set acts_on, Kind_Set refused) {
    return {.Acts_On = acts_on,
            .Refused = refused,
            .Early_Existence = true,
            .Argument_Count = 3,
            .Arguments = {Number_Argument(Value_Test::Colour_Part), Number_Argument(Value_Test::Colour_Part),
                          Number_Argument(Value_Test::Colour_Part)}};
}

// What the checks found: the object, its kind and the argument values.
struct Property_Call {
    int Number = 0;
    int Kind = 0;
    std::array<int, 3> Values{};     // numeric arguments, rounded, in order
    std::array<double, 3> Numbers{}; // the same before rounding
    std::string Text;                // the text argument, when there is one
};

// Runs the checks; true when the statement is to change object call.Number
// (the main window for 0). False after an error, and for a kind that the
// statement accepts without changing anything.
bool Property_Applies(Run_State& run, const Property_Rule& rule, Property_Call& call);

// The widget of a visual object: the main window for 0, else the control
// (FORM: its window); null for the kinds without one.
QWidget* Property_Widget(Run_State& run, int n);

} // namespace kestrilon
