/*
 * Implements the text functions on byte strings, with positions counted from 1 and a search result
 * of 0 for no match. Each function takes views of its arguments and writes result.Text or
 * result.Number; unusable counts, positions and characters go through Fail. A cut that starts past
 * the end of the text is no failure: it succeeds and leaves result.Text untouched. Functions that
 * can build more text than they were given call Check_Built_Length before they allocate.
 */
#include "core/values/functions_text.h"

#include <algorithm>
#include <string>

#include "core/run/statement_fault.h"
#include "core/values/function_rules_messages.h"

namespace kestrilon {
namespace {

bool Fail(Function_Result& result, const Message_Pair& message) {
    // Only the address is kept, so the message must outlive the result; a temporary pair must not
    // be passed.
    result.Failure = &message;
    return false;
}

// Blanks and control characters.
bool Is_Trimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

} // namespace

bool Function_Asc(Run_State&, const Function_Value* a, Function_Result& result) {
    // Empty text gives 0, as a leading NUL byte does. The unsigned cast makes the byte 0xE9 give
    // 233, not a negative code.
    result.Number = a[0].Text.empty() ? 0 : static_cast<unsigned char>(a[0].Text.front());
    return true;
}

bool Function_Instr(Run_State&, const Function_Value* a, Function_Result& result) {
    const std::string_view text = a[0].Text, sought = a[1].Text;
    // find would report empty text at offset 0, which would become position 1, so an empty search
    // text is turned into no match first.
    const std::size_t at = sought.empty() ? std::string_view::npos : text.find(sought);
    result.Number = at == std::string_view::npos ? 0 : static_cast<long double>(at + 1);
    return true;
}

bool Function_Instr_Pos(Run_State&, const Function_Value* a, Function_Result& result) {
    const std::string_view text = a[0].Text, sought = a[1].Text;
    const std::int32_t start = a[2].Integer;
    if (start <= 0) return Fail(result, Negative_Or_Zero_Value_Message);
    result.Number = 0;
    if (static_cast<std::size_t>(start) >= text.size() || sought.empty()) return true;
    // The start counts from 1 and find from 0: looking for "na" in "banana" from 4 searches from
    // offset 3, finds offset 4 and gives 5.
    const std::size_t at = text.find(sought, static_cast<std::size_t>(start) - 1);
    if (at != std::string_view::npos) result.Number = static_cast<long double>(at + 1);
    return true;
}

bool Function_Left(Run_State&, const Function_Value* a, Function_Result& result) {
    // The sign must be checked before the cast, which would turn -1 into a huge count and return
    // the whole text. A count beyond the end is cut by substr.
    if (a[1].Integer < 0) return Fail(result, Negative_Value_Message);
    result.Text.assign(a[0].Text.substr(0, static_cast<std::size_t>(a[1].Integer)));
    return true;
}

bool Function_Right(Run_State&, const Function_Value* a, Function_Result& result) {
    if (a[1].Integer < 0) return Fail(result, Negative_Value_Message);
    const std::string_view text = a[0].Text;
    // The smaller of the two keeps the subtraction below from wrapping: 5 characters of "abc" give
    // all of "abc".
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(a[1].Integer));
    result.Text.assign(text.substr(text.size() - count));
    return true;
}

bool Function_Right_Pos(Run_State&, const Function_Value* a, Function_Result& result) {
    const std::int32_t start = a[1].Integer;
    if (start < 0) return Fail(result, Negative_Value_Message);
    const std::string_view text = a[0].Text;
    // This guard must come before substr, which throws for an offset beyond the end; a start of 0
    // would also wrap when 1 is taken away.
    if (start == 0 || static_cast<std::size_t>(start) > text.size()) return true;
    result.Text.assign(text.substr(static_cast<std::size_t>(start) - 1));
    return true;
}

bool Function_Mid(Run_State&, const Function_Value* a, Function_Result& result) {
    const std::int32_t start = a[1].Integer, count = a[2].Integer;
    if (start <= 0 || count <= 0) return Fail(result, Negative_Or_Zero_Value_Message);
    const std::string_view text = a[0].Text;
    if (static_cast<std::size_t>(start) > text.size()) return true;
    // From "abcde", start 2 and count 3 give "bcd"; a count that runs past the end is cut short.
    result.Text.assign(text.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(count)));
    return true;
}

bool Function_Insert(Run_State&, const Function_Value* a, Function_Result& result) {
    const std::int32_t position = a[2].Integer;
    if (position <= 0) return Fail(result, Negative_Or_Zero_Value_Message);
    const std::string_view text = a[0].Text, inserted = a[1].Text;
    Check_Built_Length(text.size() + inserted.size());
    // A position past the end appends: "X" put into "abc" at 9 takes offset 3 and gives "abcX",
    // while position 1 puts it in front.
    const std::size_t at = std::min(text.size(), static_cast<std::size_t>(position) - 1);
    result.Text.reserve(text.size() + inserted.size());
    result.Text.assign(text.substr(0, at));
    result.Text.append(inserted);
    result.Text.append(text.substr(at));
    return true;
}

bool Function_String(Run_State&, const Function_Value* a, Function_Result& result) {
    const std::int32_t count = a[0].Integer;
    if (count <= 0) return Fail(result, Negative_Or_Zero_Value_Message);
    if (a[1].Text.size() != 1) return Fail(result, Invalid_Character_Message);
    Check_Built_Length(static_cast<std::size_t>(count));
    result.Text.assign(static_cast<std::size_t>(count), a[1].Text.front());
    return true;
}

bool Function_Lower(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Text.assign(a[0].Text);
    // Only the ASCII letters change; accented Windows-1252 bytes lie outside the range and stay as
    // they are.
    for (char& c : result.Text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return true;
}

bool Function_Upper(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Text.assign(a[0].Text);
    for (char& c : result.Text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return true;
}

bool Function_Trim(Run_State&, const Function_Value* a, Function_Result& result) {
    // Only the view shrinks, so the text is copied once, after both ends are done. Text made
    // wholly of blanks ends up empty.
    std::string_view text = a[0].Text;
    while (!text.empty() && Is_Trimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && Is_Trimmed(text.back())) text.remove_suffix(1);
    result.Text.assign(text);
    return true;
}

bool Function_Ltrim(Run_State&, const Function_Value* a, Function_Result& result) {
    std::string_view text = a[0].Text;
    while (!text.empty() && Is_Trimmed(text.front())) text.remove_prefix(1);
    result.Text.assign(text);
    return true;
}

bool Function_Rtrim(Run_State&, const Function_Value* a, Function_Result& result) {
    std::string_view text = a[0].Text;
    while (!text.empty() && Is_Trimmed(text.back())) text.remove_suffix(1);
    result.Text.assign(text);
    return true;
}

bool Function_Reverse(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Text.assign(a[0].Text.rbegin(), a[0].Text.rend());
    return true;
}

} // namespace kestrilon
