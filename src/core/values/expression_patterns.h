#pragma once
// Every pattern the rewriting rules search for in the type letters, each with
// a small number, so that a sequence can keep an index of where each pattern
// occurs. The function rules' signatures are taken from the function table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrilon {

using Pattern_Id = std::size_t;

// Enough for the fixed patterns and the function signatures.
inline constexpr std::size_t Most_Patterns = 96;

// A bit for each letter a type string holds (letters may share a bit): a
// pattern can occur only where every bit of its letters is present.
inline std::uint64_t Letter_Bits(std::string_view letters) {
    std::uint64_t bits = 0;
    for (char letter : letters) bits |= std::uint64_t{1} << (static_cast<unsigned char>(letter) & 63);
    return bits;
}

struct Pattern_Registry {
    std::vector<std::string_view> Texts;
    std::vector<std::uint64_t> Bits; // Letter_Bits of each text
    // The patterns that start with a letter, by that letter.
    std::array<std::vector<Pattern_Id>, 256> By_First_Letter;
    std::size_t Longest = 0;
    // Pattern ids of the function rules, in the order of Function_Rules().
    std::vector<Pattern_Id> Function_Patterns;

    Pattern_Id Id(std::string_view text) const; // the pattern must be registered
};

// The fixed patterns of the arithmetic and logical rules.
struct Rule_Patterns {
    Pattern_Id Division, Multiplication, Concatenation, Array_Read, Array_Read_2D;
    // Addition (index 0) and subtraction (1): the windows that give the pair
    // its neighbours, in the order they are tried; the last four have a minus
    // in front.
    std::array<std::array<Pattern_Id, 16>, 2> Additive_Windows;
    std::array<Pattern_Id, 7> Number_Parentheses; // "((N)", "+(N)", ... "C(N)"
    Pattern_Id Numeric_Comparison, Text_Comparison, Connective, Logical_Call, Logical_Nested, Logical_Closing;
};

Pattern_Registry Build_Pattern_Registry();
Rule_Patterns Build_Rule_Patterns();

// Built on first use. Inline: the rules ask at every search, and then pay
// only the check that the tables exist.
inline const Pattern_Registry& Patterns() {
    static const Pattern_Registry registry = Build_Pattern_Registry();
    return registry;
}

inline const Rule_Patterns& Rule_Pattern_Ids() {
    static const Rule_Patterns ids = Build_Rule_Patterns();
    return ids;
}

} // namespace kestrilon
