/*
 * Six thin functions differ just in the name, argument count and number form they pass to one
 * helper. That helper formats the values, joins them into the result and shows them through the
 * host in a box laid out by Debug_Box_Text.
 */
#include "core/values/functions_debug.h"

#include "core/run/run_state.h"
#include "core/values/number_text.h"

namespace kestrilon {
namespace {

// Whole-number forms take W arguments, real forms N arguments.
bool Show_Values(Run_State& run, std::string_view name, const Function_Value* a, int count, bool whole,
                 Function_Result& result) {
    // Three slots set the upper limit for count; a form with more arguments needs a larger array.
    std::string values[3];
    for (int i = 0; i < count; ++i) {
        values[i] = whole ? std::to_string(a[i].Integer) : Format_General(a[i].Number, run.Decimal_Separator);
        // The values are joined with nothing between them, so 1 and 23 come back as "123".
        // Appending relies on result.Text being empty on entry.
        result.Text += values[i];
    }
    run.Host->Show_Message_Box(Message_Box_Kind::Information, Debug_Box_Text(name, values, count), false);
    return true;
}

} // namespace

std::string Debug_Box_Text(std::string_view name, const std::string* values, int count) {
    std::string text(name);
    // Numbering starts at 1 while the array starts at 0: values 4 and 7 give lines P1=4 and P2=7
    // after the name.
    for (int i = 0; i < count; ++i) text += "\n\rP" + std::to_string(i + 1) + "=" + values[i];
    return text;
}

bool Function_Ftesti(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Show_Values(run, "FTESTI$", a, 1, true, result);
}
bool Function_Ftestr(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Show_Values(run, "FTESTR$", a, 1, false, result);
}
bool Function_Ftestii(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Show_Values(run, "FTESTII$", a, 2, true, result);
}
bool Function_Ftestrr(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Show_Values(run, "FTESTRR$", a, 2, false, result);
}
bool Function_Ftestiii(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Show_Values(run, "FTESTIII$", a, 3, true, result);
}
bool Function_Ftestrrr(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Show_Values(run, "FTESTRRR$", a, 3, false, result);
}

} // namespace kestrilon
