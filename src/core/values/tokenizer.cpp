#include "core/values/tokenizer.h"

namespace kestrilon {

char Name_Type_Letter(std::string_view name) {
    // No function name is this long; longer names are variables or words.
    constexpr std::size_t Longest_Function_Name = 48;
    if (name.size() > Longest_Function_Name) return 'V';
    char upper[Longest_Function_Name];
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const std::string_view upper_name(upper, name.size());
    if (Is_F_Function_Name(upper_name)) return 'F';
    if (Is_W_Function_Name(upper_name)) return 'W';
    return 'V';
}

} // namespace kestrilon
