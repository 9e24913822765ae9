// Tapes of numbers and truths run on plain numbers: they must leave exactly
// what the general tape leaves (value, failure, detail, result entry) and
// what the rules leave, and be made only where every value is a number or a
// truth.
#include "evaluator_test_fixture.h"

namespace kestrilon {
namespace {

class Typed_Tape_Test : public Evaluator_Test {
  protected:
    const Compiled_Expression* Entry_For(char entry_point, std::string_view text) {
        const auto found = run.Evaluator.Compiled.Entries.find(entry_point + std::string(text));
        return found == run.Evaluator.Compiled.Entries.end() ? nullptr : &found->second;
    }

    struct Result_Entry {
        long double Number = 0.0L;
        Expression_Token::Number_State Conversion{};
        unsigned char Text_Due = 0;
    };
    Result_Entry Left_Entry() {
        Result_Entry left;
        if (!run.Evaluator.Token_Values.empty()) {
            left.Number = run.Evaluator.Token_Values[0].Number;
            left.Conversion = run.Evaluator.Token_Values[0].Conversion;
        }
        left.Text_Due = run.Evaluator.Result_Text_Due;
        return left;
    }
};

TEST_F(Typed_Tape_Test, Typed_Tapes_Leave_What_The_General_Tape_And_The_Rules_Leave) {
    struct Case {
        Entry Point;
        const char* Text;
        bool Typed;
    };
    const Case cases[] = {
        {Entry::Numeric, "K% + 1", true},
        {Entry::Numeric, "K% * 3 + A / 7", true},          // rounded through its text
        {Entry::Numeric, "A / 3 * 3", true},
        {Entry::Numeric, "A * 200000000000000 + 0.5", true}, // past the whole-number shortcut
        {Entry::Numeric, "0 - K% * 0", true},              // a negative zero reads back as +0
        {Entry::Numeric, "MOD(K%, 3) + INT(A / 2)", true},
        // Whole sums, differences and products at the 10^15 bound, on both
        // sides, and past 2^64 where products are rounded.
        {Entry::Numeric, "K% * 100000000000000 - 1", true},
        {Entry::Numeric, "K% * 99999999999999 + K%", true},
        {Entry::Numeric, "0 - K% * 100000000000000 + 1", true},
        {Entry::Numeric, "K% * K% * K% * K% * K% * K% * K% * K% * K% * K% * K% * K% * K% * K% * K% * K%", true},
        {Entry::Numeric, "K% * 4294967296 * 4294967296 - K%", true},
        {Entry::Numeric, "K% - K% + A * 2", true},
        {Entry::Numeric, "A * 4 - K% * 2", true},
        // MOD and INT results known whole, and comparisons of whole numbers.
        {Entry::Numeric, "MOD(0 - K%, 4) * 3 + INT(0 - A)", true},
        {Entry::Numeric, "MOD(A * 10, 3) + MOD(K% * 100000000000000, 7)", true},
        {Entry::Numeric, "INT(A * 1000000000000000) + INT(A * 10000000000000000)", true},
        {Entry::Numeric, "SQR(K% + 1) * 2", true},                  // not whole: rounded
        {Entry::Numeric, "MOD(A / 3, 1) * 7 + MOD(K%, 2)", true},
        {Entry::Numeric, "MOD(K% * 99999999999999, 0 - 7) + MOD(0 - K%, 0 - 3)", true}, // signs, near 10^15
        {Entry::Logical, "MOD(K%, 3) = 0 OR INT(A) >= K% - 5", true},
        {Entry::Logical, "K% < A * 2 AND 7 <> K%", true},
        {Entry::Logical, "K% * 100000000000000 <= K% * 99999999999999 + 1", true},
        {Entry::Numeric, "MOD(K%, K% - 10)", true},        // fails: its detail
        {Entry::Numeric, "SQR(7 - K%)", true},
        {Entry::Numeric, "B(2) * 2 + I%(3)", true},
        {Entry::Numeric, "I%(K% + 2)", true},              // out of range: the rules' error
        {Entry::Numeric, "B(A * 2 - 8)", true},            // an index that is no integer
        {Entry::Numeric, "M(1, 2) + M(K% - 6, 2)", true},
        {Entry::Numeric, "A / (K% - 7)", true},            // infinite: not a number again
        {Entry::Logical, "K% < 200000", true},
        {Entry::Logical, "MOD(K%, 3) = 1 AND NOT(A > 5)", true},
        {Entry::Logical, "K% <> 7 OR A >= 5", true},
        {Entry::Logical, "K% + 1", true},                  // a number where a truth is wanted
        {Entry::Numeric, "LEN(S$) + K%", false},           // reads a text
        {Entry::Logical, "S$ = \"x\" AND K% > 1", false},
    };
    for (const char separator : {'.', ','}) {
        run.Decimal_Separator = separator;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Text) + " " + separator);
            Fast(c.Point, c.Text); // records the tape
            const char point = c.Point == Entry::Numeric ? 'N' : 'L';
            const Compiled_Expression* entry = Entry_For(point, c.Text);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->Made && entry->Typed.Usable, c.Typed);
            // Values change between the rounds: the same tape on new
            // numbers, where some cases fail. Reals holding whole numbers
            // (a negative zero, one just below 10^15, 10^15 itself) take the
            // whole-number paths.
            const struct {
                std::int32_t K;
                double A;
            } rounds[] = {{10, 0.1}, {-12, -0.0}, {3, -999999999999999.0}, {-4, 1e15}, {7, 5.0}};
            for (const auto& round : rounds) {
                run.Evaluator.Literal_Only = true;
                const Evaluation_Outcome rules = Fast(c.Point, c.Text);
                run.Evaluator.Literal_Only = false;
                run.Evaluator.Typed_Tapes_Off = true;
                const Evaluation_Outcome general = Fast(c.Point, c.Text);
                const Result_Entry general_entry = Left_Entry();
                run.Evaluator.Typed_Tapes_Off = false;
                const Evaluation_Outcome typed = Fast(c.Point, c.Text);
                const Result_Entry typed_entry = Left_Entry();
                Expect_Same_Outcome(typed, general);
                Expect_Same_Outcome(typed, rules);
                EXPECT_EQ(typed_entry.Number, general_entry.Number);
                EXPECT_EQ(typed_entry.Conversion, general_entry.Conversion);
                Write_Integer(run, Slot("K%"), round.K);
                Write_Real(run, Slot("A"), round.A);
            }
        }
    }
}

// The result's text may be left for its reader only for a number the caller
// takes as a number, as on the general tape.
TEST_F(Typed_Tape_Test, A_Result_Text_Is_Owed_Only_Where_The_General_Tape_Owes_It) {
    for (const char* text : {"K% + 1", "A * 2", "A / 3"}) {
        SCOPED_TRACE(text);
        Evaluate_Numeric(run, text);
        run.Evaluator.Typed_Tapes_Off = true;
        Evaluate_Numeric(run, text);
        const Result_Entry general = Left_Entry();
        run.Evaluator.Typed_Tapes_Off = false;
        Evaluate_Numeric(run, text);
        EXPECT_EQ(Left_Entry().Text_Due, general.Text_Due);
        Evaluate_String(run, text);
        EXPECT_EQ(run.Evaluator.Result_Text_Due, 0);
    }
}

} // namespace
} // namespace kestrilon
