/*
 * Checks that the command line is split into leading options and the parameters left for the
 * program, and that a bad option yields a message in Error.
 */
#include <gtest/gtest.h>

#include "core/start/launch_options.h"

using namespace kestrilon;

TEST(Launch_Options, OptionsComeBeforeTheProgramAndAreNotParameters) {
    // The first argument that is no option, prog.bas, ends the options, so the second --console is
    // kept as a parameter.
    Launch_Options o =
        Parse_Launch_Options({"--console", "--seed", "42", "--midi-record", "notes.txt", "prog.bas", "--console", "x"});
    EXPECT_TRUE(o.Error.empty());
    EXPECT_TRUE(o.Console);
    EXPECT_EQ(o.Midi_Record_File, "notes.txt");
    ASSERT_TRUE(o.Seed.has_value());
    EXPECT_EQ(*o.Seed, 42u);
    EXPECT_EQ(o.Parameters, (std::vector<std::string>{"prog.bas", "--console", "x"}));
}

TEST(Launch_Options, BadCommandLinesAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        // Only a part of the message, so its other words may change.
        const char* error_part;
    } cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--events"}, "needs a value"},
        {{"--midi-record"}, "needs a value"},
        {{"--midi-record", ""}, "--midi-record needs a file name"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--seed", "99999999999"}, "--seed"},
    };
    for (const Case& c : cases) {
        Launch_Options o = Parse_Launch_Options(c.args);
        EXPECT_NE(o.Error.find(c.error_part), std::string::npos) << o.Error;
    }
}

// The double dash itself is dropped, and what follows is a parameter even when it looks like an
// option.
TEST(Launch_Options, DoubleDashEndsTheOptions) {
    Launch_Options o = Parse_Launch_Options({"--", "--console"});
    EXPECT_TRUE(o.Error.empty());
    EXPECT_FALSE(o.Console);
    EXPECT_EQ(o.Parameters, std::vector<std::string>{"--console"});
}
