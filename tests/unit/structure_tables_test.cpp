/*
 * Runs the structure checks over small programs held as lists of statements and compares what they
 * record with hand-counted positions. The fixture loads a program into the run, a check pairs
 * openers with closers, and the tests read the resulting tables through lookups by opener, ELSE,
 * CASE or closer. Statement indexes start at 0, while the line numbers given to the run start at
 * 1. Faulty programs are judged by the last text in the host's editor together with the stop flag.
 */
#include <gtest/gtest.h>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/program/structure_tables.h"
#include "recording_host.h"

using namespace kestrilon;

namespace {

struct Structures : ::testing::Test {
    Recording_Host host;
    Run_State run;
    Structures() { run.Host = &host; }
    void Load(std::vector<std::string> statements) {
        run.Statement_Lines = std::move(statements);
        run.Statement_Line_Numbers.clear();
        for (std::size_t i = 0; i < run.Statement_Lines.size(); ++i)
            run.Statement_Line_Numbers.push_back(std::to_string(i + 1));
        // Whatever this step leaves in the stop flag or the editor texts is wiped just below, so a
        // test sees only what its own pass reports. Tests that load repeatedly into one run depend
        // on that.
        Dimensionne_Tableaux_Dynamiques(run);
        run.Stop_Flag = false;
        host.Editor_Texts.clear();
    }
    std::string Reported() const { return host.Editor_Texts.empty() ? "" : host.Editor_Texts.back(); }
};

} // namespace

TEST_F(Structures, CountErrorsOfEveryPass) {
    // CASE 1 and CASE +1 clash because values are compared as numbers, not as text. 99999999999
    // does not fit a 32-bit int and gets the same error as the non-number X instead of wrapping.
    struct Case {
        std::vector<std::string> program;
        void (*pass)(Run_State&);
        const char* expected;
    } cases[] = {
        {{"END_IF"}, Check_If_Structure, "-1/(5) More END_IF than IF"},
        {{"IF A=1"}, Check_If_Structure, "-1/(6) More IF than END_IF"},
        {{"IF A=1", "ELSE", "ELSE", "END_IF", "ELSE"}, Check_If_Structure, "-1/(7) More ELSE than IF"},
        {{"NEXT I"}, Check_For_Structure, "-1/(9) More NEXT than FOR"},
        {{"FOR I=1 TO 2"}, Check_For_Structure, "-1/(10) More FOR than NEXT"},
        {{"END_WHILE"}, Check_While_Structure, "-1/(12) More END_WHILE than WHILE"},
        {{"WHILE 1=1"}, Check_While_Structure, "-1/(13) More WHILE than END_WHILE"},
        {{"UNTIL 1=1"}, Check_Repeat_Structure, "-1/(16) More UNTIL than REPEAT"},
        {{"REPEAT"}, Check_Repeat_Structure, "-1/(17) More REPEAT than UNTIL"},
        {{"END_SELECT"}, Check_Select_Structure, "-1/(18) More END_SELECT than SELECT"},
        {{"SELECT A"}, Check_Select_Structure, "-1/(19) More SELECT than END_SELECT"},
        {{"SELECT A", "CASE X", "END_SELECT"}, Check_Select_Structure, "-1/(22) Error in Value after CASE"},
        {{"SELECT A", "CASE 1", "CASE +1", "END_SELECT"}, Check_Select_Structure,
         "-1/(23) Two CASE with the Same value"},
        {{"SELECT A", "CASE 99999999999", "END_SELECT"}, Check_Select_Structure,
         "-1/(22) Error in Value after CASE"},
    };
    for (const Case& c : cases) {
        Load(c.program);
        c.pass(run);
        EXPECT_EQ(Reported(), c.expected) << c.program.front();
        EXPECT_TRUE(run.Stop_Flag);
    }
}

