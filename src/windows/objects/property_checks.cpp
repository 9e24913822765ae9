/*
 * Takes a property statement from its argument texts to a checked call. Property_Applies evaluates
 * the object number, lets Further_Values evaluate and range-test the rest, rounds the numbers, and
 * decides by kind whether the statement acts. The first failed check ends the sequence, so the
 * order of the steps decides which error the user sees. Handlers then ask Property_Widget for the
 * widget to change.
 */
#include "windows/objects/property_checks.h"

#include <optional>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_values.h"
#include "windows/shell/form_window.h"
#include "windows/objects/object_checks.h"

namespace kestrilon {
namespace {

// The error a value outside its range raises, or none when it is inside.
std::optional<Error> Range_Error(Value_Test test, double value) {
    // Each case tests for the accepted range, so a NaN fails all of them except Any.
    switch (test) {
    case Value_Test::Any:
        return std::nullopt;
    case Value_Test::Not_Negative:
        if (value >= 0) return std::nullopt;
        return Error::Negative_Value;
    case Value_Test::Positive:
        if (value > 0) return std::nullopt;
        return Error::Zero_Or_Negative_Value;
    case Value_Test::Colour_Part:
        // Tested before rounding: 255.3 is refused even though it is nearest to 255.
        if (value >= 0 && value <= 255) return std::nullopt;
        return Error::Value_Not_Between_0_And_255;
    case Value_Test::At_Least_One:
        if (value >= 1) return std::nullopt;
        return Error::Value_Not_At_Least_1;
    case Value_Test::From_One:
        // Same test as At_Least_One with another error. Unlike Positive it refuses 0.5.
        if (value >= 1) return std::nullopt;
        return Error::Zero_Or_Negative_Value;
    case Value_Test::Whole_Positive:
        // 0.2 is above 0 but becomes 0 as an integer, so it is refused here, while Positive
        // accepts it.
        if (value > 0 && Real_To_Integer(value) > 0) return std::nullopt;
        return Error::Zero_Or_Negative_Value;
    }
    return std::nullopt;
}

const std::string& Argument_Text(const Run_State& run, int index) {
    // Argument_1 is the object number, so index 0 is Argument_2; indexes run from 0 to 2.
    return index == 0 ? run.Argument_2 : index == 1 ? run.Argument_3 : run.Argument_4;
}

// Step 3: the further arguments in order, each range test right after its
// value; the numbers stay unrounded here.
bool Further_Values(Run_State& run, const Property_Rule& rule, std::array<double, 3>& numbers,
                    std::string& text) {
    for (int i = 0; i < rule.Argument_Count; ++i) {
        const Further_Argument& argument = rule.Arguments[static_cast<std::size_t>(i)];
        if (argument.Is_Text) {
            // There is one text slot per call, so a rule can carry a single text argument. Its
            // place in numbers stays 0.
            if (!String_Value(run, Argument_Text(run, i), text)) {
                Raise_Error(run, Error::Not_Correct_String_Expression);
                return false;
            }
            continue;
        }
        double& value = numbers[static_cast<std::size_t>(i)];
        if (!Numeric_Value(run, Argument_Text(run, i), value)) {
            Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
            return false;
        }
        if (const std::optional<Error> error = Range_Error(argument.Test, value)) {
            Raise_Error(run, *error);
            return false;
        }
    }
    return true;
}

} // namespace

bool Property_Applies(Run_State& run, const Property_Rule& rule, Property_Call& call) {
    double number = 0;
    if (!Object_Number_Value(run, run.Argument_1, number)) return false;
    // When both the object and an argument are wrong, this flag decides which error is raised.
    if (rule.Early_Existence && !Defined_Object_Number(run, number, call.Number)) return false;
    std::array<double, 3> numbers{};
    if (!Further_Values(run, rule, numbers, call.Text)) return false;
    call.Numbers = numbers;
    for (int i = 0; i < rule.Argument_Count; ++i)
        if (!rule.Arguments[static_cast<std::size_t>(i)].Is_Text)
            call.Values[static_cast<std::size_t>(i)] = Real_To_Integer(numbers[static_cast<std::size_t>(i)]);
    if (!rule.Early_Existence && !Defined_Object_Number(run, number, call.Number)) return false;
    call.Kind = Kind_Of(run, call.Number);
    // FORM0 is settled by Form0_Acts alone; the two kind sets aren't consulted for it.
    if (call.Number == 0) {
        if (rule.Form0_Acts) return true;
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return false;
    }
    if (rule.Refused.Has(call.Kind)) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return false;
    }
    // A kind in neither set gives false without an error: the statement is accepted and does
    // nothing.
    return rule.Acts_On.Has(call.Kind);
}

// Null also covers a component whose widget is gone, so callers test the result before using it.
QWidget* Property_Widget(Run_State& run, int n) {
    if (n == 0) return &Form0_Window(run);
    Object_Component* component = Component_Of(run, n);
    return component ? component->Widget.data() : nullptr;
}

} // namespace kestrilon
