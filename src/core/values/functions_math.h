/*
 * Declarations of the numeric built-ins, which share one signature. The caller fills the argument
 * field the function reads: Number for real values, Text for EVEN and ODD, Integer for the bit
 * operations. On true the answer is in result.Number; on false result.Failure points at the
 * message and Number should not be used.
 */
#pragma once
// Mathematical built-in functions: signs and parts of numbers, roots,
// logarithms, trigonometry, powers, remainders, angles and bit operations.
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_Sgn(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Int(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Frac(Run_State& run, const Function_Value* arguments, Function_Result& result);
// Negative arguments fail; zero is accepted and gives 0.
bool Function_Sqr(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Exp(Run_State& run, const Function_Value* arguments, Function_Result& result);
// The three logarithms need an argument above zero, and each reports a message of its own
// otherwise.
bool Function_Log(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Log10(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Log2(Run_State& run, const Function_Value* arguments, Function_Result& result);
// Angles are in radians for the trigonometric functions and their inverses, whereas
// Function_Wrap_Value works in degrees.
bool Function_Sin(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Cos(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Tan(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Atn(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Asin(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Acos(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Hsin(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Hcos(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Htan(Run_State& run, const Function_Value* arguments, Function_Result& result);
// Takes base, then exponent. A negative base is accepted with a whole exponent of at most
// 2147483647 in magnitude and fails with a fractional one.
bool Function_Power(Run_State& run, const Function_Value* arguments, Function_Result& result);
// Takes dividend, then divisor. Fractions are allowed, and a zero divisor is a failure.
bool Function_Mod(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Wrap_Value(Run_State& run, const Function_Value* arguments, Function_Result& result);
// The order of arguments is target, current, speed; swapping the first two changes which value the
// result starts from.
bool Function_Curve_Value(Run_State& run, const Function_Value* arguments, Function_Result& result);
// A text that is not a whole number within 32 bits makes both parity functions fail; they do not
// answer 0 for it.
bool Function_Even(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Odd(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Bin_And(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Bin_Or(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Bin_Xor(Run_State& run, const Function_Value* arguments, Function_Result& result);
// RND(x), x > 0: the absolute value of a normal draw of mean x / 2 and
// standard deviation x, drawn again until it is below x (functions_random.cpp).
bool Function_Rnd(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
