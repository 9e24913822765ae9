// The evaluator's rules on a table of expressions, each run through the fast
// engine and the plain one, which must both give the expected outcome.
#include "evaluator_test_fixture.h"
#include "core/values/expression_rules.h"

namespace kestrilon {
namespace {

// A row describes one of three endings: a result, an Expression_Error, or a fault that escapes the
// evaluation. In the fault rows error is false, because the flag is not set when a conversion
// failure escapes.
struct Case {
    Entry entry;
    const char* text;
    const char* result;   // number text, string or "true"/"false"; ignored on failure
    bool error;           // Expression_Error
    const char* detail;   // Error_Detail afterwards
    const char* fault;    // escaping fault, "" for none
};

constexpr Entry N = Entry::Numeric;
constexpr Entry S = Entry::String;
constexpr Entry L = Entry::Logical;
// A row with Same expects Error_Detail to hold the text it had before, so the evaluation must not
// have touched it, whether it succeeded or failed.
const char* const Same = Detail_Before;

// Some rows go against habit. "1=1 OR 1=2 AND 1=2" is false because AND does not bind tighter:
// (true OR false) AND false. Comparisons joined by AND need parentheses once a side holds a sum. A
// minus joins a number at the start or right after an opening parenthesis, but not after a comma,
// so MIN(-2,0-7) works and MIN(-2,-7) does not. "1/3*3" shows the rounding between steps:
// 0.333333333333333 times 3 is 0.999999999999999. "1/0" gives the text INF as a string, but faults
// where a number is needed.
const Case Cases[] = {
    // precedence and grouping come from the rules' order and neighbours
    {N, "2+3*4", "14", false, Same, ""},
    {N, "10-4-3", "3", false, Same, ""},
    {N, "2-3+4", "3", false, Same, ""},
    {N, "8/4/2", "1", false, Same, ""},
    {N, "-5+2", "-3", false, Same, ""},
    {N, "2*(3+4)", "14", false, Same, ""},
    {N, "(2)", "2", false, Same, ""},
    {N, "1-2-3-4", "-8", false, Same, ""},
    {N, "1+2*3-4/2", "5", false, Same, ""},
    {N, "(1+2)*(3+4)", "21", false, Same, ""},
    {N, "((2))", "2", false, Same, ""},
    // every result passes through 15 significant digits
    {N, "0.1+0.2", "0.3", false, Same, ""},
    {N, "1/3", "0.333333333333333", false, Same, ""},
    {N, "1/3*3", "0.999999999999999", false, Same, ""},
    {N, "1000000*1000000000", "1E15", false, Same, ""},
    // a literal that needs no rewriting keeps its text
    {N, "1.50", "1.50", false, Same, ""},
    {N, "007", "007", false, Same, ""},
    {N, "1.50+0", "1.5", false, Same, ""},
    {N, " \t 1+2 \t", "3", false, Same, ""},
    // unreduced: Expression_Error without Error_Detail
    {N, "-(2)", "", true, Same, ""},
    {N, "-A", "", true, Same, ""},
    {N, "MAX(1,-2)", "", true, Same, ""},
    {N, "1E5", "", true, Same, ""},
    {N, "2 3", "", true, Same, ""},
    {N, "", "", true, Same, ""},
    {N, "MAX(1)", "", true, Same, ""},
    // conversion failures escape the statement
    {N, "2*-A", "", false, Same, "'-' is not a valid floating point value"},
    {N, "1/0", "", false, Same, "'INF' is not a valid floating point value"},
    {N, "1.2.3+1", "", false, Same, "'1.2.3' is not a valid floating point value"},
    {N, "B(1.5)", "", false, Same, "'1.5' is not a valid integer value"},
    {N, "B(3/2)", "", false, Same, "'1.5' is not a valid integer value"},
    {N, "\"ab\"", "", false, Same, "'ab' is not a valid floating point value"},
    {N, "UNKNOWN", "", false, Same, "'UNKNOWN' is not a valid floating point value"},
    // ... except in the division rule
    {N, "1.2.3/2", "", true, "Error when dividing", ""},
    {N, "4/-", "", true, "Error when dividing", ""},
    // variables, arrays, functions
    {N, "A*2", "10", false, Same, ""},
    {N, "a*2", "10", false, Same, ""},
    {N, "K%+1", "8", false, Same, ""},
    {N, "X+Y+Z", "3", false, Same, ""},
    {N, "B(2)+1", "3.5", false, Same, ""},
    {N, "b(2)", "2.5", false, Same, ""},
    {N, "I%(3)*2", "14", false, Same, ""},
    {N, "I%(1+2)", "7", false, Same, ""},
    {N, "M(1,2)/4", "3", false, Same, ""},
    {N, "B(11)", "", true, "Index overflow", ""},
    {N, "B(-1)", "", true, "Index overflow", ""},
    {N, "M(4,1)", "", true, "Index overflow", ""},
    {N, "\"12\"", "12", false, Same, ""},
    {N, "MAX(1,0-2)", "1", false, Same, ""},
    {N, "MAX(1,2)+MIN(3,4)", "5", false, Same, ""},
    {N, "ABS(-3)", "3", false, Same, ""},
    {N, "ABS(MIN(-2,0-7))", "7", false, Same, ""},
    {N, "ABS(MIN(-2,-7))", "", true, Same, ""},
    {N, "LEN(\"abc\")+1", "4", false, Same, ""},
    {N, "LEN(S$)", "1", false, Same, ""},
    {N, "SQR(4)", "2", false, Same, ""},
    {N, "COUNT(4)", "", true, "OBJECT does not exist (not created)", ""},
    {N, "O3D_X_POSITION(4)", "", true, "3D OBJECT does not exist (not created)", ""},
    {N, "O3D_FRAME_COUNT(4)", "", true, "3D OBJECT does not exist (not created)", ""},
    {N, "1\t+2", "", true, "Sequence error, bad character", ""},
    {N, "1;2", "", true, "Sequence error, bad character", ""},
    // string entry
    {S, "\"ab\"+\"cd\"", "abcd", false, Same, ""},
    {S, "1+2", "3", false, Same, ""},
    {S, "S$", "x", false, Same, ""},
    {S, "S$+\"y\"", "xy", false, Same, ""},
    {S, "E$", "", false, Same, ""},
    {S, "N$(1)+\"!\"", "one!", false, Same, ""},
    {S, "1/0", "INF", false, Same, ""},
    {S, "-1/0", "-INF", false, Same, ""},
    {S, "\"a", "\"a", false, Same, ""},
    {S, "\"a\"\"b\"", "", true, Same, ""},
    {S, "CHR$(65)+CHR$(66)", "AB", false, Same, ""},
    {S, "CHR$(256)", "", true, "Function call with value greater than 255", ""},
    {S, "CHR$(-1)", "", true, "Function call with negative value", ""},
    {S, "CHR$(1.5)", "", false, Same, "'1.5' is not a valid integer value"},
    {S, "\"a\"\t", "", true, "Sequence error, bad character", ""},
    {S, "(\"a\")", "", true, Same, ""},
    // logical entry
    {L, "1=1", "true", false, Same, ""},
    {L, "2<3", "true", false, Same, ""},
    {L, "2=<3", "true", false, Same, ""},
    {L, "3><3", "false", false, Same, ""},
    {L, "Y+Z=2", "true", false, Same, ""},
    {L, "X=Y+Z-1", "true", false, Same, ""},
    {L, "X=1 AND Y+Z=2", "", true, Same, ""},
    {L, "X=1 AND (Y+Z)=2", "", true, Same, ""},
    {L, "(X=1) AND ((Y+Z)=2)", "true", false, Same, ""},
    {L, "1=1 OR 1=2 AND 1=2", "false", false, Same, ""},
    {L, "1=1 and 2=2", "true", false, Same, ""},
    {L, "NOT(1=2)", "true", false, Same, ""},
    {L, "not(1=1) or (2=2)", "true", false, Same, ""},
    {L, "\"a\"=\"A\"", "false", false, Same, ""},
    {L, "\"a\"<>\"A\"", "true", false, Same, ""},
    {L, "S$=\"x\"", "true", false, Same, ""},
    {L, "\"a\"<\"b\"", "", true, Same, ""},
    {L, "1==1", "", true, Same, ""},
    {L, "1", "", true, Same, ""},
    {L, "B(11)=1", "", true, "Index overflow", ""},
    {L, "1/0=1", "", false, Same, "'INF' is not a valid floating point value"},
    {L, "1=1\t", "", true, "Sequence error, bad character", ""},
};

TEST_F(Evaluator_Test, Table_Of_Cases_In_Both_Engines) {
    for (const Case& c : Cases) {
        for (int engine = 0; engine < 2; ++engine) {
            // The whole table runs inside one test, so a failure message needs the engine and the
            // expression to point to its row.
            SCOPED_TRACE(std::string(engine == 0 ? "fast: " : "plain: ") + c.text);
            const Evaluation_Outcome o = engine == 0 ? Fast(c.entry, c.text) : Reference(c.entry, c.text);
            EXPECT_EQ(o.Fault, c.fault);
            EXPECT_EQ(o.Error, c.error);
            EXPECT_EQ(o.Detail, c.detail);
            // After a fault or an error there is no result to compare, and the row's result is
            // just a placeholder.
            if (c.fault[0] == 0 && !c.error) {
                EXPECT_EQ(o.Result, c.result);
                if (c.entry == Entry::Numeric) {
                    long double expected = 0.0L;
                    // The table is written with the point, so the point is passed here whatever
                    // the run uses. A row whose result is not a number ends the test.
                    ASSERT_TRUE(Text_To_Number(c.result, '.', expected));
                    // Exact equality holds because the expected text is rounded to the same
                    // double. For "1.50" the text check wants the trailing zero, while this one
                    // compares 1.5.
                    EXPECT_EQ(o.Number, static_cast<double>(expected));
                }
            }
        }
    }
}

TEST_F(Evaluator_Test, Point_One_Plus_Point_Two_Is_The_Value_Of_Point_Three) {
    EXPECT_EQ(Evaluate_Numeric(run, "0.1+0.2"), 0.3);
    // Shows that the check above proves something: the plain sum of doubles is
    // 0.30000000000000004, and it is the rounding to 15 digits that brings the evaluator back to
    // 0.3.
    EXPECT_NE(0.1 + 0.2, 0.3);
}

TEST_F(Evaluator_Test, Zero_Divided_By_Zero_Is_Not_A_Number_With_Its_Sign) {
    // The processor's default not-a-number has its sign bit set.
    const std::string text = Evaluate_String(run, "0/0");
    // The sign of a not-a-number depends on the processor, so both spellings pass. For a string
    // result it is ordinary text, like INF, and raises no error.
    EXPECT_TRUE(text == "NAN" || text == "-NAN") << text;
    EXPECT_FALSE(run.Expression_Error);
}

// After a full reduction one entry is left, and that entry is the result. Token_Types holds one
// letter per entry: N for the number, T for the joined string, whose three entries have become
// one.
TEST_F(Evaluator_Test, Result_Entry_After_Numeric_Evaluation) {
    Evaluate_Numeric(run, "1.50");
    ASSERT_EQ(run.Evaluator.Token_Values.size(), 1u);
    EXPECT_EQ(Result_Text(run), "1.50");
    EXPECT_EQ(run.Evaluator.Token_Types, "N");
    Evaluate_String(run, "\"ab\"+\"cd\"");
    EXPECT_EQ(run.Evaluator.Token_Types, "T");
}

TEST_F(Evaluator_Test, Unreduced_Expression_Leaves_Its_Entries) {
    Evaluate_Numeric(run, "-(2)");
    EXPECT_TRUE(run.Expression_Error);
    // The four characters leave four entries: the lone minus counts as N, like the 2. "(2)" by
    // itself reduces to 2, but parentheses right after an N are not taken as grouping.
    EXPECT_EQ(run.Evaluator.Token_Types, "N(N)");
}

TEST_F(Evaluator_Test, Error_Detail_Follows_The_Message_Language) {
    run.Message_Language = 2;
    Evaluate_Numeric(run, "1.2.3/2");
    EXPECT_EQ(run.Error_Detail, "Erreur pendant la division");
    Evaluate_Numeric(run, "1\t2");
    EXPECT_EQ(run.Error_Detail, "Erreur dans la s\xE9quence, mauvais caract\xE8re");
    Evaluate_Numeric(run, "B(11)");
    EXPECT_EQ(run.Error_Detail, "D\xE9passement d'indice");
    // Language 3 has no text for this failure: the flag is still set, but the old detail stays.
    // Expression_Error is therefore what tells that an evaluation failed, not a change in
    // Error_Detail.
    run.Message_Language = 3;
    run.Error_Detail = "kept";
    Evaluate_Numeric(run, "B(11)");
    EXPECT_TRUE(run.Expression_Error);
    EXPECT_EQ(run.Error_Detail, "kept");
}

// Beyond the documented number of entries an expression is refused, in each
// entry point, with its own Error_Detail; the entries are not kept.
TEST_F(Evaluator_Test, An_Expression_Beyond_The_Largest_Size_Is_Refused) {
    std::string text = "1";
    // The text starts with one entry and each "+1" adds two. With a limit of 1000000 the loop runs
    // 500000 times and leaves 1000001 entries, one more than allowed.
    for (std::size_t entries = 1; entries <= Max_Expression_Entries; entries += 2) text += "+1";
    for (Entry entry : {Entry::Numeric, Entry::String, Entry::Logical}) {
        const Evaluation_Outcome outcome = Fast(entry, text);
        EXPECT_TRUE(outcome.Error);
        EXPECT_EQ(outcome.Detail, "Expression too long (more than 1000000 values and operators)");
        EXPECT_TRUE(run.Evaluator.Token_Values.empty());
    }
}

TEST_F(Evaluator_Test, Each_Evaluation_Clears_Expression_Error) {
    Evaluate_Numeric(run, "-A");
    // The flag must really be set at this point, or the last check would pass without anything
    // having been cleared.
    ASSERT_TRUE(run.Expression_Error);
    EXPECT_EQ(Evaluate_Numeric(run, "1+1"), 2.0);
    EXPECT_FALSE(run.Expression_Error);
}

TEST_F(Evaluator_Test, Print_Fixup_Only_When_The_Point_Did_Not_Convert) {
    // A quoted text brings the comma into the result unchanged, which a number could not do while
    // the separator is the point.
    Evaluate_String(run, "\"1,5\"");
    Print_Number_Text_Fixup(run);
    EXPECT_EQ(Result_Text(run), "1,5");
    // The second call works on the result still held from the evaluation above. Nothing is
    // evaluated again, so the flag alone makes the difference between "1,5" and "1.5".
    run.Decimal_Point_Ok = false;
    Print_Number_Text_Fixup(run);
    EXPECT_EQ(Result_Text(run), "1.5");
}

// After SEPARATOR_IS_COMMA, number texts are normalised to the comma and
// every conversion and every result uses it, so programs keep working.
TEST_F(Evaluator_Test, Separator_Is_Comma_Keeps_Expressions_Working) {
    run.Decimal_Separator = ',';
    struct Comma_Case {
        Entry entry;
        const char* text;
        const char* result;
    };
    // The program text keeps writing numbers with the point, and results come out with the comma:
    // 1.5+1 gives 2,5. The comma in MAX(0.5,0.25) still parts the two arguments. A quoted "1,5"
    // converts because its text already has the current separator, and the exponent form follows
    // too, as in 1,5E-5.
    const Comma_Case cases[] = {
        {N, "1.5+1", "2,5"},     {N, "1.50", "1,50"},        {N, "R+1", "1,5"},         {N, "B(2)*2", "5"},
        {N, "B(2)", "2,5"},      {N, "\"1,5\"", "1,5"},      {N, "1/4", "0,25"},        {S, "1/4", "0,25"},
        {S, "R", "0,5"},         {S, "0.000015*1", "1,5E-5"}, {L, "1.5<2", "true"},      {L, "R=0.5", "true"},
        {N, "MAX(0.5,0.25)", "0,5"},
    };
    for (const auto& c : cases) {
        for (int engine = 0; engine < 2; ++engine) {
            SCOPED_TRACE(std::string(engine == 0 ? "fast: " : "plain: ") + c.text);
            const Evaluation_Outcome o = engine == 0 ? Fast(c.entry, c.text) : Reference(c.entry, c.text);
            EXPECT_EQ(o.Fault, "");
            EXPECT_FALSE(o.Error);
            EXPECT_EQ(o.Result, c.result);
        }
    }
    // The returned double has no separator, so it is the same as with the point.
    EXPECT_EQ(Evaluate_Numeric(run, "1.5+1"), 2.5);
    // A text written with the point no longer converts, as with VAL.
    EXPECT_EQ(Fast(N, "\"1.5\"").Fault, "'1.5' is not a valid floating point value");
    // Back to the point, everything reads as before.
    run.Decimal_Separator = '.';
    // The variable R was not altered by the change of separator, so its value reads with the point
    // again at once.
    EXPECT_EQ(Fast(N, "R+1").Result, "1.5");
}

// A row gives the reference text and the parts expected from it. kind is 0 where the name is
// refused or not defined; a known variable keeps its kind even when its index fails, as B(11) does
// with 6 and index 11.
struct Reference_Case {
    const char* text;
    bool ok;
    const char* name;
    int kind;
    int index_1;
    int index_2;
    const char* message;
};

TEST_F(Evaluator_Test, Parse_Variable_Reference_Table) {
    // Names come back trimmed and in capitals: "  k% " gives K%. Indices are expressions, so with
    // K% at 7, B(K%+1) means index 8. A fractional index is rounded here, halves to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4, whereas inside an expression B(1.5) faults. The A(1)
    // row fails with an empty message, so a caller has to test Ok and not Message.
    const Reference_Case cases[] = {
        {"A", true, "A", 3, 0, 0, ""},
        {"  k% ", true, "K%", 1, 0, 0, ""},
        {"B", true, "B", 6, 0, 0, ""},
        {"b(2)", true, "B", 6, 2, 0, ""},
        {"B(K%+1)", true, "B", 6, 8, 0, ""},
        {"B(2.5)", true, "B", 6, 2, 0, ""},
        {"B(3.5)", true, "B", 6, 4, 0, ""},
        {"N$(1)", true, "N$", 5, 1, 0, ""},
        {"M(1,2)", true, "M", 9, 1, 2, ""},
        {"M(1+1,3)", true, "M", 9, 2, 3, ""},
        {"1A", false, "1A", 0, 0, 0, "Illegal variable name"},
        {"A$B", false, "A$B", 0, 0, 0, "Illegal variable name"},
        {"Q", false, "Q", 0, 0, 0, "Not defined variable (DIM)"},
        {"Q(1)", false, "Q", 0, 0, 0, "Not defined variable (DIM)"},
        {"B)", false, "", 0, 0, 0, "Illegal variable name"},
        {"B(11)", false, "B", 6, 11, 0, "Array index overflow or underflow"},
        {"M(4,1)", false, "M", 9, 4, 1, "Array index overflow or underflow"},
        {"M(1)", false, "M", 9, 0, 0, "Not correct expression in variable index of array"},
        {"B(1;2)", false, "B", 6, 0, 0, "Not correct expression : Sequence error, bad character"},
        {"B(B(1))", false, "B", 6, 0, 0, "Not correct expression : (detail before)"},
        {"A(1)", false, "A", 3, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Set anew for each row, since a message can end with whatever Error_Detail holds: the
        // B(B(1)) row expects this very text after the colon.
        run.Error_Detail = Detail_Before;
        const Variable_Reference r = Parse_Variable_Reference(run, c.text);
        EXPECT_EQ(r.Ok, c.ok);
        EXPECT_EQ(r.Message, c.message);
        // An empty name in the table means the name is not checked, as for "B)".
        if (c.name[0]) {
            EXPECT_EQ(r.Name, c.name);
        }
        EXPECT_EQ(r.Kind, c.kind);
        EXPECT_EQ(r.Index_1, c.index_1);
        EXPECT_EQ(r.Index_2, c.index_2);
        // The slot is compared on success alone; a failed row makes no promise about it.
        if (c.ok) {
            EXPECT_EQ(r.Slot, Slot(c.name));
        }
    }
}

TEST_F(Evaluator_Test, Parse_Variable_Reference_Messages_In_French) {
    run.Message_Language = 2;
    // The literal is cut after each \xE9 because the letters c and e are hex digits and would be
    // read as part of the escape.
    EXPECT_EQ(Parse_Variable_Reference(run, "Q").Message, "Variable non d\xE9""clar\xE9""e (DIM)");
    EXPECT_EQ(Parse_Variable_Reference(run, "B(11)").Message, "Indice de tableau hors limites");
    EXPECT_EQ(Parse_Variable_Reference(run, "1A").Message, "Nom de variable incorrect");
    EXPECT_EQ(Parse_Variable_Reference(run, "M(1)").Message,
              "Expression incorrecte dans une variable indexant un tableau");
    // Both halves must be French: the general message in front of the colon and the evaluator's
    // own detail behind it.
    EXPECT_EQ(Parse_Variable_Reference(run, "B(1;2)").Message,
              "Expression incorrecte : Erreur dans la s\xE9quence, mauvais caract\xE8re");
}

} // namespace
} // namespace kestrilon

namespace kestrilon {
namespace {

// The failing index first sets the flag and the detail, so the checks after the reset see values
// that had something to lose.
TEST_F(Evaluator_Test, Run_Reset_Empties_The_Work_State) {
    Evaluate_Numeric(run, "B(11)");
    ASSERT_TRUE(run.Expression_Error);
    Reset_Evaluator(run);
    EXPECT_TRUE(run.Evaluator.Token_Values.empty());
    EXPECT_TRUE(run.Evaluator.Token_Types.empty());
    EXPECT_FALSE(run.Expression_Error);
    EXPECT_EQ(run.Error_Detail, "");
    // With no entries left, Result_Text must give an empty text rather than reach for a last
    // entry.
    EXPECT_EQ(Result_Text(run), "");
}

} // namespace
} // namespace kestrilon
