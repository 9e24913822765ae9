/*
 * Checks how labels are stored with an index, looked up, counted in the source lines and taken
 * from a comma-separated list. The table tests share a fixture that resets the labels first, so
 * each begins with an empty table. Inserting, finding and resetting work on run.Labels, while the
 * search in the source reads run.Statement_Lines instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/program/label_table.h"
#include "core/run/run_state.h"

namespace kestrilon {
namespace {

class Label_Table_Test : public testing::Test {
  protected:
    Label_Table_Test() {
        run.Host = &host;
        Reset_Labels(run);
    }
    // Declared before run, so it is destroyed after it and run.Host stays valid for as long as run
    // exists.
    Silent_Host host;
    Run_State run;
};

TEST_F(Label_Table_Test, InsertedLabelsAreFoundExactlyAndFirstWins) {
    EXPECT_TRUE(Insere_Label(run, "START", 4));
    EXPECT_TRUE(Insere_Label(run, "START", 9));
    int index = -1;
    ASSERT_TRUE(Is_Label(run, "START", index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(Is_Label(run, "start", index)); // case-sensitive
    EXPECT_TRUE(Controle_Label(run, "START"));
    EXPECT_FALSE(Controle_Label(run, "OTHER"));
    // The count is 1 after a reset, so 3 means that the duplicate was stored too, although lookups
    // stop at the first.
    EXPECT_EQ(run.Labels.Label_Count, 3);
}

TEST_F(Label_Table_Test, GrowsPastItsCapacityAndResetEmptiesIt) {
    for (int k = 0; k < 500; ++k) Insere_Label(run, "L" + std::to_string(k), k * 2);
    int index = -1;
    for (int k = 0; k < 500; k += 37) {
        ASSERT_TRUE(Is_Label(run, "L" + std::to_string(k), index));
        EXPECT_EQ(index, k * 2);
    }
    EXPECT_EQ(run.Labels.Label_Count, 501);
    EXPECT_GE(run.Labels.Label_Capacity, 500);

    Reset_Labels(run);
    EXPECT_EQ(run.Labels.Label_Count, 1);
    EXPECT_EQ(run.Labels.Label_Capacity, 40);
    // One more than the capacity, which makes index 40 valid.
    EXPECT_EQ(run.Labels.Label_Table.size(), 41u);
    EXPECT_EQ(run.Labels.Label_Table[1].Name, "");
    EXPECT_FALSE(Is_Label(run, "L0", index));
    EXPECT_FALSE(Is_Label(run, "", index)); // the empty slot 1 is not a label
}

TEST(Syntaxe_Label, TestsEveryCharacterButTheLast) {
    struct Case {
        const char* Name;
        bool Valid;
    };
    // "AB-" passes because its bad character is last, while "A-B" fails on the same character in
    // the middle. A leading digit is accepted.
    const Case cases[] = {{"", true},     {"A", true},    {"-", true},    {"ABC_1", true}, {"abc", true},
                          {"1AB", true},  {"AB-", true},  {"A-B", false}, {"A B", false},  {"A.B", false},
                          {"\xE9T", false}};
    for (const Case& c : cases) EXPECT_EQ(Syntaxe_Label(c.Name), c.Valid) << c.Name;
}

TEST(Cherche_Label_Dans_Source, CountsLabelStatements) {
    Silent_Host host;
    Run_State run;
    run.Host = &host;
    // The result is the index of a single match, -1 for none and -2 for several. "l1:" counts as
    // L1, but "L2: " with its trailing blank does not count, so L2 is found once, at 3.
    run.Statement_Lines = {"L1:", "PRINT 1", "l1:", "L2:", "L2: ", "L3"};
    EXPECT_EQ(Cherche_Label_Dans_Source(run, "L1"), -2);
    EXPECT_EQ(Cherche_Label_Dans_Source(run, "L2"), 3);
    EXPECT_EQ(Cherche_Label_Dans_Source(run, "L3"), -1);
    EXPECT_EQ(Cherche_Label_Dans_Source(run, "l2"), -1); // the name is not upper-cased
}

TEST(Extrait_Gauche_LABEL, TakesNamesOneByOne) {
    std::string list = "  A , B ,C  ";
    std::string name;
    ASSERT_TRUE(Extrait_Gauche_LABEL(list, name));
    EXPECT_EQ(name, "A");
    // The comma and the blanks around the rest are gone, but the blank after B stays until B
    // itself is taken.
    EXPECT_EQ(list, "B ,C");
    ASSERT_TRUE(Extrait_Gauche_LABEL(list, name));
    EXPECT_EQ(name, "B");
    ASSERT_TRUE(Extrait_Gauche_LABEL(list, name));
    EXPECT_EQ(name, "C");
    EXPECT_EQ(list, "");
    EXPECT_FALSE(Extrait_Gauche_LABEL(list, name));

    std::string blanks = "   ";
    EXPECT_FALSE(Extrait_Gauche_LABEL(blanks, name));
    // An empty name before a comma still returns true, so success does not promise a usable name.
    std::string empty_first = ", X";
    ASSERT_TRUE(Extrait_Gauche_LABEL(empty_first, name));
    EXPECT_EQ(name, "");
    EXPECT_EQ(empty_first, "X");
}

} // namespace
} // namespace kestrilon
