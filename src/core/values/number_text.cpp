/*
 * Converts between numbers and text without regard to the process locale, using the decimal mark
 * the caller passes. Formatting gives at most 15 significant digits, taken straight from whole
 * numbers and from printf's output otherwise. Parsing gathers the digits in an integer and scales
 * it by an exact power of ten, turning to the C library when that would lose precision. The
 * Text_To functions return false on bad text and leave the value alone, while the Or_Fault
 * functions raise a fault that quotes the text.
 */
#include "core/values/number_text.h"

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/run/statement_fault.h"

namespace kestrilon {

namespace {

// Powers of ten that long double holds exactly (5^27 < 2^64).
constexpr int Exact_Power_Limit = 27;

// The table is built once, at the first call. Every product up to 10^27 is exact, so the repeated
// multiplication gathers no rounding error; the last one, 10^28, is not stored.
const long double* Exact_Powers_Of_Ten() {
    static const auto table = [] {
        struct Table { long double value[Exact_Power_Limit + 1]; } t{};
        long double p = 1.0L;
        for (int i = 0; i <= Exact_Power_Limit; ++i) {
            t.value[i] = p;
            p *= 10.0L;
        }
        return t;
    }();
    return table.value;
}

locale_t C_Locale() {
    // Made once and kept for the whole process. strtold_l needs it to take '.' as the mark
    // whatever locale is set.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Adds no terminating NUL and checks no capacity: the caller provides the room and goes by the
// returned length.
int Append(char* out, int length, std::string_view text) {
    for (char c : text) out[length++] = c;
    return length;
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The rare conversions that the exact path cannot do: more than 19
// significant digits, or an exponent beyond the exactly held powers.
bool Convert_With_C_Library(std::string_view text, char decimal_mark, long double& value) {
    // The copy gives strtold_l the terminating NUL that a view lacks, and lets the decimal mark be
    // replaced.
    std::string copy(text);
    for (char& c : copy)
        if (c == decimal_mark) c = '.';
    char* end = nullptr;
    const long double result = strtold_l(copy.c_str(), &end, C_Locale());
    // Leftover characters and overflow to infinity are refused; a value too small to hold is
    // accepted as whatever tiny number or zero comes back.
    if (end != copy.c_str() + copy.size() || std::isinf(result)) return false;
    value = result;
    return true;
}

} // namespace

int Format_General(long double value, char decimal_mark, char* out) {
    // Whole numbers below 10^15 have at most 15 digits, so rounding keeps
    // them as they are: their text is their decimal digits (loop counters and
    // indexes, the common case, skip printf).
    if (value == std::trunc(value) && std::fabs(value) < 1e15L && value != 0.0L) {
        long long whole = static_cast<long long>(value);
        char reversed[20];
        int count = 0;
        const bool negative = whole < 0;
        if (negative) whole = -whole;
        // Digits come out last first and are then written backwards: -120 is stored as "021" and
        // becomes "-120".
        do {
            reversed[count++] = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        int length = 0;
        if (negative) out[length++] = '-';
        while (count > 0) out[length++] = reversed[--count];
        return length;
    }
    return Format_General_By_Digits(value, decimal_mark, out);
}

int Format_General_By_Digits(long double value, char decimal_mark, char* out) {
    int length = 0;
    if (std::isnan(value)) return Append(out, 0, std::signbit(value) ? "-NAN" : "NAN");
    if (std::isinf(value)) return Append(out, 0, std::signbit(value) ? "-INF" : "INF");
    if (value == 0.0L) return Append(out, 0, "0");

    // printf rounds the binary value exactly to 15 significant digits. Its
    // decimal mark follows the process locale, so only digits are read back.
    char scientific[64];
    // One digit before the mark and 14 after it make 15. For 1234.5 the digits kept are 12345,
    // once the trailing zeros are dropped, and the exponent is 3.
    std::snprintf(scientific, sizeof scientific, "%.14Le", value);
    char digits[16];
    int count = 0;
    const char* p = scientific;
    const bool negative = *p == '-';
    if (negative) ++p;
    for (; *p != 'e'; ++p)
        if (Is_Digit(*p) && count < 15) digits[count++] = *p;
    const int exponent = std::atoi(p + 1);
    while (count > 1 && digits[count - 1] == '0') --count;

    if (negative) out[length++] = '-';
    // These are the bounds of printf's %G at 15 digits: 0.0001 is written out in full, while
    // 0.00001 becomes 1E-5.
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            // Zeros dropped from the whole part are put back: digits 12 with exponent 3 give 1200.
            for (int i = 0; i <= exponent; ++i) out[length++] = i < count ? digits[i] : '0';
            if (count > exponent + 1) {
                out[length++] = decimal_mark;
                for (int i = exponent + 1; i < count; ++i) out[length++] = digits[i];
            }
        } else {
            out[length++] = '0';
            out[length++] = decimal_mark;
            // For 0.00123 the exponent is -3, so two zeros go between the mark and 123.
            for (int i = 0; i < -exponent - 1; ++i) out[length++] = '0';
            for (int i = 0; i < count; ++i) out[length++] = digits[i];
        }
        return length;
    }
    out[length++] = digits[0];
    if (count > 1) {
        out[length++] = decimal_mark;
        for (int i = 1; i < count; ++i) out[length++] = digits[i];
    }
    out[length++] = 'E';
    if (exponent < 0) out[length++] = '-';
    char exponent_text[8];
    const int exponent_length = std::snprintf(exponent_text, sizeof exponent_text, "%d", std::abs(exponent));
    return Append(out, length, std::string_view(exponent_text, static_cast<std::size_t>(exponent_length)));
}

std::string Format_General(long double value, char decimal_mark) {
    char buffer[Number_Text_Capacity];
    return std::string(buffer, static_cast<std::size_t>(Format_General(value, decimal_mark, buffer)));
}

bool Text_To_Number(std::string_view text, char decimal_mark, long double& value) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Up to 19 significant digits are gathered exactly into an integer.
    std::uint64_t mantissa = 0;
    int significant = 0;
    long long decimal_exponent = 0;
    bool inexact = false;
    bool any_digit = false;
    bool seen_mark = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (Is_Digit(c)) {
            any_digit = true;
            const int digit = c - '0';
            // Leading zeros use up no significant digit, but those after the mark still count in
            // the scale: 0.05 gives mantissa 5 and exponent -2.
            if (mantissa == 0 && digit == 0) {
                if (seen_mark) --decimal_exponent;
            } else if (significant < 19) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(digit);
                ++significant;
                if (seen_mark) --decimal_exponent;
            } else {
                // Nineteen digits always fit in 64 bits, so later ones are not stored. Before the
                // mark they still raise the exponent, and one that is not zero sends the text to
                // the C library.
                if (digit != 0) inexact = true;
                if (!seen_mark) ++decimal_exponent;
            }
        } else if (c == decimal_mark && !seen_mark) {
            seen_mark = true;
        } else {
            break;
        }
    }
    if (!any_digit) return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponent_negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
        long long exponent = 0;
        bool exponent_digit = false;
        for (; i < n && Is_Digit(text[i]); ++i) {
            exponent_digit = true;
            // Growth stops past a million, so a long run of exponent digits cannot overflow and
            // the exponent still stays far out of range.
            if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (!exponent_digit) return false;
        decimal_exponent += exponent_negative ? -exponent : exponent;
    }
    if (i != n) return false;

    // Zero is settled here whatever its exponent, and "-0" keeps its sign.
    if (mantissa == 0 && !inexact) {
        value = negative ? -0.0L : 0.0L;
        return true;
    }
    if (!inexact && decimal_exponent >= -Exact_Power_Limit && decimal_exponent <= Exact_Power_Limit) {
        // Both operands are exact, so one operation rounds correctly, exactly
        // as the C library's conversion would.
        const long double m = static_cast<long double>(mantissa);
        const long double* powers = Exact_Powers_Of_Ten();
        // 12.5 becomes 125 / 10. Dividing matters, since a factor of 0.1 would not be exact.
        long double result = decimal_exponent >= 0 ? m * powers[decimal_exponent] : m / powers[-decimal_exponent];
        value = negative ? -result : result;
        return true;
    }
    return Convert_With_C_Library(text, decimal_mark, value);
}

