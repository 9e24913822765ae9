#pragma once
// Hash for the name indexes of the variable and label tables: maps keyed by
// std::string and searched with std::string_view, so a lookup makes no string.
#include <cstddef>
#include <functional>
#include <string_view>

namespace kestrilon {

struct Name_Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

} // namespace kestrilon
