/*
 * Mathematical built-ins computed in long double from the argument fields. Small helpers carry the
 * shared rules: Logarithm and Arc check the domain before calling the function they are given, and
 * Finite_Or_Fail turns an infinite or undefined result into a failure. Powers and remainders each
 * have a whole-number path, tried before the general formula. Parity reads its argument as text,
 * and the bit operations use the Integer field.
 */
#include "core/values/functions_math.h"

#include <cmath>
#include <cstdint>

#include "core/values/function_rules_messages.h"
#include "core/values/functions_messages.h"
#include "core/values/number_text.h"

namespace kestrilon {
namespace {

long double Argument(const Function_Value* arguments, int i) { return arguments[i].Number; }

// Only the address is stored, so message must be a lasting constant and not a temporary. Returning
// false lets callers write return Fail(...).
bool Fail(Function_Result& result, const Message_Pair& message) {
    result.Failure = &message;
    return false;
}

// A computation that overflowed or has no value is the function's failure.
bool Finite_Or_Fail(long double value, Function_Result& result) {
    if (!std::isfinite(value)) return Fail(result, Function_Error_Message);
    result.Number = value;
    return true;
}

// The function is a plain pointer, so the lambdas passed in must capture nothing. They also settle
// which overload of the standard logarithm is used.
bool Logarithm(long double x, long double (*log)(long double), const Message_Pair& not_positive,
               Function_Result& result) {
    if (x <= 0) return Fail(result, not_positive);
    return Finite_Or_Fail(log(x), result);
}

bool Arc(long double x, long double (*arc)(long double), Function_Result& result) {
    // Not-a-number passes both comparisons, but then comes out of arc as not-a-number and is
    // refused by Finite_Or_Fail.
    if (x < -1 || x > 1) return Fail(result, Not_Between_Minus_One_And_One_Message);
    return Finite_Or_Fail(arc(x), result);
}

// Whole exponents by repeated squaring and multiplication, as the exact
// path for integers; negative ones through the reciprocal.
long double Whole_Power(long double base, long long exponent) {
    // The caller limits the exponent to 2147483647 in magnitude, so the negation cannot overflow.
    unsigned long long n = exponent < 0 ? static_cast<unsigned long long>(-exponent)
                                        : static_cast<unsigned long long>(exponent);
    long double product = 1.0L;
    while (n != 0) {
        // Each set bit of n multiplies in the matching square. For 3 to the power 5, bits 101:
        // product 3, base 9, then base 81, then product 243.
        if (n & 1U) product *= base;
        base *= base;
        n >>= 1U;
    }
    // Zero to a negative power divides by zero and becomes infinite, which the caller's
    // Finite_Or_Fail reports.
    return exponent < 0 ? 1.0L / product : product;
}

// A whole number text: optional sign and digits, within 32 bits.
bool Parity(const Function_Value* arguments, bool odd, Function_Result& result) {
    std::int32_t value = 0;
    if (!Text_To_Integer(arguments[0].Text, value)) return Fail(result, Function_Error_Message);
    // Compared with 0 and not 1, because the remainder of a negative odd number is -1: -3 % 2 is
    // -1.
    const bool is_odd = value % 2 != 0;
    result.Number = is_odd == odd ? 1 : 0;
    return true;
}

} // namespace

bool Function_Sgn(Run_State&, const Function_Value* a, Function_Result& result) {
    const double x = a[0].Number;
    result.Number = x > 0 ? 1 : (x < 0 ? -1 : 0);
    return true;
}

bool Function_Int(Run_State&, const Function_Value* a, Function_Result& result) {
    // Rounds down, not towards zero: -2.5 gives -3.
    result.Number = std::floor(Argument(a, 0));
    return true;
}

bool Function_Frac(Run_State&, const Function_Value* a, Function_Result& result) {
    const long double x = Argument(a, 0);
    // Truncates where INT floors, so the sign of x is kept: -2.5 gives -0.5. INT and FRAC
    // therefore do not add up to x for negative fractions.
    result.Number = x - std::trunc(x);
    return true;
}

bool Function_Sqr(Run_State&, const Function_Value* a, Function_Result& result) {
    if (a[0].Number < 0) return Fail(result, Negative_Or_Zero_Value_Message);
    result.Number = std::sqrt(Argument(a, 0));
    return true;
}

bool Function_Exp(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Number = std::exp(Argument(a, 0));
    return true;
}

bool Function_Log(Run_State&, const Function_Value* a, Function_Result& result) {
    return Logarithm(Argument(a, 0), [](long double x) { return std::log(x); }, Log_Not_Positive_Message, result);
}

bool Function_Log10(Run_State&, const Function_Value* a, Function_Result& result) {
    return Logarithm(Argument(a, 0), [](long double x) { return std::log10(x); }, Log10_Not_Positive_Message,
                     result);
}

bool Function_Log2(Run_State&, const Function_Value* a, Function_Result& result) {
    return Logarithm(Argument(a, 0), [](long double x) { return std::log2(x); }, Log2_Not_Positive_Message,
                     result);
}

bool Function_Sin(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Number = std::sin(Argument(a, 0));
    return true;
}

bool Function_Cos(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Number = std::cos(Argument(a, 0));
    return true;
}

bool Function_Tan(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Number = std::tan(Argument(a, 0));
    return true;
}

bool Function_Atn(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Number = std::atan(Argument(a, 0));
    return true;
}

bool Function_Asin(Run_State&, const Function_Value* a, Function_Result& result) {
    return Arc(Argument(a, 0), [](long double x) { return std::asin(x); }, result);
}

bool Function_Acos(Run_State&, const Function_Value* a, Function_Result& result) {
    return Arc(Argument(a, 0), [](long double x) { return std::acos(x); }, result);
}

bool Function_Hsin(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Number = std::sinh(Argument(a, 0));
    return true;
}

bool Function_Hcos(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Number = std::cosh(Argument(a, 0));
    return true;
}

bool Function_Htan(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Number = std::tanh(Argument(a, 0));
    return true;
}

bool Function_Power(Run_State&, const Function_Value* a, Function_Result& result) {
    const long double base = Argument(a, 0);
    const long double exponent = Argument(a, 1);
    // Any base to the power 0 is 1, zero included.
    if (exponent == 0) {
        result.Number = 1;
        return true;
    }
    // The limit keeps the cast to long long valid and the loop short. This path also lets negative
    // bases through: -2 to the power 3 is -8. Larger whole exponents go on to the logarithm path.
    if (std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0L)
        return Finite_Or_Fail(Whole_Power(base, static_cast<long long>(exponent)), result);
    // Handled before the logarithm, which zero lacks. Only fractional or very large exponents get
    // here, as the others have returned already.
    if (base == 0 && exponent > 0) {
        result.Number = 0;
        return true;
    }
    // Through logarithms: a base that is not positive has none.
    if (base <= 0) return Fail(result, Function_Error_Message);
    return Finite_Or_Fail(std::exp(exponent * std::log(base)), result);
}

bool Function_Mod(Run_State&, const Function_Value* a, Function_Result& result) {
    // Whole numbers below 1E15 in magnitude: their 64-bit remainder is
    // exactly what the formula below gives (the quotient, to 64 bits, never
    // rounds up to the next whole number), without an extended-precision
    // division and truncation.
    if (a[1].Number != 0 && Is_Whole_Below_1e15(a[0].Number) && Is_Whole_Below_1e15(a[1].Number)) {
        // The % operator takes the sign of the dividend, as the truncating formula does: -7 and 3
        // give -1 either way. The test for a zero divisor above must come first, since integer
        // remainder by zero is undefined.
        result.Number = static_cast<long double>(static_cast<long long>(a[0].Number) %
                                                 static_cast<long long>(a[1].Number));
        return true;
    }
    const long double x = Argument(a, 0);
    const long double y = Argument(a, 1);
    if (y == 0) return Fail(result, Function_Error_Message);
    // For 7.5 and 2 the quotient 3.75 is cut to 3, leaving 1.5.
    return Finite_Or_Fail(x - y * std::trunc(x / y), result);
}

bool Function_Wrap_Value(Run_State&, const Function_Value* a, Function_Result& result) {
    const long double x = Argument(a, 0);
    // Removes whole turns: 750 gives 30. Truncation leaves -90 as it is, and the next line lifts
    // it to 270.
    long double angle = x - 360.0L * std::trunc(x / 360.0L);
    if (angle < 0) angle += 360.0L;
    result.Number = angle;
    return true;
}

bool Function_Curve_Value(Run_State&, const Function_Value* a, Function_Result& result) {
    const long double target = Argument(a, 0);
    const long double current = Argument(a, 1);
    const long double speed = Argument(a, 2);
    // Moves current by a quarter of the gap for each unit of speed: from 20 towards 100 at speed 1
    // gives 40. Speed 4 lands on the target, and more overshoots it.
    result.Number = current + (speed / 4.0L) * (target - current);
    return true;
}

bool Function_Even(Run_State&, const Function_Value* a, Function_Result& result) { return Parity(a, false, result); }
bool Function_Odd(Run_State&, const Function_Value* a, Function_Result& result) { return Parity(a, true, result); }

bool Function_Bin_And(Run_State&, const Function_Value* a, Function_Result& result) {
    // Negative numbers take part with their two's complement bits, so -1 and 6 give 6.
    result.Number = a[0].Integer & a[1].Integer;
    return true;
}

bool Function_Bin_Or(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Number = a[0].Integer | a[1].Integer;
    return true;
}

bool Function_Bin_Xor(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Number = a[0].Integer ^ a[1].Integer;
    return true;
}

} // namespace kestrilon
