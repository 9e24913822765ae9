// READ takes DATA items one after the other from a position in the DATA
// text; the items and where the position moves are the language's cutting
// rule (the first comma outside double quotes).
#include <gtest/gtest.h>

#include "program_runner.h"
#include "core/statements/declarations.h"

namespace kestrilon {
namespace {

TEST(Data_Items, Cut_At_Commas_Outside_Quotes_From_The_Position) {
    const std::string data = " 1,\"a,b\" , 3,,\"open, still";
    const char* expected[] = {" 1", "\"a,b\" ", " 3", "", "\"open, still"};
    std::size_t offset = 0;
    for (const char* item : expected) {
        SCOPED_TRACE(item);
        ASSERT_LT(offset, data.size());
        EXPECT_EQ(Extrait_Gauche_READ(data, offset), item);
    }
    EXPECT_EQ(offset, data.size());
    // A trailing comma leaves nothing to read on this line.
    std::size_t after_comma = 0;
    EXPECT_EQ(Extrait_Gauche_READ("7,", after_comma), "7");
    EXPECT_EQ(after_comma, 2u);
}

TEST(Data_Items, Read_Walks_A_Long_Line_Then_The_Next_Data_Statement_And_Restores) {
    std::string line = "DATA ";
    const int count = 20000;
    for (int i = 1; i <= count; ++i) line += std::to_string(i) + (i < count ? "," : "");
    Program_Runner runner;
    const std::string printed = runner.Execute({
        "DIM I%, S, X, T$",
        line,
        "FOR I% = 1 TO " + std::to_string(count),
        "READ X",
        "S = S + X",
        "NEXT I%",
        "READ T$",
        "PRINT S; T$",
        "RESTORE",
        "READ X",
        "PRINT X",
        "DATA \"last\"",
    });
    EXPECT_EQ(printed, "200010000last\n1\n");
}

} // namespace
} // namespace kestrilon
