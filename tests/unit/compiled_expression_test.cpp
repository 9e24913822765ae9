// Tapes of expressions: which reductions become tapes, and that a tape
// follows the variable store (values, deletions, SUB locals) as the rules do.
#include "evaluator_test_fixture.h"

namespace kestrilon {
namespace {

class Compiled_Expression_Test : public Evaluator_Test {
  protected:
    bool Has_Tape(char entry_point, std::string_view text) {
        const auto found = run.Evaluator.Compiled.Entries.find(entry_point + std::string(text));
        return found != run.Evaluator.Compiled.Entries.end() && found->second.Made;
    }
};

// Only a reduction made of operations without effects, over program
// variables, is repeated from a tape.
TEST_F(Compiled_Expression_Test, Tapes_Only_For_Repeatable_Reductions) {
    struct Case {
        char Entry_Point;
        const char* Text;
        bool Tape;
    };
    const Case cases[] = {
        {'N', "K% + 1", true},
        {'N', "MOD(K%, 3) * A / 2 - B(2)", true},
        {'L', "K% < 200000 AND NOT(S$ = \"x\")", true},
        {'S', "MID$(N$(1), 2, 1) + STR$(M(1,2))", true},
        {'N', "RND(1)", false},          // advances the generator
        {'N', "ADR(K%)", false},         // gives the address out at the first look
        {'S', "TIME$", false},           // a system variable
        {'N', "UNKNOWN + 1", false},     // fails
        {'L', "(N$(9) = \"\") OR 1 = 1", false}, // fails in its arithmetic, then succeeds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        for (int k = 0; k < 2; ++k) {
            if (c.Entry_Point == 'N') Evaluate_Numeric(run, c.Text);
            else if (c.Entry_Point == 'S') Evaluate_String(run, c.Text);
            else Evaluate_Logical(run, c.Text);
        }
        EXPECT_EQ(Has_Tape(c.Entry_Point, c.Text), c.Tape);
    }
}

TEST_F(Compiled_Expression_Test, A_Tape_Reads_The_Current_Values) {
    EXPECT_EQ(Evaluate_Numeric(run, "K% * 2 + A"), 19.0);
    ASSERT_TRUE(Has_Tape('N', "K% * 2 + A"));
    Write_Integer(run, Slot("K%"), -4);
    Write_Real(run, Slot("A"), 0.25);
    EXPECT_EQ(Evaluate_Numeric(run, "K% * 2 + A"), -7.75);
    EXPECT_EQ(Result_Text(run), "-7.75");
    // An index out of range on a tape: the rules give their error.
    Evaluate_Numeric(run, "I%(K% + 7)");
    Write_Integer(run, Slot("K%"), 40);
    Evaluate_Numeric(run, "I%(K% + 7)");
    EXPECT_TRUE(run.Expression_Error);
}

// A variable deleted, or one of the same name made local to a SUB, changes
// what a name means: the tape made before is not used.
TEST_F(Compiled_Expression_Test, A_Tape_Follows_The_Variable_Store) {
    EXPECT_EQ(Evaluate_Numeric(run, "K% + 1"), 8.0);
    run.Inside_Sub = true;
    run.Current_Sub_Name = "S";
    Integer("S!K%", 100);
    EXPECT_EQ(Evaluate_Numeric(run, "K% + 1"), 101.0);
    run.Inside_Sub = false;
    EXPECT_EQ(Evaluate_Numeric(run, "K% + 1"), 8.0);
    Delete_Variable(run, Slot("K%"));
    Evaluate_Numeric(run, "K% + 1");
    EXPECT_TRUE(run.Expression_Error);
}

// A statement finds its tapes again through a small table of recent ones:
// texts that share a place there (same statement, length and ends) must
// still each find their own tape, also after the tapes are all dropped.
TEST_F(Compiled_Expression_Test, Texts_Sharing_A_Recent_Place_Keep_Their_Own_Tapes) {
    run.Current_Index = 3;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Evaluate_Numeric(run, "K% + 1"), 8.0);
        EXPECT_EQ(Evaluate_Numeric(run, "K% - 1"), 6.0);
        EXPECT_EQ(Evaluate_Numeric(run, "K% * 1"), 7.0);
        EXPECT_TRUE(Evaluate_Logical(run, "K% > 1"));
    }
    // More texts than the table keeps: it is emptied and refilled meanwhile.
    for (int n = 0; n < 5000; ++n) {
        const std::string text = "K% + " + std::to_string(n);
        ASSERT_EQ(Evaluate_Numeric(run, text), 7.0 + n);
        ASSERT_EQ(Evaluate_Numeric(run, text), 7.0 + n);
        ASSERT_EQ(Evaluate_Numeric(run, "K% - 1"), 6.0);
    }
}

