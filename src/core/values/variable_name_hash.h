#pragma once
// Hash for the name indexes (variables, labels, keywords, function names): maps keyed by
// std::string and searched with std::string_view, so a lookup makes no string.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kestrilon {

struct Name_Hash {
    using is_transparent = void;
    // FNV-1a: names are short, and this costs a fraction of the general
    // string hash on the lookup that every statement makes.
    std::size_t operator()(std::string_view text) const noexcept {
        std::uint64_t hash = 14695981039346656037ull;
        for (char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        return static_cast<std::size_t>(hash);
    }
};

} // namespace kestrilon
