/*
 * Trims, upper-cases and splits text byte by byte, without consulting the locale.
 */
#include "core/values/text_basics.h"

namespace kestrilon {

std::string_view Trimmed_View(std::string_view text) {
    std::size_t start = 0, end = text.size();
    while (start < end && Is_Blank(text[start])) ++start;
    while (end > start && Is_Blank(text[end - 1])) --end;
    // The view points into the caller's text and must not outlive it. A text of blanks only gives
    // an empty view.
    return text.substr(start, end - start);
}

std::string Trim(std::string_view text) { return std::string(Trimmed_View(text)); }

std::string Upper_Case(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

// In "F(1,2),3" the comma at 3 is at depth 1, so the result is 6.
std::size_t Top_Level_Comma(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')') --depth;
        else if (text[i] == ',' && depth == 0) return i;
    }
    return std::string_view::npos;
}

} // namespace kestrilon
