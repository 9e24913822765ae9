// Binary files: bytes, positions and sizes, hexadecimal texts and blocks of
// integer arrays, with their checks; reads past the end change nothing.
#include "file_test_fixture.h"

namespace kestrilon {
namespace {

using Binary_Files = File_Test;

// Several cases break two rules at once and so fix which is reported first. Reading 10 values from
// A%(1) overruns both the array, whose last index is 9, and the three-byte file: the index error
// wins. From A%(0) the array is large enough, and the file error appears.
TEST_F(Binary_Files, Checks_Come_In_The_Order_Of_Each_Statement) {
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    Make("three", std::string("\x00\xFF\x10", 3));
    struct Case {
        std::vector<std::string> program;
        // Printed output comes first, then "|", the line of the program that failed, "/" and the
        // error. A case that succeeds has no "|".
        const char* outcome;
    } cases[] = {
        {{"FILEBIN_OPEN_WRITE 1, \"@/w\"", "FILEBIN_WRITE 1, 256"},
         "|2/(75) Value must be between 0 and 255"},
        {{"FILEBIN_OPEN_WRITE 1, \"@/w\"", "FILEBIN_WRITE 1, -1"}, "|2/(75) Value must be between 0 and 255"},
        {{"FILEBIN_OPEN_WRITE 1, \"@/w\"", "FILEBIN_POSITION 1, -1"}, "|2/(125) Negative value"},
        {{"FILEBIN_POSITION 1, 0"}, "|1/(108) FILE number not defined"},
        {{"FILEBIN_OPEN_READ 1, \"@/three\"", "FILEBIN_WRITE 1, 0"},
         "|2/(109) FILE number not used for writing"},
        {{"DIM H$", "FILEBIN_HEXA_READ 1, 2001 +, H$"}, "|2/(55) Not correct expression in FILE number : "},
        {{"DIM H$", "FILEBIN_HEXA_READ 9, 1, H$"}, "|2/(78) FILE number out of range"},
        {{"DIM H$", "FILEBIN_OPEN_READ 1, \"@/three\"", "FILEBIN_HEXA_READ 1, 2001, H$"},
         "|3/(72) Value must be between 1 and 2000"},
        {{"DIM H$(2)", "FILEBIN_OPEN_READ 1, \"@/three\"", "FILEBIN_HEXA_READ 1, 1, H$(1)"},
         "|3/(117) Only chain variable can be used"},
        {{"FILEBIN_OPEN_WRITE 1, \"@/w\"", "FILEBIN_HEXA_WRITE 1, 2, \"0A\""},
         "|2/(38) Not correct array size"},
        {{"FILEBIN_OPEN_WRITE 1, \"@/w\"", "FILEBIN_HEXA_WRITE 1, 0, \"0A\""},
         "|2/(72) Value must be between 1 and 2000"},
        {{"DIM A%(9)", "FILEBIN_OPEN_READ 1, \"@/three\"", "FILEBIN_BLOCK_READ 1, 10, A%(0)"},
         "|3/(63) File error"},
        {{"DIM A%(9)", "FILEBIN_OPEN_READ 1, \"@/three\"", "FILEBIN_BLOCK_READ 1, 10, A%(1)"},
         "|3/(30) Array index overflow or underflow"},
        {{"DIM A(9)", "FILEBIN_OPEN_READ 1, \"@/three\"", "FILEBIN_BLOCK_READ 1, 1, A(1)"},
         "|3/(145) Only 1 index integer array variable can be used"},
        {{"DIM A%(9)", "FILEBIN_OPEN_READ 1, \"@/three\"", "FILEBIN_BLOCK_READ 1, 0, A%(1)"},
         "|3/(79) Zero or negative value"},
        {{"DIM A%(9)", "FILEBIN_OPEN_READ 1, \"@/three\"", "FILEBIN_BLOCK_WRITE 1, 1, A%(1)"},
         "|3/(109) FILE number not used for writing"},
        {{"FILEBIN_OPEN_READ 1, \"@/missing\""},
         "|1/Cannot open file \"@/missing\": No such file or directory"},
        {{"FILEBIN_OPEN_READ 1, \"@/\""}, "|1/Cannot open file \"@/\": Is a directory"},
        {{"FILEBIN_OPEN_WRITE 1, \"@/no/such/folder\""},
         "|1/Cannot open file \"@/no/such/folder\": No such file or directory"},
        // Text and binary numbers are separate tables.
        {{"FILE_OPEN_WRITE 1, \"@/t\"", "FILEBIN_OPEN_READ 1, \"@/three\"", "PRINT FILEBIN_SIZE(1)"}, "3\n"},
    };
    for (const Case& c : cases) {
        // The cases reuse file number 1 and the names H$ and A%, so each needs a fresh start. The
        // file "three" is made once, before the loop, and has to survive the restart.
        Restart();
        EXPECT_EQ(Run(c.program), Expand(c.outcome)) << c.program.back();
    }
}

TEST_F(Binary_Files, Hexadecimal_Texts_Read_And_Write_Bytes) {
    Make("three", std::string("\x00\xFF\x10", 3));
    // The count is in bytes, two digits to each, and lower case digits are accepted. "7FzZ" has
    // the right length, so it fails with error 48 only when "zZ" is reached.
    EXPECT_EQ(Run({"LABEL E", "DIM H$", "FILEBIN_OPEN_READ 1, \"@/three\"", "FILEBIN_HEXA_READ 1, 3, H$",
                   "PRINT H$", "FILEBIN_POSITION 1, 1", "PRINT FILEBIN_HEXA_READ$(1, 2)",
                   "FILEBIN_OPEN_WRITE 2, \"@/w\"", "FILEBIN_HEXA_WRITE 2, 2, \"0aFF\"", "ON_ERROR_GOTO E",
                   "FILEBIN_HEXA_WRITE 2, 2, \"7FzZ\"", "E:", "PRINT ERROR_NUMBER", "FILEBIN_CLOSE 2"}),
              "00FF10\nFF10\n48\n");
    // The 7F ahead of the bad digits was already written: a failing hexadecimal write keeps the
    // bytes before the fault.
    EXPECT_EQ(Content("w"), std::string("\x0A\xFF\x7F", 3));
}

TEST_F(Binary_Files, Blocks_Fill_And_Write_Integer_Arrays) {
    // The first write puts down ten bytes, 25 to 250. The second writes 25 and 50, then stops at
    // 300 with error 75, leaving position 12. Reading ten bytes back leaves the eleventh, 25, for
    // FILEBIN_READ, so the position becomes 11 while the size is 12.
    EXPECT_EQ(Run({"LABEL E", "DIM A%(10), B%(10), I%", "FOR I% = 1 TO 10", "A%(I%) = I% * 25", "NEXT I%",
                   "FILEBIN_OPEN_WRITE 1, \"@/b\"", "FILEBIN_BLOCK_WRITE 1, 10, A%(1)", "A%(3) = 300",
                   "ON_ERROR_GOTO E", "FILEBIN_BLOCK_WRITE 1, 5, A%(1)",
                   "E:", "PRINT ERROR_NUMBER; \" \"; FILEBIN_POS(1)", "FILEBIN_CLOSE 1",
                   "FILEBIN_OPEN_READ 1, \"@/b\"", "FILEBIN_BLOCK_READ 1, 10, B%(1)",
                   "PRINT B%(1); \" \"; B%(10); \" \"; FILEBIN_READ(1); \" \"; FILEBIN_POS(1); \" \"; "
                   "FILEBIN_SIZE(1)"}),
              "75 12\n25 250 25 11 12\n");
}

// At the end of the file a read changes neither the variable nor the position.
TEST_F(Binary_Files, Reads_Past_The_End_Raise_File_Error) {
    Make("two", "AB");
    EXPECT_EQ(Run({"LABEL E1, E2, E3",
                   "DIM N%, H$, A%(5)",
                   "N% = 7",
                   "H$ = \"kept\"",
                   "A%(1) = 9",
                   "FILEBIN_OPEN_READ 1, \"@/two\"",
                   "FILEBIN_POSITION 1, 1",
                   "ON_ERROR_GOTO E1",
                   "FILEBIN_HEXA_READ 1, 2, H$",
                   "E1:",
                   "ON_ERROR_GOTO E2",
                   "FILEBIN_BLOCK_READ 1, 2, A%(1)",
                   "E2:",
                   "FILEBIN_READ 1, N%",
                   "PRINT N%; \" \"; H$; \" \"; A%(1); \" \"; FILEBIN_POS(1)",
                   "ON_ERROR_GOTO E3",
                   "FILEBIN_READ 1, N%",
                   "E3:",
                   "PRINT ERROR_NUMBER; \" \"; N%",
                   "OFF_ERROR_GOTO",
                   "PRINT FILEBIN_READ(1)"}),
              "66 kept 9 2\n63 66\n|21/(29) Not correct arithmetic expression : File error");
}

TEST_F(Binary_Files, Write_Keeps_What_It_Does_Not_Overwrite_And_Positions_Move_Freely) {
    Make("w", "abcdef");
    // Opening for writing does not empty the file: 65 replaces just the "a". Writing 90 at
    // position 8, past the six bytes, makes the size 9 and fills positions 6 and 7 with zeros. The
    // two reads from position 6 take those zeros and end at 8.
    EXPECT_EQ(Run({"FILEBIN_OPEN_WRITE 1, \"@/w\"", "FILEBIN_WRITE 1, 65", "FILEBIN_POSITION 1, 8",
                   "FILEBIN_WRITE 1, 90", "PRINT FILEBIN_POS(1); \" \"; FILEBIN_SIZE(1)", "FILEBIN_CLOSE 1",
                   "FILEBIN_OPEN_READ 1, \"@/w\"", "DIM B, S$", "FILEBIN_POSITION 1, 6", "FILEBIN_READ 1, B",
                   "FILEBIN_READ 1, S$", "PRINT B; \" \"; FILEBIN_POS(1)"}),
              "9 9\n0 8\n");
    // The explicit length 9 keeps the two zero bytes inside the expected text.
    EXPECT_EQ(Content("w"), std::string("Abcdef\0\0Z", 9));
}

} // namespace
} // namespace kestrilon
