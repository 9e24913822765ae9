// The fast engine against the plain one on many generated expressions:
// random token sequences (mostly failing) and random well-formed expressions
// (mostly succeeding), through the three entry points and both separators.
// Texts, type letters, failures, faults and Error_Detail must all agree.
// Each test runs twice: with the usual choice between the in-place search
// and the indexed one, and with the indexed search on every expression.
// With the usual choice, short expressions are evaluated from their tapes.
#include <random>

#include "evaluator_test_fixture.h"

namespace kestrilon {
namespace {

const char* const Vocabulary[] = {
    "1", "2", "0", "2.5", "-3", "10", "007", ".5", "1.2.3", "1,5", "0.1", "1E5", "99999999999999999",
    "A", "X", "Y", "K%", "R", "S$", "E$", "B", "I%", "N$", "M", "UNKNOWN", "AND", "OR", "NOT", "and",
    "MAX", "MIN", "ABS", "LEN", "CHR$", "SQR", "MID$", "max",
    "+", "-", "*", "/", "(", ")", ",", "(", ")", "+", "-",
    "=", "<", ">", "<=", "<>", "==", "=>",
    "\"ab\"", "\"\"", "\"12\"", "\"1,5\"", "\"x", "\"1.5\"",
    " ", " ", "\t", ";"};

std::string Random_Tokens(std::mt19937& random, int longest = 12) {
    std::uniform_int_distribution<int> length(1, longest);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Vocabulary) - 1);
    std::bernoulli_distribution blank(0.3);
    std::string text;
    for (int n = length(random); n > 0; --n) {
        text += Vocabulary[pick(random)];
        if (blank(random)) text += ' ';
    }
    return text;
}

std::string Random_Number(std::mt19937& random, int depth);

std::string Random_Leaf(std::mt19937& random) {
    const char* leaves[] = {"1", "2", "3", "0.1", "0.2", "2.5", "7", "10", "1000000", "0.0001", "123456789",
                            "A", "X", "R", "K%", "B(2)", "I%(3)", "M(1,2)", "B(1+1)", "LEN(\"abc\")", "-4", "0"};
    return leaves[std::uniform_int_distribution<std::size_t>(0, std::size(leaves) - 1)(random)];
}

std::string Random_Number(std::mt19937& random, int depth) {
    if (depth == 0) return Random_Leaf(random);
    switch (std::uniform_int_distribution<int>(0, 8)(random)) {
    case 0: return Random_Number(random, depth - 1) + "+" + Random_Number(random, depth - 1);
    case 1: return Random_Number(random, depth - 1) + "-" + Random_Number(random, depth - 1);
    case 2: return Random_Number(random, depth - 1) + "*" + Random_Number(random, depth - 1);
    case 3: return Random_Number(random, depth - 1) + "/" + Random_Number(random, depth - 1);
    case 4: return "(" + Random_Number(random, depth - 1) + ")";
    case 5: return "MAX(" + Random_Number(random, depth - 1) + "," + Random_Number(random, depth - 1) + ")";
    case 6: return "ABS(" + Random_Number(random, depth - 1) + ")";
    case 7: return "B(" + Random_Number(random, depth - 1) + ")";
    default: return Random_Leaf(random);
    }
}

std::string Random_Condition(std::mt19937& random, int depth) {
    const char* comparisons[] = {"=", "<", ">", "<=", ">=", "<>", "=<"};
    const std::string compare = Random_Number(random, 1) +
                                comparisons[std::uniform_int_distribution<int>(0, 6)(random)] +
                                Random_Number(random, 1);
    if (depth == 0) return compare;
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
    case 0: return "(" + Random_Condition(random, depth - 1) + ") AND (" + Random_Condition(random, depth - 1) + ")";
    case 1: return Random_Condition(random, depth - 1) + " OR " + Random_Condition(random, depth - 1);
    case 2: return "NOT(" + Random_Condition(random, depth - 1) + ")";
    case 3: return "S$=\"x\"";
    default: return compare;
    }
}

class Evaluator_Differential_Test : public Evaluator_Test, public testing::WithParamInterface<std::size_t> {
  protected:
    Evaluator_Differential_Test() { run.Evaluator.Indexed_From = GetParam(); }
    // Each expression is evaluated a first time (which may make its tape),
    // then the variables take other values and both engines evaluate it:
    // a tape must give what the rules give on values it was not made with.
    void Compare(Entry entry, const std::string& text) {
        (void)Fast(entry, text);
        Vary_Values();
        const Evaluation_Outcome fast = Fast(entry, text);
        const Evaluation_Outcome plain = Reference(entry, text);
        SCOPED_TRACE(text);
        Expect_Same_Outcome(fast, plain);
        ++(fast.Fault.empty() && !fast.Error ? successes : failures);
    }
    void Compare_All_Entries(const std::string& text) {
        Compare(Entry::Numeric, text);
        Compare(Entry::String, text);
        Compare(Entry::Logical, text);
    }
    void Vary_Values() {
        static const double reals[] = {5.0, -0.5, 1.0 / 3.0, 2.5, -7.0, 123456789012345.0, 0.1, 0.0};
        static const std::int32_t integers[] = {7, -1, 2147483647, 3, 12, 0};
        static const char* const texts[] = {"\"x\"", "12", "\"x\"", "1,5", "x", "", "1.5", "ab\"c\""};
        const std::size_t k = ++variation;
        Write_Real(run, Slot("A"), reals[k % std::size(reals)]);
        Write_Real(run, Slot("X"), reals[(k + 3) % std::size(reals)]);
        Write_Real(run, Slot("R"), reals[(k + 5) % std::size(reals)]);
        Write_Integer(run, Slot("K%"), integers[k % std::size(integers)]);
        Write_String(run, Slot("S$"), texts[k % std::size(texts)]);
        Write_Real_Element(run, Slot("B"), 2, reals[(k + 1) % std::size(reals)]);
        Write_Integer_Element(run, Slot("I%"), 3, integers[(k + 2) % std::size(integers)]);
        Write_Real_Element_2D(run, Slot("M"), 1, 2, reals[(k + 4) % std::size(reals)]);
    }
    std::size_t variation = 0;
    int successes = 0;
    int failures = 0;
};