// A tape leaves a number's text to be written when it is read: it must be
// the text the rules write, for integers, whole and other numbers, with
// either decimal separator.
TEST_F(Compiled_Expression_Test, A_Result_Text_Written_When_Read_Is_The_Rules_Text) {
    const char* texts[] = {"K% + 1", "K% * 2 + A", "A / 3", "1E15 + K%", "K% - 8", "2147483647 + K%", "0 * K%",
                           "0 / (0 - K%)"};
    for (const char separator : {'.', ','}) {
        run.Decimal_Separator = separator;
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(text) + " " + separator);
            run.Evaluator.Literal_Only = true;
            const double plain = Evaluate_Numeric(run, text);
            const std::string plain_text = Result_Text(run);
            run.Evaluator.Literal_Only = false;
            Evaluate_Numeric(run, text);
            EXPECT_EQ(Evaluate_Numeric(run, text), plain);
            EXPECT_EQ(Result_Text(run), plain_text);
        }
    }
}

// A function that takes only its arguments' numbers gets no texts from a
// tape: its results, failures and details must still be the rules' own.
TEST_F(Compiled_Expression_Test, Functions_Given_Numbers_Without_Texts_Give_The_Rules_Results) {
    const char* texts[] = {"MOD(K%, 3)", "MOD(K% * 2 + A, K% - 4)", "POWER(A / 3, 2)", "SQR(K% - 8)",
                           "LOG(K% - 7)",  "INT(A / 3) + FRAC(A / 4)", "MOD(K%, K% - 7)", "BIN_AND(K%, 3)",
                           "SIN(K%) * COS(A)", "MOD(\"12\" + K%, 5)"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        run.Evaluator.Literal_Only = true;
        run.Error_Detail.clear();
        const double plain = Evaluate_Numeric(run, text);
        const bool plain_failed = run.Expression_Error;
        const std::string plain_detail = run.Error_Detail;
        const std::string plain_text = plain_failed ? std::string() : Result_Text(run);
        run.Evaluator.Literal_Only = false;
        for (int k = 0; k < 3; ++k) {
            run.Error_Detail.clear();
            EXPECT_EQ(Evaluate_Numeric(run, text), plain);
            EXPECT_EQ(run.Expression_Error, plain_failed);
            EXPECT_EQ(run.Error_Detail, plain_detail);
            if (!plain_failed) {
                EXPECT_EQ(Result_Text(run), plain_text);
            }
        }
    }
}

// A statement's hint finds its tape again without a lookup; once the tapes
// are dropped, or the cache is replaced by a copy, it must not be used.
TEST_F(Compiled_Expression_Test, A_Hint_Stands_Only_While_Its_Cache_Keeps_Its_Entries) {
    Tape_Hint hint;
    EXPECT_EQ(Evaluate_Numeric(run, "K% * 3", &hint), 21.0);
    EXPECT_EQ(Evaluate_Numeric(run, "K% * 3", &hint), 21.0);
    ASSERT_NE(hint.Entry, nullptr);
    EXPECT_TRUE(hint.Entry->Made);
    run.Evaluator.Compiled.Clear(); // frees the entry the hint points to
    Write_Integer(run, Slot("K%"), 5);
    EXPECT_EQ(Evaluate_Numeric(run, "K% * 3", &hint), 15.0);
    EXPECT_EQ(Evaluate_Numeric(run, "K% * 3", &hint), 15.0);
    const Expression_Cache copy = run.Evaluator.Compiled;
    run.Evaluator.Compiled = copy;
    Write_Integer(run, Slot("K%"), 2);
    EXPECT_EQ(Evaluate_Numeric(run, "K% * 3", &hint), 6.0);
    EXPECT_EQ(hint.Cache_Identity, run.Evaluator.Compiled.Identity);
    // The same text by another entry point looks its own tape up.
    EXPECT_EQ(Evaluate_String(run, "K% * 3", &hint), "6");
    EXPECT_EQ(hint.Entry_Point, 'S');
}

// A statement's hinted evaluation on a typed tape returns its value and
// leaves no result entry: reading one then is a fault, not a stale text;
// the next evaluation that leaves its entries makes it readable again.
TEST_F(Compiled_Expression_Test, A_Hinted_Typed_Evaluation_Leaves_No_Result_To_Read) {
    Tape_Hint hint;
    Evaluate_Numeric(run, "K% * 3", &hint); // records the tape
    Evaluate_Numeric(run, "K% * 3", &hint); // finds it: the hint is set
    EXPECT_EQ(Evaluate_Numeric(run, "K% * 3", &hint), 21.0);
    ASSERT_TRUE(hint.Entry && hint.Entry->Typed.Usable);
    EXPECT_THROW(Result_Text(run), Statement_Fault);
    EXPECT_THROW(Print_Number_Text_Fixup(run), Statement_Fault);
    EXPECT_EQ(Evaluate_Numeric(run, "K% + 1"), 8.0);
    EXPECT_EQ(Result_Text(run), "8");
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Evaluate_Logical(run, "K% > 3", &hint));
    EXPECT_THROW(Result_Text(run), Statement_Fault);
    Reset_Evaluator(run);
    EXPECT_EQ(Result_Text(run), "");
}

TEST_F(Compiled_Expression_Test, The_Plain_Path_Makes_No_Tapes) {
    run.Evaluator.Literal_Only = true;
    Evaluate_Numeric(run, "K% + 1");
    Evaluate_Numeric(run, "K% + 1");
    EXPECT_FALSE(Has_Tape('N', "K% + 1"));
}

} // namespace
} // namespace kestrilon
