#pragma once
// How statements turn an evaluated number into a 32-bit integer.
#include <cstdint>

namespace kestrilon {

// Nearest 32-bit integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// A value outside the 32-bit range (or not a number) is a fault that escapes
// the statement with a clear message.
std::int32_t Real_To_Integer(double value);

// WAIT and PAUSE: truncation toward zero, same range fault.
std::int32_t Real_To_Integer_Truncated(double value);

} // namespace kestrilon