TEST_F(Structures, IfRecordsTheLastElseAtItsOwnLevel) {
    Load({"IF A=1", "ELSE", "IF B=1", "ELSE", "END_IF", "ELSE", "END_IF", "IF X=1 THEN PRINT 1", "IF C=1",
          "END_IF"});
    Check_If_Structure(run);
    ASSERT_FALSE(run.Stop_Flag) << Reported();
    ASSERT_EQ(run.Structures.If_Table.size(), 3u); // the one-line IF gets no entry
    // The outer IF at 0 meets an ELSE at 1 and another at 5 and keeps 5; the ELSE at 3 goes to the
    // IF at 2, which is still open there.
    EXPECT_EQ(If_Entry_At(run, 0)->Else_Index, 5);
    EXPECT_EQ(If_Entry_At(run, 0)->End_If_Index, 6);
    EXPECT_EQ(If_Entry_At(run, 2)->Else_Index, 3);
    EXPECT_EQ(If_Entry_At(run, 2)->End_If_Index, 4);
    EXPECT_EQ(If_Entry_With_Else(run, 3), If_Entry_At(run, 2));
    EXPECT_EQ(If_Entry_With_Else(run, 1), nullptr); // replaced by the later ELSE
    EXPECT_EQ(If_Entry_At(run, 7), nullptr);
    // Here 0 means no ELSE. It cannot be confused with a position, since an ELSE that belongs to
    // an IF comes after it.
    EXPECT_EQ(If_Entry_At(run, 8)->Else_Index, 0);
}

TEST_F(Structures, LoopsPairWithTheInnermostOpenerWhateverTheNames) {
    Load({"FOR I=1 TO 2", "FOR J=1 TO 2", "NEXT I", "NEXT J", "NEXT K", "FOR Z=1 TO 3"});
    Check_For_Structure(run);
    ASSERT_FALSE(run.Stop_Flag);
    EXPECT_EQ(For_Entry_At(run, 0)->Next_Index, 3);
    EXPECT_EQ(For_Entry_At(run, 1)->Next_Index, 2);
    EXPECT_EQ(For_Entry_At(run, 5)->Next_Index, 0); // the NEXT before it passes the count but pairs nothing
    EXPECT_EQ(For_Entry_With_Next(run, 4), nullptr);
}

TEST_F(Structures, SelectRecordsItsOwnCasesOnly) {
    Load({"SELECT A", "CASE 1", "SELECT B", "CASE 1", "END_SELECT", "CASE -2", "END_SELECT"});
    Check_Select_Structure(run);
    ASSERT_FALSE(run.Stop_Flag) << Reported();
    const Select_Entry* outer = Select_Entry_At(run, 0);
    // The CASE at 3 belongs to the inner SELECT at 2, so its value 1 is no duplicate of the outer
    // CASE 1.
    EXPECT_EQ(outer->Case_Indexes, (std::vector<int>{1, 5}));
    EXPECT_EQ(outer->Case_Values, (std::vector<int>{1, -2}));
    EXPECT_EQ(outer->End_Select_Index, 6);
    EXPECT_EQ(Select_Entry_With_Case(run, 3), Select_Entry_At(run, 2));
}

TEST_F(Structures, DataPositionIsTheFirstDataStatement) {
    Load({"PRINT 1", "data  1,2", "DATA 3"});
    Collect_Data(run);
    EXPECT_TRUE(run.Structures.Data.Data_Found);
    EXPECT_EQ(run.Structures.Data.First_Data_Index, 1);
    // One space after the keyword is dropped and the second one stays; the lower-case keyword
    // counts as well.
    EXPECT_EQ(run.Structures.Data.Data_Rest, " 1,2");
    // A DATA with nothing after it does not count, and the flag set by the first program must not
    // survive.
    Load({"DATA", "PRINT 2"});
    Collect_Data(run);
    EXPECT_FALSE(run.Structures.Data.Data_Found);
}

TEST_F(Structures, DeepNestingIsMatchedInOneWalk) {
    std::vector<std::string> program;
    const int depth = 200000;
    for (int i = 0; i < depth; ++i) program.push_back("WHILE 1=1");
    for (int i = 0; i < depth; ++i) program.push_back("END_WHILE");
    Load(program);
    Check_While_Structure(run);
    ASSERT_FALSE(run.Stop_Flag);
    // The outermost WHILE at 0 closes at the last statement, 399999, and the first END_WHILE, at
    // 200000, closes the innermost WHILE at 199999. Rescanning for every opener would take
    // billions of steps here.
    EXPECT_EQ(While_Entry_At(run, 0)->Close_Index, 2 * depth - 1);
    EXPECT_EQ(While_Entry_With_End(run, depth)->Open_Index, depth - 1);
}
