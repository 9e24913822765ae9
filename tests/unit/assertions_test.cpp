// The internal checks: a failed one aborts with a message naming the
// condition, its reason and its place; where the build leaves them out, the
// condition is not even evaluated.
#include <gtest/gtest.h>

#include "core/program/label_table.h"
#include "core/run/assertions.h"
#include "core/run/run_state.h"

namespace kestrilon {
namespace {

// Death tests start a fresh copy of the binary: the Qt threads of this one
// are not carried into the child.
class Internal_Checks : public testing::Test {
  protected:
    void SetUp() override {
        if (!Internal_Checks_On) GTEST_SKIP() << "this build leaves the internal checks out";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(Internal_Checks, AFailedCheckAbortsWithItsConditionReasonAndPlace) {
    const int two = 2;
    EXPECT_DEATH(KESTRILON_ASSERT(two + 1 == 4, "three is not four"),
                 "^kestrilon: internal check failed: two \\+ 1 == 4 \\(three is not four\\) at "
                 "[^ ]*assertions_test\\.cpp:[0-9]+\n");
}

// The core library is built with the checks too: a label index that names a
// slot past the table's count is caught where labels are looked up.
TEST_F(Internal_Checks, TheCoresChecksRunInThisBuild) {
    EXPECT_DEATH(
        {
            Silent_Host host;
            Run_State run;
            run.Host = &host;
            Reset_Labels(run);
            run.Labels.First_Slot.emplace("LOST", 7);
            int index = 0;
            Is_Label(run, "LOST", index);
        },
        "internal check failed: .*\\(the label index gives a slot in 1 \\.\\. Label_Count - 1\\) at "
        "[^ ]*label_table\\.cpp:[0-9]+");
}

// Not skipped: the build without checks must not run their conditions.
TEST(Internal_Check_Conditions, AreEvaluatedOnlyWhenTheChecksAreOn) {
    int evaluations = 0;
    KESTRILON_ASSERT(++evaluations == 1, "counted once");
    EXPECT_EQ(evaluations, Internal_Checks_On ? 1 : 0);
}

} // namespace
} // namespace kestrilon
