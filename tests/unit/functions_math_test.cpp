// Mathematical functions through the evaluator, in both engines: results,
// failure messages, and calls with a wrong signature left unreduced.
#include "evaluator_test_fixture.h"

#include <cmath>
#include <cstdlib>

#include "core/values/functions_math.h"
#include "core/values/functions_random.h"

namespace kestrilon {
namespace {

// Error, detail and fault are separate outcomes and do not imply one another. MAX(1) fails without
// touching the detail, PEEK(1.5) raises a fault with no error set, and DISK_EXISTS("1")=0 succeeds
// while its detail still reports the bad drive.
struct Function_Case {
    Entry entry;
    const char* text;
    const char* result; // ignored on failure
    bool error;         // Expression_Error
    const char* detail; // Error_Detail afterwards
    const char* fault;  // escaping fault, "" for none
};

constexpr Entry N = Entry::Numeric;
constexpr Entry L = Entry::Logical;
// Marks the rows in which the evaluation must leave the error detail as it was.
const char* const Same = Detail_Before;

// Negative arguments are written as 0-x, since a minus after a comma is read as an operator. Sums
// with factors test several calls at once: SGN gives -1, 0 and 1, so -1 + 0*10 + 1*100 is 99, and
// a wrong term shows in the total. INT rounds down, so -3.7 gives -4, but FRAC cuts toward zero
// and gives -0.7. MOD takes the sign of its first argument: -7 less 3 times -2 is -1. In BIN_AND,
// 255.5 first becomes 256, and -1 has all bits set, so 256 remains.
const Function_Case Math_Cases[] = {
    {N, "INT(3.7)", "3", false, Same, ""},
    {N, "INT(0-3.7)", "-4", false, Same, ""},
    {N, "INT(0-3)", "-3", false, Same, ""},
    {N, "FRAC(0-3.7)", "-0.7", false, Same, ""},
    {N, "FRAC(2.25)", "0.25", false, Same, ""},
    {N, "SGN(0-2)+SGN(0)*10+SGN(5)*100", "99", false, Same, ""},
    {N, "ABS(0-2.5)", "2.5", false, Same, ""},
    {N, "MOD(0-7,3)", "-1", false, Same, ""},
    {N, "MOD(7.5,2)", "1.5", false, Same, ""},
    {N, "MOD(7,0)", "", true, "Error in function", ""},
    {N, "MAX(1,0-2)", "1", false, Same, ""},
    {N, "MAX(1)", "", true, Same, ""},          // wrong signature: unreduced
    {N, "MAX(1,-2)", "", true, Same, ""},       // a minus after a comma is an operator
    {N, "SQR(0)", "0", false, Same, ""},
    {N, "SQR(2.25)", "1.5", false, Same, ""},
    {N, "SQR(0-1)", "", true, "Function call with negative or zero value", ""},
    {N, "EXP(0)", "1", false, Same, ""},
    {N, "LOG(1)", "0", false, Same, ""},
    {N, "LOG(0)", "", true, "LOG(number<=0) is not possible", ""},
    {N, "LOG10(1000)", "3", false, Same, ""},
    {N, "LOG10(0-1)", "", true, "LOG10(number<=0) is not possible", ""},
    {N, "LOG2(8)", "3", false, Same, ""},
    {N, "LOG2(0)", "", true, "LOG2(number<=0) is not possible", ""},
    {N, "SIN(0)+COS(0)+TAN(0)+ATN(0)", "1", false, Same, ""},
    {N, "ASIN(1)", "1.5707963267949", false, Same, ""},
    {N, "ACOS(1)", "0", false, Same, ""},
    {N, "ASIN(1.5)", "", true, "Number not between -1 and 1", ""},
    {N, "ACOS(0-2)", "", true, "Number not between -1 and 1", ""},
    {N, "HSIN(0)+HCOS(0)+HTAN(0)", "1", false, Same, ""},
    {N, "POWER(2,10)", "1024", false, Same, ""},
    {N, "POWER(2,0-1)", "0.5", false, Same, ""},
    {N, "POWER(0-2,3)", "-8", false, Same, ""},
    {N, "POWER(9,0.5)", "3", false, Same, ""},
    {N, "POWER(0,0)", "1", false, Same, ""},
    {N, "POWER(0,0.5)", "0", false, Same, ""},
    {N, "POWER(0-8,0.5)", "", true, "Error in function", ""},
    {N, "POWER(0,0-1)", "", true, "Error in function", ""},
    {N, "WRAP_VALUE(370)", "10", false, Same, ""},
    {N, "WRAP_VALUE(0-90)", "270", false, Same, ""},
    {N, "CURVE_VALUE(10,0,2)", "5", false, Same, ""},
    {N, "CURVE_ANGLE(10,0,2)", "5", false, Same, ""},
    {N, "EVEN(4)+ODD(4)*10", "1", false, Same, ""},
    {N, "EVEN(0-3)+ODD(0-3)*10", "10", false, Same, ""},
    {N, "EVEN(2.5)", "", true, "Error in function", ""},
    {N, "BIN_AND(12,10)", "8", false, Same, ""},
    {N, "BIN_OR(12,10)", "14", false, Same, ""},
    {N, "BIN_XOR(12,10)", "6", false, Same, ""},
    {N, "BIN_AND(0-1,255.5)", "256", false, Same, ""}, // rounded, halves to even
    {N, "BIN_OR(0-1,0)", "-1", false, Same, ""},
    {N, "ADR(5)", "5", false, Same, ""},
    {N, "PEEK(5)", "", true, "Error in function", ""},
    {N, "PEEK(1.5)", "", false, Same, "'1.5' is not a valid integer value"},
    {N, "RND(0)", "", true, "Function call with negative or zero value", ""},
    {N, "PARALLEL_INP(888)", "", true, "Parallel port is not ON", ""},
    // a failing call leaves the statement with its own error, even in a logical expression
    {L, "SQR(0-1)=1", "", true, "Function call with negative or zero value", ""},
    // an invalid drive letter is reported, yet the call is reduced: a
    // following logical phase clears the failure
    {N, "DISK_EXISTS(\"1\")", "", true, "Error in function", ""},
    {L, "DISK_EXISTS(\"1\")=0", "true", false, "Error in function", ""},
};

void Check(const Function_Case& c, const Evaluation_Outcome& o) {
    EXPECT_EQ(o.Fault, c.fault);
    EXPECT_EQ(o.Error, c.error);
    EXPECT_EQ(o.Detail, c.detail);
    // A result means something only when the evaluation ended normally. Both conditions are
    // needed, because a fault can escape with the error flag still false.
    if (!c.error && *c.fault == 0) {
        EXPECT_EQ(o.Result, c.result);
    }
}

// Each row goes through the fast and the reference engine with the same expectation, so the two
// must agree on messages and faults as well as on results. Both traces last until the end of the
// round, so a failure in the second check lists the two labels.
TEST_F(Evaluator_Test, Mathematical_Functions_In_Both_Engines) {
    for (const Function_Case& c : Math_Cases) {
        SCOPED_TRACE(std::string("fast: ") + c.text);
        Check(c, Fast(c.entry, c.text));
        SCOPED_TRACE(std::string("plain: ") + c.text);
        Check(c, Reference(c.entry, c.text));
    }
}

TEST_F(Evaluator_Test, French_Messages_Of_Functions) {
    run.Message_Language = 2;
    // The accented letters are single bytes, as in Windows-1252. The last literal is split because
    // the e after the escape would be read as another hex digit.
    const std::pair<const char*, const char*> cases[] = {
        {"LOG(0)", "LOG(nombre<=0) n'est pas possible"},
        {"SQR(0-1)", "Appel interdit d'une fonction avec valeur n\xE9gative ou nulle"},
        {"ASIN(2)", "Nombre non compris entre -1 et 1"},
        {"MOD(1,0)", "Erreur dans une fonction"},
        {"PARALLEL_INP(1)", "Le port parall\xE8le n'est pas ouvert"},
        {"DLL_CALL0(\"X\")", "Pas de DLL charg\xE9" "e"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        const Evaluation_Outcome o = Fast(Entry::Numeric, text);
        EXPECT_TRUE(o.Error);
        EXPECT_EQ(o.Detail, message);
    }
    // Neither language: the detail keeps what it held.
    run.Message_Language = 3;
    EXPECT_EQ(Fast(Entry::Numeric, "LOG(0)").Detail, Detail_Before);
}

TEST_F(Evaluator_Test, Rnd_Stays_In_Bounds_And_Repeats_With_A_Seed) {
    Seed_Random_Source(run.Random, 7);
    std::vector<double> first;
    for (int i = 0; i < 2000; ++i) {
        // Odd rounds draw below 10 and even rounds below 0.001, so both limits share one random
        // source. The lower bound may be reached, the upper one may not.
        const double value = Evaluate_Numeric(run, i % 2 ? "RND(10)" : "RND(0.001)");
        ASSERT_FALSE(run.Expression_Error);
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, i % 2 ? 10.0 : 0.001);
        first.push_back(value);
    }
    // The replay must repeat the calls in the same order from the same seed, because the draws
    // advance one shared state. The values are compared exactly, without tolerance.
    Seed_Random_Source(run.Random, 7);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(Evaluate_Numeric(run, i % 2 ? "RND(10)" : "RND(0.001)"), first[static_cast<std::size_t>(i)]);
    // Draws spread over the whole range.
    double low = 10, high = 0;
    // Starting at 1 in steps of 2 picks the 1000 draws of RND(10); the tiny ones in between would
    // pull the minimum down and make the check worthless. With the seed fixed, the outcome is the
    // same on each run.
    for (std::size_t i = 1; i < first.size(); i += 2) {
        low = std::min(low, first[i]);
        high = std::max(high, first[i]);
    }
    EXPECT_LT(low, 1.0);
    EXPECT_GT(high, 9.0);
}

// MOD of whole numbers takes their 64-bit remainder: it must give what the
// extended-precision formula of every other argument gives, to the sign of zero.
TEST_F(Evaluator_Test, Mod_Of_Whole_Numbers_Equals_The_Formula) {
    // The list holds both zeros, numbers just beyond 32 bits such as 4294967296, and neighbours of
    // 1e15 on both sides. 2.5 and -7.5 are not whole, so pairs with them take the formula.
    const double values[] = {0.0, -0.0, 1, -1, 2, -2, 3, -3, 7, -7, 10, 255, -256, 12345, -99999,
                             4294967296.0, -4294967297.0, 999999999999999, -999999999999999,
                             999999999999998, 562949953421311, 1e15, -1e15, 3e15 + 1, 2.5, -7.5};
    for (const double x : values)
        for (const double y : values) {
            // This skips -0.0 as well, since it compares equal to 0. MOD by zero is an error,
            // covered in the table above.
            if (y == 0) continue;
            SCOPED_TRACE(std::to_string(x) + " MOD " + std::to_string(y));
            // The function is called directly, without the parser, so negative numbers and -0.0
            // arrive exactly as listed.
            Function_Value arguments[2];
            arguments[0].Number = x;
            arguments[1].Number = y;
            Function_Result result;
            ASSERT_TRUE(Function_Mod(run, arguments, result));
            const long double lx = x, ly = y;
            const long double formula = lx - ly * std::trunc(lx / ly);
            EXPECT_EQ(result.Number, formula);
            // The comparison above treats 0.0 and -0.0 as equal, so the sign is checked on its
            // own. For -7 MOD 7 the formula gives -7 + 7, which is +0.0, whereas std::fmod would
            // return -0.0.
            EXPECT_EQ(std::signbit(result.Number), std::signbit(formula));
        }
}

} // namespace
} // namespace kestrilon
