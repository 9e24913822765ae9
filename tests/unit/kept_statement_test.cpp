#include <gtest/gtest.h>

#include <string>

#include "core/run/run_state.h"
#include "core/statements/prepared_lookup.h"

namespace kestrilon {
namespace {

// A run at index 0 of a one-line program, with both kept slots of that index
// made: the line itself and a THEN part.
struct Kept_Fixture : testing::Test {
    Silent_Host Host;
    Run_State Run;

    void SetUp() override {
        Run.Host = &Host;
        Run.Statement_Lines = {"IF K% = 1 THEN K% = 2"};
        Run.Current_Index = 0;
        Run.Current_Statement = Run.Statement_Lines[0];
        Prepared_Statement* own = Prepared_For_Current(Run);
        ASSERT_NE(own, nullptr);
        own->Made = true;
        own->Written = Run.Statement_Lines[0];
        Run.Current_Statement = "K% = 2";
        Prepared_Statement* then_part = Prepared_For_Current(Run);
        ASSERT_NE(then_part, nullptr);
        ASSERT_NE(then_part, own);
        then_part->Made = true;
        then_part->Written = "K% = 2";
    }
};

TEST_F(Kept_Fixture, ARunningThenPartIsNotReplacedByAnotherText) {
    Prepared_Statement& then_part = Run.Preparation.Slots[1];
    {
        const Kept_In_Use in_use(Run.Preparation, then_part);
        Run.Current_Statement = "K% = 3";
        EXPECT_EQ(Prepared_For_Current(Run), nullptr);
        EXPECT_EQ(then_part.Written, "K% = 2");
    }
    // Once it has ended, the slot takes the new text.
    Prepared_Statement* replaced = Prepared_For_Current(Run);
    ASSERT_EQ(replaced, &then_part);
    EXPECT_FALSE(replaced->Made);
}

TEST_F(Kept_Fixture, EntriesClearedWhileRunningLiveUntilTheRunEnds) {
    Prepared_Statement& own = Run.Preparation.Slots[0];
    {
        const Kept_In_Use outer(Run.Preparation, own);
        {
            const Kept_In_Use inner(Run.Preparation, Run.Preparation.Slots[1]);
            Clear_Prepared_Statements(Run);
        }
        EXPECT_TRUE(Run.Preparation.Slots.empty());
        ASSERT_EQ(Run.Preparation.Retired.size(), 1u);
        // Read through the reference the runner holds: still alive (the
        // sanitizer build checks it).
        EXPECT_EQ(own.Written, "IF K% = 1 THEN K% = 2");
    }
    EXPECT_TRUE(Run.Preparation.Retired.empty());
    EXPECT_EQ(Run.Preparation.Running, 0);
}

} // namespace
} // namespace kestrilon
