/*
 * Checks the steps that turn a statement's text into something to run. The text is matched to a
 * keyword, the keyword's code selects a handler, the argument text is cut into fields of
 * Run_State, and real numbers are rounded to integers. These functions are called directly,
 * without running a program, so a failure points at one step. Handlers of the window system must
 * be added before they can be looked up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/run/window_system.h"
#include "core/statements/argument_splitting.h"
#include "core/statements/keyword_table.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"

using namespace kestrilon;

// The thousands of a code give the length of the name: PRINT has 5001 and 5006. A name may occur
// twice, once with arguments and once without. The three names skipped share the code of another
// spelling, as RMDIR does with DIR_REMOVE's 10019.
TEST(Keyword_Table, CodesFollowTheLengthRuleAndAreUniquePerSpelling) {
    std::set<std::pair<std::string_view, bool>> spellings;
    
    for (const Keyword& keyword : All_Keywords()) {
        const bool with_arguments = keyword.Form != Argument_Form::No_Arguments;
        EXPECT_TRUE(spellings.insert({keyword.Name, with_arguments}).second) << keyword.Name;
        if (keyword.Name == "RMDIR" || keyword.Name == "EXIT_SUB" || keyword.Name == "'") continue;
        EXPECT_EQ(keyword.Code / 1000, static_cast<int>(keyword.Name.size())) << keyword.Name;
    }
}

// A keyword with arguments needs a blank and something after it, so "GOTO" alone is none; one
// without arguments must be the whole statement, so "END IF" fails. "TOP = 1" is still TOP, since
// only the blank and a further character count.
TEST(Keyword_Table, MatchingNeedsTheBlankAndOneMoreCharacter) {
    struct Case {
        const char* statement;
        int code; // 0: no keyword
    } cases[] = {
        {"GOTO L1", 4001},    {"GOTO", 0},          {"END", 3002},          {"END IF", 0},
        {"END_IF", 6006},     {"PRINT", 5006},      {"PRINT 1", 5001},      {"TOP = 1", 3006},
        {"RMDIR X", 10019},   {"DIR_REMOVE X", 10019}, {"EXIT_SUB", 7025},  {"END_SUB", 7025},
        {"IF A=1", 2001},     {"REM X", 3001},      {"' X", 3001},          {"A = 1", 0},
        {"ENDX", 0},          {"3D_COLLISION_AS_ELLIPSOID 1", 25001},        {"CLS 1", 0},
    };
    for (const Case& c : cases) {
        const Keyword* keyword = Find_Keyword(c.statement);
        EXPECT_EQ(keyword ? keyword->Code : 0, c.code) << c.statement;
    }
}

// With the window system linked, no keyword is left to the handler that says
// its statement is not built: the one Handler_For gives a code no keyword has.
TEST(Keyword_Table, EveryKeywordHasAHandlerOnceTheWindowSystemIsLinked) {
    // Must come before the lookups below, or the window keywords would still have the handler for
    // statements not built.
    Add_Window_System_Handlers(Load_Window_System());
    const Statement_Handler not_built = Handler_For(0);
    for (const Keyword& keyword : All_Keywords())
        EXPECT_NE(Handler_For(keyword.Code), not_built) << keyword.Name;
    EXPECT_NE(Handler_For(Code::IF_THEN), not_built);
}

TEST(Argument_Splitting, TopLevelCommasSeparateStringCommasToo) {
    Run_State run;
    // Cleared by hand, so that the check after the call speaks of this call alone.
    run.Parameter_Count_Error = false;
    Separe_Expression3(run, "1, MAX(2,3), \"a,b\"");
    EXPECT_FALSE(run.Parameter_Count_Error);
    EXPECT_EQ(run.Argument_1, "1");
    EXPECT_EQ(run.Argument_2, " MAX(2,3)");
    EXPECT_EQ(run.Argument_3, " \"a,b\""); // extra commas stay in the last argument

    Separe_Expression3(run, "1,2,3,4");
    EXPECT_EQ(run.Argument_3, "3,4");

    // Too few arguments raise the flag and leave Argument_5 as it was, so a caller must test the
    // flag before using the fields.
    run.Argument_5 = "kept";
    Separe_Expression4(run, "1,2");
    EXPECT_TRUE(run.Parameter_Count_Error);
    EXPECT_EQ(run.Argument_5, "kept");
}

TEST(Argument_Splitting, PrintListAndCommaPositionRespectQuotes) {
    // Positions count from 1, and 0 means no separating comma: the quoted text fills 1 to 5, so
    // the comma is at 6.
    EXPECT_EQ(Position_Virgule_Entre_Parametres("\"a,b\",F(1,2),3"), 6);
    EXPECT_EQ(Position_Virgule_Entre_Parametres("F(1,2)"), 0);
    std::string list = "\"x;y\";A$, B", item;
    // Each call takes one item off the front of list and returns what ended it: 2 for a semicolon,
    // 1 for a comma, 0 for the last item.
    EXPECT_EQ(Extrait_Gauche_PRINT(list, item), 2);
    EXPECT_EQ(item, "\"x;y\"");
    EXPECT_EQ(Extrait_Gauche_PRINT(list, item), 1);
    EXPECT_EQ(item, "A$");
    EXPECT_EQ(Extrait_Gauche_PRINT(list, item), 0);
    EXPECT_EQ(item, " B");
    EXPECT_EQ(Extract_Right_From("GOTO L1", 6), "L1");
    EXPECT_EQ(Extract_Right_From("GOTO", 9), "");
}

// 16777217 does not fit a float and would become 16777216 if the value passed through one.
// -2147483647.5 rounds to the even -2147483648, which is still in range.
TEST(Real_To_Integer, RoundsTheDoubleDirectlyHalvesToEven) {
    struct Case {
        double value;
        std::int32_t expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.49999, 0}, {16777217.0, 16777217}, {-7.6, -8},
                 {2147483647.0, 2147483647}, {-2147483648.0, INT32_MIN}, {0.0, 0}, {-0.0, 0}, {-5.0, -5},
                 {2147483646.5, 2147483646}, {-2147483647.5, -2147483648}, {0.5, 0}, {-1.5, -2}};
    for (const Case& c : cases) EXPECT_EQ(Real_To_Integer(c.value), c.expected) << c.value;
    EXPECT_EQ(Real_To_Integer_Truncated(1.9), 1);
    EXPECT_EQ(Real_To_Integer_Truncated(-1.9), -1);
}

TEST(Real_To_Integer, OutOfRangeIsAFaultNotUndefinedBehaviour) {
    // These must be caught before the cast, which C++ leaves undefined for them. NaN needs care,
    // as every ordered comparison with it is false.
    for (double value : {2147483648.0, -2147483649.0, 1e300, std::nan(""), double(INFINITY)})
        EXPECT_THROW(Real_To_Integer(value), Statement_Fault) << value;
    EXPECT_THROW(Real_To_Integer_Truncated(3e9), Statement_Fault);
}

// The fault text writes the number as the language does, not as C does.
TEST(Real_To_Integer, FaultTextUsesTheLanguagesNumberFormat) {
    // The exponent has no plus sign, and 2999999999.999975 is written with 15 significant digits,
    // giving 2999999999.99998.
    const struct {
        double value;
        const char* message;
    } cases[] = {
        {1e20, "'1E20' is not a valid integer value"},
        {-2.5e-5 + 3e9, "'2999999999.99998' is not a valid integer value"},
        {-1e300, "'-1E300' is not a valid integer value"},
        {double(INFINITY), "'INF' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        try {
            Real_To_Integer(c.value);
            ADD_FAILURE() << c.message;
        } catch (const Statement_Fault& fault) {
            EXPECT_STREQ(fault.what(), c.message);
        }
    }
}
