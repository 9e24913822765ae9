#pragma once
// The longest text any operation builds: concatenation, READ, a line read
// from standard input, the text functions. Beyond it the statement ends with
// the fault "Out of memory", as a 32-bit process would, instead of
// exhausting the machine.
#include <cstddef>

#include "core/run/statement_fault.h"

namespace kestrilon {

inline constexpr std::size_t Max_Built_Text_Length = std::size_t{1} << 28; // 256 MiB

inline void Check_Built_Length(std::size_t length) {
    if (length > Max_Built_Text_Length) Raise_Fault("Out of memory");
}

} // namespace kestrilon
