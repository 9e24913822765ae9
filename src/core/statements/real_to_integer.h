#pragma once
// How statements turn an evaluated number into a 32-bit integer.
#include <cstdint>

namespace kestrilon {

// Nearest 32-bit integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// A value outside the 32-bit range (or not a number) is a fault that escapes
// the statement with a clear message.
// Inline: most values are whole already (an integer's sum, a loop counter),
// and in range they are their own rounding.
std::int32_t Real_To_Integer_Rounded(double value);
inline std::int32_t Real_To_Integer(double value) {
    if (value >= -2147483648.0 && value <= 2147483647.0) {
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<double>(whole) == value) return whole;
    }
    return Real_To_Integer_Rounded(value);
}

// WAIT and PAUSE: truncation toward zero, same range fault.
std::int32_t Real_To_Integer_Truncated(double value);

} // namespace kestrilon
