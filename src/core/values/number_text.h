#pragma once
// Numbers as the language writes and reads them. Every computed number is
// kept as text between two operations: the general format with 15
// significant digits, and the conversion back with the decimal mark in force.
// Conversions never follow the process locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrilon {

// Longest text Format_General can write ("-1.23456789012345E-4951").
inline constexpr int Number_Text_Capacity = 32;

// value == trunc(value) && |value| < 10^15, without the extended-precision
// rounding that trunc costs (two changes of the x87 rounding mode): such a
// value is a double and a 64-bit integer exactly, and only such a value
// converts to both and back unchanged.
inline bool Is_Whole_Below_1e15(long double value) {
    if (!(value < 1e15L && value > -1e15L)) return false;
    const double near = static_cast<double>(value);
    if (static_cast<long double>(near) != value) return false;
    return static_cast<double>(static_cast<long long>(near)) == near;
}

// General format: 15 significant digits, trailing zeros and a trailing mark
// removed; plain notation for zero and for magnitudes from 0.0001 up to but
// excluding 1E15, otherwise "d.ddE-5" style; "INF", "NAN" with a leading
// minus when their sign is negative. Writes into out (no terminator) and
// returns the length.
int Format_General(long double value, char decimal_mark, char* out);
// The general path alone (exact 15-digit rounding of any value), which the
// whole-number shortcut of Format_General must always agree with.
int Format_General_By_Digits(long double value, char decimal_mark, char* out);
std::string Format_General(long double value, char decimal_mark);

// Optional sign, digits with at most one decimal mark (at least one digit),
// optional exponent "E"/"e" with optional sign and at least one digit.
// Nothing else, not even blanks. Overflow beyond the extended range fails.
bool Text_To_Number(std::string_view text, char decimal_mark, long double& value);

// Optional sign and decimal digits, within the 32-bit range.
bool Text_To_Integer(std::string_view text, std::int32_t& value);

// The two conversion failures that escape a statement through Raise_Fault.
[[noreturn]] void Raise_Floating_Point_Fault(std::string_view text);
[[noreturn]] void Raise_Integer_Fault(std::string_view text);

long double Number_Or_Fault(std::string_view text, char decimal_mark);
std::int32_t Integer_Or_Fault(std::string_view text);

// Nearest integer, halves to even, as a 32-bit integer. Values beyond the
// 32-bit range saturate to its ends so that range checks after it still
// refuse them; a not-a-number is a fault.
std::int32_t Round_Half_Even_To_Int32(double value);

} // namespace kestrilon
