#pragma once
// One entry of the evaluator's work: its text and, once it has been
// converted, its number, so that a value is converted at most once however
// often the rules look at it.
#include <cstdint>
#include <string>

namespace kestrilon {

struct Expression_Token {
    enum class Number_State : unsigned char { Unknown, Valid, Invalid };
    std::string Text;
    long double Number = 0.0L;              // meaningful when Valid
    Number_State Conversion = Number_State::Unknown;
    std::int32_t Register = 0;              // while an expression's reduction is recorded
};

} // namespace kestrilon