bool Text_To_Integer(std::string_view text, std::int32_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    long long result = 0;
    for (; i < text.size(); ++i) {
        if (!Is_Digit(text[i])) return false;
        result = result * 10 + (text[i] - '0');
        // 2147483648 passes here because it is valid after a minus sign; the check after the loop
        // refuses it when positive. Stopping this early also keeps result from overflowing.
        if (result > 2147483648LL) return false;
    }
    if (negative) result = -result;
    if (result > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(result);
    return true;
}

void Raise_Floating_Point_Fault(std::string_view text) {
    Raise_Fault("'" + std::string(text) + "' is not a valid floating point value");
}

void Raise_Integer_Fault(std::string_view text) {
    Raise_Fault("'" + std::string(text) + "' is not a valid integer value");
}

long double Number_Or_Fault(std::string_view text, char decimal_mark) {
    long double value = 0.0L;
    if (!Text_To_Number(text, decimal_mark, value)) Raise_Floating_Point_Fault(text);
    return value;
}

std::int32_t Integer_Or_Fault(std::string_view text) {
    std::int32_t value = 0;
    if (!Text_To_Integer(text, value)) Raise_Integer_Fault(text);
    return value;
}

// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
// Values out of range are held at the nearest limit. NaN must be caught first, as it would fail
// both comparisons and reach the cast, which is undefined for it.
std::int32_t Round_Half_Even_To_Int32(double value) {
    if (std::isnan(value)) Raise_Fault("Invalid floating point operation");
    const double rounded = std::nearbyint(value);
    if (rounded >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (rounded <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

} // namespace kestrilon
