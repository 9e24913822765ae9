/*
 * Turns BASIC source lines into single statements, each paired with the number of the source line
 * it came from, and checks the result. Prepare runs the three steps in the order they depend on:
 * REM comments go first, then apostrophe comments, then the lines are split at colons. All steps
 * work on one Run_State, reading and changing its source lines before the statement lists are
 * filled. A table of cases covers the whole sequence, and the tests after it call single steps
 * directly to pin down details the sequence hides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "core/program/preparation.h"
#include "core/run/run_state.h"

namespace kestrilon {
namespace {

using Lines = std::vector<std::string>;

// The two lists run in parallel: Numbers[i] is the source line of Statements[i], so they must have
// the same length.
struct Prepared {
    Lines Statements;
    Lines Numbers;
};

// Comments must go before the split: in "A=1 : REM note: here" the colon inside the note would
// otherwise be taken as a statement separator. The host is declared before the run that points to
// it, so it outlives that run, and the lists are copied out before both are destroyed.
Prepared Prepare(const Lines& source) {
    Silent_Host host;
    Run_State run;
    run.Host = &host;
    run.Source_Lines = source;
    Strip_Rem_Comments(run);
    Strip_Apostrophe_Comments(run);
    Build_Statement_Lines(run);
    return {run.Statement_Lines, run.Statement_Line_Numbers};
}

// Title is shown on failure and also becomes the test's name, so two cases need titles that still
// differ after conversion.
struct Preparation_Case {
    const char* Title;
    Lines Source;
    Lines Statements;
    Lines Numbers;
};

class Preparation_Cases : public testing::TestWithParam<Preparation_Case> {};

TEST_P(Preparation_Cases, GivesStatementsAndLineNumbers) {
    const Preparation_Case& c = GetParam();
    const Prepared result = Prepare(c.Source);
    EXPECT_EQ(result.Statements, c.Statements) << c.Title;
    EXPECT_EQ(result.Numbers, c.Numbers) << c.Title;
}

const Preparation_Case Cases[] = {
    {"two statements on one line", {"A=1 : B=2"}, {"A=1", "B=2"}, {"1", "1"}},
    {"three statements", {"A=1:B=2:  C=3"}, {"A=1", "B=2", "C=3"}, {"1", "1", "1"}},
    {"colon between quotes", {"PRINT \"a:b\""}, {"PRINT \"a:b\""}, {"1"}},
    {"quoted colon then a real one", {"PRINT \"a:b\" : A=1"}, {"PRINT \"a:b\"", "A=1"}, {"1", "1"}},
    {"label alone", {"  START:  "}, {"START:"}, {"1"}},
    {"label followed by a statement", {"START: PRINT 1"}, {"START", "PRINT 1"}, {"1", "1"}},
    {"one-line IF with colon becomes a block",
     {"IF A=1 THEN B=2 : C=3"},
     {"IF A=1", "B=2", "C=3", "END_IF"},
     {"1", "1", "1", "1"}},
    {"one-line IF stays", {"IF A=1 THEN B=2"}, {"IF A=1 THEN B=2"}, {"1"}},
    {"one-line IF with ELSE stays", {"IF A=1 THEN B=2 ELSE B=3"}, {"IF A=1 THEN B=2 ELSE B=3"}, {"1"}},
    {"ELSE as its own statement becomes a block ELSE",
     {"if a=1 then b=2 : else : b=3"},
     {"if a=1", "b=2", "else", "b=3", "END_IF"},
     {"1", "1", "1", "1", "1"}},
    {"quoted colon after THEN does not split", {"IF A THEN PRINT \"x:y\""}, {"IF A THEN PRINT \"x:y\""}, {"1"}},
    {"colon before THEN: no rewrite",
     {"A=1 : IF B THEN C"},
     {"A=1", "IF B THEN C"},
     {"1", "1"}},
    {"REM after a colon", {"A=1 : REM note: here"}, {"A=1"}, {"1"}},
    {"apostrophe after a colon", {"A=1 :' note: here"}, {"A=1"}, {"1"}},
    {"comment-only lines", {"REM note", "  rem", "'", "' note", "B=1"}, {"B=1"}, {"5"}},
    {"apostrophe glued to text is kept", {"'note"}, {"'note"}, {"1"}},
    {"REMARK starts no comment", {"REMARK = 1"}, {"REMARK = 1"}, {"1"}},
    {"REM without a colon before it stays", {"A = 1 REM x"}, {"A = 1 REM x"}, {"1"}},
    {"marker between quotes, then a colon",
     {"PRINT \"x REM y\" : A=1"},
     {"PRINT \"x REM y\"", "A=1"},
     {"1", "1"}},
    {"apostrophe marker between quotes", {"PRINT \"it' s\" : A=1"}, {"PRINT \"it' s\"", "A=1"}, {"1", "1"}},
    {"REM before a colon blocks the split", {"PREM = 1 : B = 2"}, {"PREM = 1 : B = 2"}, {"1"}},
    {"empty and blank lines keep numbering", {"A=1", "", "   \t", "B=2"}, {"A=1", "B=2"}, {"1", "4"}},
    {"trailing colon after trimming does not split", {"A=1:   "}, {"A=1:"}, {"1"}},
    {"trailing colon of a continuation stays", {"A=1: B=2 :  "}, {"A=1", "B=2 :"}, {"1", "1"}},
    {"no lines", {}, {}, {}},
};

// GoogleTest accepts only letters, digits and underscores in these names, so the free-form titles
// have to be converted.
INSTANTIATE_TEST_SUITE_P(Lines, Preparation_Cases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Preparation_Case>& test) {
                             return Test_Name_From_Title(test.param.Title);
                         });

// The colon is followed by two blanks, so it is not the last character and the split happens,
// replacing the old content of rest. In the table "A=1:   " stays whole because the line is
// trimmed before it gets this far.
TEST(Split_Statement, ColonFollowedByBlanksSplitsWithBlankRest) {
    std::string statement = "A=1:  ";
    std::string rest = "old";
    ASSERT_TRUE(Split_Statement(statement, rest));
    EXPECT_EQ(statement, "A=1");
    EXPECT_EQ(rest, "  ");
}

// A closing colon belongs to a label, so "LOOP:" must come through with its colon for later label
// handling.
TEST(Split_Statement, LastCharacterIsNeverASplitPoint) {
    std::string statement = "LOOP:";
    std::string rest;
    EXPECT_FALSE(Split_Statement(statement, rest));
    EXPECT_EQ(statement, "LOOP:");
}

// The four letters of Then are overwritten by ":" and three blanks, giving "If x :    a : b", and
// ":END_IF" is appended. The split at the first colon then leaves "If x " and a rest whose four
// leading blanks are the three new ones plus the one that followed Then.
TEST(Split_Statement, ThenRewriteKeepsTheWrittenCase) {
    std::string statement = "If x Then a : b";
    std::string rest;
    ASSERT_TRUE(Split_Statement(statement, rest));
    EXPECT_EQ(statement, "If x ");
    EXPECT_EQ(rest, "    a : b:END_IF"); // THEN became ":" and three blanks
}

TEST(Build_Statement_Lines, SetsLastIndexToTheLastSourceLine) {
    Silent_Host host;
    Run_State run;
    run.Host = &host;
    run.Source_Lines = {"A=1", "B=2 : C=3", ""};
    Build_Statement_Lines(run);
    EXPECT_EQ(run.Last_Index, 2);
    EXPECT_EQ(run.Statement_Lines.size(), 3u);
}

// A line that held just a comment becomes empty instead of being removed; removing it would shift
// the numbers of the lines after it. The leading blanks and the colon before REM go too, but the
// blank before that colon stays.
TEST(Strip_Comments, EditSourceLinesInPlace) {
    Silent_Host host;
    Run_State run;
    run.Host = &host;
    run.Source_Lines = {"  PRINT 1 :  REM x", "REM", "X = 2"};
    Strip_Rem_Comments(run);
    EXPECT_EQ(run.Source_Lines, (Lines{"PRINT 1 ", "", "X = 2"}));
}

} // namespace
} // namespace kestrilon
