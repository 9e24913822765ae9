#pragma once
// The two fixed lists of built-in function names. The tokenizer uses them to
// tell function names from variable names; declarations check them too.
// Both compare the upper-cased name exactly.
#include <string_view>

namespace kestrilon {

bool Is_F_Function_Name(std::string_view upper_name);
bool Is_W_Function_Name(std::string_view upper_name);

} // namespace kestrilon
