// Text and conversion functions through the evaluator, in both engines, and
// the decimal separator of STR$, VAL and NUMERIC.
#include "evaluator_test_fixture.h"

#include "core/values/functions_text.h"

namespace kestrilon {
namespace {

// The expected outcome is one of three: a value, with error false and fault empty; an error, with
// error true; or a fault, with error false and a fault text, as for HEX("xyz").
struct Text_Case {
    // Must suit the expression: a function whose name ends in $ goes through the string entry, the
    // others through the numeric one.
    Entry entry;
    const char* text;
    const char* result; // ignored on failure
    bool error;
    const char* detail;
    // Must not be null, since Check reads its first character; an empty string means that no fault
    // is expected.
    const char* fault;
};

constexpr Entry N = Entry::Numeric;
constexpr Entry S = Entry::String;
// Used where the detail must still equal Detail_Before: in successes, in faults and in calls left
// unreduced.
const char* const Same = Detail_Before;

// Positions count from 1: MID$("abcdef",2,3) starts at b and gives bcd. A count past the end
// yields what is there, a negative one is an error, and zero depends on the function: LEFT$ gives
// an empty text, MID$ refuses it. HEX reads 32 bits as a signed number, so FFFFFFFF is -1 and
// HEX$(0-1) gives it back, while the nine digits of 100000000 are a fault.
const Text_Case Text_Cases[] = {
    {N, "ASC(\"A\")", "65", false, Same, ""},
    {N, "ASC(\"\")", "0", false, Same, ""},
    {N, "ASC(CHR$(233))", "233", false, Same, ""},
    {N, "LEN(\"\")", "0", false, Same, ""},
    {N, "INSTR(\"hello\",\"l\")", "3", false, Same, ""},
    {N, "INSTR(\"hello\",\"z\")", "0", false, Same, ""},
    {N, "INSTR(\"hello\",\"\")", "0", false, Same, ""},
    {N, "INSTR_POS(\"hello\",\"l\",4)", "4", false, Same, ""},
    {N, "INSTR_POS(\"hello\",\"l\",5)", "0", false, Same, ""},
    {N, "INSTR_POS(\"hello\",\"o\",5)", "0", false, Same, ""}, // from the last position on: always 0
    {N, "INSTR_POS(\"hello\",\"l\",1)", "3", false, Same, ""},
    {N, "INSTR_POS(\"hello\",\"l\",0)", "", true, "Function call with negative or zero value", ""},
    {S, "LEFT$(\"abc\",0)", "", false, Same, ""},
    {S, "LEFT$(\"abc\",2)", "ab", false, Same, ""},
    {S, "LEFT$(\"abc\",5)", "abc", false, Same, ""},
    {S, "LEFT$(\"abc\",0-1)", "", true, "Function call with negative value", ""},
    {S, "LEFT$(1,\"abc\")", "", true, Same, ""}, // a number first: unreduced
    {S, "RIGHT$(\"abc\",2)", "bc", false, Same, ""},
    {S, "RIGHT$(\"abc\",9)", "abc", false, Same, ""},
    {S, "RIGHT$(\"abc\",0-1)", "", true, "Function call with negative value", ""},
    {S, "RIGHT_POS$(\"abcdef\",3)", "cdef", false, Same, ""},
    {S, "RIGHT_POS$(\"abc\",0)", "", false, Same, ""},
    {S, "RIGHT_POS$(\"abc\",4)", "", false, Same, ""},
    {S, "RIGHT_POS$(\"abc\",0-2)", "", true, "Function call with negative value", ""},
    {S, "MID$(\"abcdef\",2,3)", "bcd", false, Same, ""},
    {S, "MID$(\"abcdef\",5,9)", "ef", false, Same, ""},
    {S, "MID$(\"abc\",7,1)", "", false, Same, ""},
    {S, "MID$(\"abc\",0,1)", "", true, "Function call with negative or zero value", ""},
    {S, "MID$(\"abc\",1,0)", "", true, "Function call with negative or zero value", ""},
    {S, "MID$(\"abc\",1.5,1)", "", false, Same, "'1.5' is not a valid integer value"},
    {S, "INSERT$(\"abef\",\"cd\",3)", "abcdef", false, Same, ""},
    {S, "INSERT$(\"ab\",\"cd\",9)", "abcd", false, Same, ""},
    {S, "INSERT$(\"ab\",\"cd\",1)", "cdab", false, Same, ""},
    {S, "INSERT$(\"ab\",\"cd\",0)", "", true, "Function call with negative or zero value", ""},
    {S, "STRING$(3,\"x\")", "xxx", false, Same, ""},
    {S, "STRING$(3,\"xy\")", "", true, "Function call with invalid character", ""},
    {S, "STRING$(3,\"\")", "", true, "Function call with invalid character", ""},
    {S, "STRING$(0,\"x\")", "", true, "Function call with negative or zero value", ""},
    {S, "STRING$(2147483647,\"x\")", "", false, Same, "Out of memory"},
    {S, "CHR$(256)", "", true, "Function call with value greater than 255", ""},
    {S, "LOWER$(\"AbC\xC9\")", "abc\xC9", false, Same, ""},
    {S, "UPPER$(\"aBc\xE9\")", "ABC\xE9", false, Same, ""},
    {S, "TRIM$(\"  a b \")+\"|\"", "a b|", false, Same, ""},
    {S, "LTRIM$(\"  a \")+\"|\"", "a |", false, Same, ""},
    {S, "RTRIM$(\"  a \")+\"|\"", "  a|", false, Same, ""},
    {S, "TRIM$(CHR$(9)+\"a\"+CHR$(13))", "a", false, Same, ""},
    {S, "REVERSE$(\"abc\")", "cba", false, Same, ""},
    // conversions
    {N, "VAL(\"1.5\")+1", "2.5", false, Same, ""},
    {N, "VAL(\"-2E3\")", "-2000", false, Same, ""},
    {N, "VAL(\"abc\")", "", true, "Error in function", ""},
    {N, "VAL(\" 1\")", "", true, "Error in function", ""},
    {N, "NUMERIC(\"abc\")", "0", false, Same, ""},
    {N, "NUMERIC(\"1.5\")", "1", false, Same, ""},
    {N, "NUMERIC(\"1,5\")", "0", false, Same, ""},
    {N, "HEX(\"ff\")", "255", false, Same, ""},
    {N, "HEX(\"FFFFFFFF\")", "-1", false, Same, ""},
    {N, "HEX(\"7FFFFFFF\")", "2147483647", false, Same, ""},
    {N, "HEX(\"xyz\")", "", false, Same, "'xyz' is not a valid integer value"},
    {N, "HEX(\"100000000\")", "", false, Same, "'100000000' is not a valid integer value"},
    {S, "HEX$(255)", "FF", false, Same, ""},
    {S, "HEX$(0)", "0", false, Same, ""},
    {S, "HEX$(0-1)", "FFFFFFFF", false, Same, ""},
    {S, "HEX$(2.5)", "", false, Same, "'2.5' is not a valid integer value"},
    {S, "STR$(1/3)", "0.333333333333333", false, Same, ""},
    {S, "STR$(1.50)", "1.5", false, Same, ""},
    {S, "STR$(0.00001)", "1E-5", false, Same, ""},
    {S, "STR$(\"x\")", "", true, Same, ""}, // wrong signature: unreduced
    {S, "EXCEL_READ$(\"A1\")", "", true, "Excel not running", ""},
};

// The expectations do not stop at the first mismatch, so one row can report a wrong fault, error
// and detail together.
void Check(const Text_Case& c, const Evaluation_Outcome& o) {
    EXPECT_EQ(o.Fault, c.fault);
    EXPECT_EQ(o.Error, c.error);
    EXPECT_EQ(o.Detail, c.detail);
    // A fault row has error false as well, so testing error alone would compare its empty result
    // with whatever the engine left in Result.
    if (!c.error && *c.fault == 0) {
        EXPECT_EQ(o.Result, c.result);
    }
}

TEST_F(Evaluator_Test, Text_And_Conversion_Functions_In_Both_Engines) {
    for (const Text_Case& c : Text_Cases) {
        SCOPED_TRACE(std::string("fast: ") + c.text);
        Check(c, Fast(c.entry, c.text));
        // The fast trace lives until the end of the loop body, so a failure in the plain engine
        // prints both traces; the newer one names the engine at fault.
        SCOPED_TRACE(std::string("plain: ") + c.text);
        Check(c, Reference(c.entry, c.text));
    }
}

// SEPARATOR_IS_COMMA: STR$ writes the comma, VAL and NUMERIC read it, and a
// text written with the point no longer converts.
TEST_F(Evaluator_Test, Conversions_Follow_The_Decimal_Separator) {
    // The separator governs converted text, not the literals of an expression: STR$(1.5) is still
    // written with a point and gives 1,5.
    run.Decimal_Separator = ',';
    // On a text they cannot convert, VAL gives an error and NUMERIC gives 0, as the two "1.5" rows
    // show. The last row goes through the numeric entry, so its 0,5 shows that a numeric outcome
    // is also written with the comma.
    const Text_Case cases[] = {
        {S, "STR$(1.5)", "1,5", false, Same, ""},
        {S, "STR$(1/4)", "0,25", false, Same, ""},
        {N, "VAL(\"1,5\")*2", "3", false, Same, ""},
        {N, "VAL(\"1.5\")", "", true, "Error in function", ""},
        {N, "NUMERIC(\"1,5\")", "1", false, Same, ""},
        {N, "NUMERIC(\"1.5\")", "0", false, Same, ""},
        {N, "VAL(STR$(R))", "0,5", false, Same, ""},
    };
    for (const Text_Case& c : cases) {
        SCOPED_TRACE(std::string("fast: ") + c.text);
        Check(c, Fast(c.entry, c.text));
        SCOPED_TRACE(std::string("plain: ") + c.text);
        Check(c, Reference(c.entry, c.text));
    }
}

} // namespace
} // namespace kestrilon