TEST_P(Evaluator_Differential_Test, Random_Token_Sequences) {
    std::mt19937 random(20240611);
    for (char separator : {'.', ','}) {
        run.Decimal_Separator = separator;
        for (int k = 0; k < 6000 && !HasFailure(); ++k) Compare_All_Entries(Random_Tokens(random));
    }
    EXPECT_GT(successes, 1000);
    EXPECT_GT(failures, 1000);
}

TEST_P(Evaluator_Differential_Test, Random_Well_Formed_Expressions) {
    std::mt19937 random(7);
    for (char separator : {'.', ','}) {
        run.Decimal_Separator = separator;
        for (int k = 0; k < 3000 && !HasFailure(); ++k) {
            Compare(Entry::Numeric, Random_Number(random, 3));
            Compare(Entry::String, Random_Number(random, 2) + "+\"" + std::to_string(k) + "\"");
            Compare(Entry::Logical, Random_Condition(random, 2));
        }
    }
    EXPECT_GT(successes, 3000);
}

TEST_P(Evaluator_Differential_Test, French_Messages_Agree) {
    run.Message_Language = 2;
    std::mt19937 random(99);
    for (int k = 0; k < 2000 && !HasFailure(); ++k) Compare_All_Entries(Random_Tokens(random));
}

// Integer-text arguments and array indexes that a tape takes from a
// number without writing its text: integer variables, whole results (at
// and beyond the 32-bit limits, where the text faults), fractions and
// negatives, over every value the variables take.
TEST_P(Evaluator_Differential_Test, Integer_Texts_Taken_From_Numbers) {
    const char* const strings[] = {
        "CHR$(60+K%)", "CHR$(K%)", "CHR$(0-2147483647-1)", "CHR$(I%(3)+60)", "CHR$(B(1+1))",
        "LEFT$(\"abcdef\",K%)", "LEFT$(\"abcdef\",K%+1)", "LEFT$(\"abc\",2147483647+0)",
        "LEFT$(\"abcdef\",1000000000-999999998)", "RIGHT$(\"abc\",A)", "RIGHT$(\"abc\",A*2)",
        "MID$(\"abcdefghij\",K%,2)", "MID$(\"abcdefghij\",1+K%/2,K%-1)", "MID$(\"abc\",1,2147483647+1)",
        "MID$(S$+\"abcdef\",X+1,K%*1)", "STRING$(K%,\"x\")", "HEX$(K%*2)", "HEX$(0-K%)",
        "INSERT$(\"abc\",\"X\",K%)", "RIGHT_POS$(\"abcdef\",K%-1)", "LEFT$(\"abcdef\",R)",
    };
    const char* const numbers[] = {
        "INSTR_POS(\"abcabc\",\"b\",K%)", "B(K%)", "B(K%-5)", "I%(K%-4)", "M(K%-6,K%-5)", "B(A)", "B(K%/2)",
        "LEN(LEFT$(\"abcdef\",K%))",
    };
    for (int round = 0; round < 12 && !HasFailure(); ++round) {
        for (const char* text : strings) Compare(Entry::String, text);
        for (const char* text : numbers) Compare(Entry::Numeric, text);
    }
}

// Long expressions, where the indexed search is used in any case: sums and
// differences that the additive rules take from either end, deep
// parentheses, and long random token sequences.
TEST_P(Evaluator_Differential_Test, Long_Expressions) {
    std::mt19937 random(16);
    for (int k = 0; k < 300 && !HasFailure(); ++k) {
        Compare_All_Entries(Random_Tokens(random, 150));
        Compare(Entry::Numeric, Random_Number(random, 7));
        Compare(Entry::Logical, Random_Condition(random, 4));
    }
    const char* const operators[] = {"+", "-", "*", "/"};
    for (int k = 0; k < 40 && !HasFailure(); ++k) {
        std::string text = Random_Leaf(random);
        for (int term = 0; term < 120; ++term)
            text += std::string(operators[std::uniform_int_distribution<int>(0, 3)(random)]) + Random_Leaf(random);
        Compare_All_Entries(text);
        Compare_All_Entries(std::string(static_cast<std::size_t>(k * 10), '(') + text +
                            std::string(static_cast<std::size_t>(k * 10), ')'));
    }
}

std::string Search_Name(const testing::TestParamInfo<std::size_t>& parameter) {
    return parameter.param == 0 ? "Indexed_Always" : "By_Length";
}

INSTANTIATE_TEST_SUITE_P(Search, Evaluator_Differential_Test,
                         testing::Values(Evaluator_State{}.Indexed_From, std::size_t{0}), Search_Name);

} // namespace
} // namespace kestrilon
