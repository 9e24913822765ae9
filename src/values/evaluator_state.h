#pragma once
// Work state of the expression evaluator, shared by all evaluations (they
// never nest). Token_Values and Token_Types always have the same length: one
// type letter per entry. Each entry carries its text and, once it has been
// converted, its number, so that a value is converted at most once however
// often the rules look at it. The storage is kept between evaluations, so
// the common paths do not allocate.
#include <string>
#include <vector>

namespace kestrilon {

struct Expression_Token {
    enum class Number_State : unsigned char { Unknown, Valid, Invalid };
    std::string Text;
    long double Number = 0.0L;              // meaningful when Valid
    Number_State Conversion = Number_State::Unknown;
};

struct Evaluator_State {
    std::vector<Expression_Token> Token_Values;
    std::string Token_Types;
    bool Changed_Flag = false;
    // From this many entries on, the rules search through an index of the
    // pattern occurrences (n log n) instead of the type letters (n squared).
    // Tests lower it to check the indexed search on every expression.
    std::size_t Indexed_From = 48;
};

} // namespace kestrilon
