#pragma once
// Small text operations shared by preparation, recognition and evaluation.
// Texts are Windows-1252 bytes; only the ASCII letters change case.
#include <string>
#include <string_view>

namespace kestrilon {

// Blanks and control characters, the characters trimming removes.
inline bool Is_Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trim(std::string_view text);
// The same piece without copying it.
std::string_view Trimmed_View(std::string_view text);
std::string Upper_Case(std::string_view text);

// Position (0-based) of the first comma at parenthesis depth 0, npos if none.
// Double quotes are not considered.
std::size_t Top_Level_Comma(std::string_view text);

} // namespace kestrilon
