/*
 * Texts become numbers and numbers become texts here. VAL, NUMERIC and STR$ hand the run's decimal
 * separator to the shared parser or formatter, so the same text can be read differently once that
 * setting changes. Unreadable text is handled in three ways: VAL returns a failure, NUMERIC
 * answers 0, and HEX raises an integer fault.
 */
#include "core/values/functions_conversion.h"

#include <algorithm>

#include "core/run/run_state.h"
#include "core/values/function_rules_messages.h"
#include "core/values/number_text.h"

namespace kestrilon {

bool Hexadecimal_To_Integer(std::string_view text, std::int32_t& value) {
    if (text.empty()) return false;
    std::uint64_t total = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else return false;
        total = total * 16 + static_cast<std::uint64_t>(digit);
        // Testing after each digit keeps total below 2^36 even at its highest, so the 64-bit sum
        // cannot wrap however long the text is. Leading zeros cost nothing.
        if (total > 0xFFFFFFFFULL) return false;
    }
    // Written only on success; "80000000" becomes -2147483648.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(total));
    return true;
}

bool Function_Val(Run_State& run, const Function_Value* a, Function_Result& result) {
    long double value = 0;
    if (!Text_To_Number(a[0].Text, run.Decimal_Separator, value)) {
        result.Failure = &Function_Error_Message;
        return false;
    }
    result.Number = static_cast<double>(value);
    return true;
}

bool Function_Numeric(Run_State& run, const Function_Value* a, Function_Result& result) {
    long double value = 0;
    result.Number = Text_To_Number(a[0].Text, run.Decimal_Separator, value) ? 1 : 0;
    return true;
}

bool Function_Hex(Run_State&, const Function_Value* a, Function_Result& result) {
    std::int32_t value = 0;
    // Not a hexadecimal number: the conversion failure ends the statement.
    if (!Hexadecimal_To_Integer(a[0].Text, value)) Raise_Integer_Fault(a[0].Text);
    result.Number = value;
    return true;
}

bool Function_Hex_Text(Run_State&, const Function_Value* a, Function_Result& result) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    // Unsigned, so the shift below brings in zeros and the loop ends for negative values too,
    // after at most eight digits.
    std::uint32_t value = static_cast<std::uint32_t>(a[0].Integer);
    char text[8];
    int length = 0;
    // The body runs once even for 0, which gives "0" and not an empty text.
    do {
        text[length++] = Digits[value & 0xFU];
        value >>= 4;
    } while (value != 0);
    result.Text.assign(std::string_view(text, static_cast<std::size_t>(length)));
    // Digits were produced lowest first: 26 gives "A1", turned round to "1A".
    std::reverse(result.Text.begin(), result.Text.end());
    return true;
}

bool Function_Str(Run_State& run, const Function_Value* a, Function_Result& result) {
    result.Text = Format_General(a[0].Number, run.Decimal_Separator);
    return true;
}

} // namespace kestrilon
