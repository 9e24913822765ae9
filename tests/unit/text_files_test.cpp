// Text files: the number checks and capacities, the modes, lines and
// characters read and written, the line ends, and FILE_VARIABLES.
#include "file_test_fixture.h"

namespace kestrilon {
namespace {

using Text_Files = File_Test;

TEST_F(Text_Files, Numbers_Modes_And_Names_Are_Checked_In_Order) {
    // In an outcome, the text before the bar is what the program printed, and after it come the
    // failing statement, counted from 1, and the message. So "|6/(108)" means nothing was printed
    // and the sixth statement failed.
    struct Case {
        std::vector<std::string> program;
        const char* outcome;
    } cases[] = {
        // A missing file leaves its slot free.
        {{"FILE_OPEN_READ 1, \"@/missing.txt\""}, "|1/(93) FILE does not exist (not created)"},
        {{"LABEL E", "ON_ERROR_GOTO E", "FILE_OPEN_READ 1, \"@/missing.txt\"", "E:", "OFF_ERROR_GOTO",
          "FILE_CLOSE 1"},
         "|6/(108) FILE number not defined"},
        {{"FILE_OPEN_WRITE 1, \"@/a.txt\"", "FILE_OPEN_WRITE 2, \"@/a.txt\""}, "|2/(122) FILE already used"},
        {{"FILE_OPEN_WRITE 1, \"@/a.txt\"", "FILE_OPEN_WRITE 1, \"@/b.txt\""}, "|2/(122) FILE already used"},
        // Slot 7 raises the capacity of 5 to 7: 6 is free, 8 is out of range.
        {{"FILE_OPEN_WRITE 7, \"@/a.txt\"", "FILE_CLOSE 7", "FILE_CLOSE 6"},
         "|3/(108) FILE number not defined"},
        {{"FILE_OPEN_WRITE 7, \"@/a.txt\"", "FILE_CLOSE 8"}, "|2/(78) FILE number out of range"},
        {{"FILE_CLOSE 6"}, "|1/(78) FILE number out of range"},
        {{"FILE_OPEN_WRITE 0, \"@/a.txt\""}, "|1/(78) FILE number out of range"},
        {{"FILE_CLOSE 1 +"}, "|1/(55) Not correct expression in FILE number : "},
        {{"FILE_OPEN_WRITE 1, \"@/a.txt\" +"}, "|1/(52) Not correct string expression : "},
        {{"FILE_OPEN_WRITE 1, \"@/a.txt\"", "DIM A$", "FILE_READ 1, A$"},
         "|3/(103) FILE number not used for reading"},
        {{"FILE_OPEN_WRITE 1, \"@/a.txt\"", "FILE_CLOSE 1", "FILE_OPEN_READ 1, \"@/a.txt\"",
          "FILE_WRITE 1, \"x\""},
         "|4/(109) FILE number not used for writing"},
        {{"FILE_WRITELN 2, \"x\""}, "|1/(108) FILE number not defined"},
        {{"FILE_OPEN_WRITE 1, \"@/a.txt\"", "FILE_CLOSE 1", "FILE_OPEN_READ 1, \"@/a.txt\"",
          "FILE_READ 1, Q$"},
         "|4/(28) Not defined variable (DIM)"},
        {{"FILE_OPEN_WRITE 1, \"@/a.txt\"", "FILE_CLOSE 1", "FILE_OPEN_READ 1, \"@/a.txt\"", "DIM N",
          "FILE_READBUF 1, N, 2"},
         "|5/(117) Only chain variable can be used"},
        {{"FILE_OPEN_WRITE 1, \"@/a.txt\"", "FILE_WRITEBUF 1, \"x\", 0.5"}, "|2/(79) Zero or negative value"},
        {{"FILE_OPEN_WRITE 1, \"@/a.txt\"", "FILE_WRITEBUF 1, \"x\", 1 +"},
         "|2/(29) Not correct arithmetic expression : "},
        // A directory is no file to read; a name in a missing folder cannot be created.
        {{"FILE_OPEN_READ 1, \"@/\""}, "|1/(93) FILE does not exist (not created)"},
        {{"FILE_OPEN_APPEND 1, \"@/missing.txt\""},
         "|1/Cannot open file \"@/missing.txt\": No such file or directory"},
    };
    for (const Case& c : cases) {
        // Rows stop with files still open and slots raised, so each needs a new start: one row
        // leaves a.txt open in slot 1, and the next must be able to open it again at its first
        // statement.
        Restart();
        EXPECT_EQ(Run(c.program), Expand(c.outcome)) << c.program.front();
    }
}

TEST_F(Text_Files, Lines_Are_Written_In_Windows_1252_With_Cr_Lf) {
    // FILE_WRITE adds no line end, so x, y and the empty FILE_WRITELN together make the single
    // line xy. Slot 1 is closed before slot 2 appends, because a file open in one slot is refused
    // in another.
    EXPECT_EQ(Run({"FILE_OPEN_WRITE 1, \"@/a.txt\"", "FILE_WRITELN 1, \"caf\xE9\"", "FILE_WRITE 1, \"x\"",
                   "FILE_WRITE 1, \"y\"", "FILE_WRITELN 1, \"\"", "FILE_CLOSE 1",
                   "FILE_OPEN_APPEND 2, \"@/a.txt\"", "FILE_WRITELN 2, \"end\"", "FILE_CLOSE 2"}),
              "");
    EXPECT_EQ(Content("a.txt"), "caf\xE9\r\nxy\r\nend\r\n");
}

TEST_F(Text_Files, Read_Stays_On_Its_Line_And_Readln_Moves_On) {
    Make("a.txt", "one\r\ntwo\nthree");
    // The first FILE_READ takes "one" and the second finds nothing left on that line, so B$ is
    // empty. FILE_READLN then takes the empty rest and steps over the line end, and the next one
    // gives "two". At the end of the file both functions return an empty text rather than fail.
    // Line ends with and without a carriage return are both accepted.
    EXPECT_EQ(
        Run({"DIM A$, B$, C$, D$", "FILE_OPEN_READ 1, \"@/a.txt\"", "FILE_READ 1, A$", "FILE_READ 1, B$",
             "FILE_READLN 1, C$", "FILE_READLN 1, D$", "PRINT A$ + \"|\" + B$ + \"|\" + C$ + \"|\" + D$",
             "PRINT FILE_EOF(1)", "PRINT FILE_READ$(1)", "PRINT FILE_READ$(1) + \"|\"", "PRINT FILE_EOF(1)",
             "PRINT FILE_READLN$(1) + \"|\" + STR$(FILE_EOF(1))"}),
        "one|||two\n0\nthree\n|\n1\n|1\n");
}

TEST_F(Text_Files, Numbers_Read_Must_Convert_Whole) {
    Make("n.txt", "12\n2.5\n7x\n");
    // 12 replaces the 5 in N%, and 12 + 2.5 prints 14.5. Reading 7x then jumps to E with error 48,
    // and N% still holds 12: the leading 7 is not stored.
    EXPECT_EQ(Run({"LABEL E", "DIM N%, R", "N% = 5", "FILE_OPEN_READ 1, \"@/n.txt\"", "FILE_READLN 1, N%",
                   "FILE_READLN 1, R", "PRINT N% + R", "ON_ERROR_GOTO E", "FILE_READLN 1, N%",
                   "E:", "PRINT N%; \" \"; ERROR_NUMBER"}),
              "14.5\n12 48\n");
}

TEST_F(Text_Files, Readbuf_And_Writebuf_Take_Exact_Counts) {
    // The file holds ten bytes: "ab" padded with spaces to five, "abc" cut from six, then the line
    // end. Reading nine takes the eight characters and the carriage return, 13. Only the line feed
    // remains for the next four, and the missing three are filled with character 26.
    EXPECT_EQ(Run({"FILE_OPEN_WRITE 1, \"@/a.txt\"", "FILE_WRITEBUF 1, \"ab\", 5",
                   "FILE_WRITEBUF 1, \"abcdef\", 3", "FILE_WRITELN 1, \"\"", "FILE_CLOSE 1", "DIM A$, B$",
                   "FILE_OPEN_READ 1, \"@/a.txt\"", "FILE_READBUF 1, A$, 9", "FILE_READBUF 1, B$, 4",
                   "PRINT LEN(A$); \" \"; ASC(RIGHT$(A$, 1)); \" \"; LEN(B$)",
                   "PRINT ASC(MID$(B$, 2, 1)); \" \"; ASC(RIGHT$(B$, 1))"}),
              "9 13 4\n26 26\n");
    EXPECT_EQ(Content("a.txt"), "ab   abc\r\n");
}

TEST_F(Text_Files, File_Variables_Lists_From_Slot_31_To_The_Next_Free_One) {
    EXPECT_EQ(Run({"DIM FIRST%, SECOND$(3)", "FILE_VARIABLES \"@/v.txt\""}), "");
    // The eight names already present come before the program's own, in the order of DIM. The
    // array is listed without its size, and an empty line closes the list.
    EXPECT_EQ(Content("v.txt"),
              "NUMBER_PRINT_TARGET\r\nNUMBER_2D_TARGET\r\nNUMBER_COMMAND_TARGET\r\nNUMBER_INPUT_SOURCE\r\n"
              "NUMBER_SPRITES\r\nNUMBER_SPRITE_TARGET\r\nNUMBER_3D_OBJECTS\r\nNUMBER_3D_TARGET\r\nFIRST%\r\n"
              "SECOND$\r\n\r\n");
}

TEST_F(Text_Files, Backslashes_Separate_Folders) {
    EXPECT_EQ(Run({"DIR_MAKE \"@/sub\"", "FILE_OPEN_WRITE 1, \"@/sub\\a.txt\"", "FILE_WRITELN 1, \"in\"",
                   "FILE_CLOSE 1", "PRINT FILE_EXISTS(\"@/sub\\a.txt\"); \" \"; DIR_EXISTS(\"@/sub\\\")"}),
              "1 1\n");
    // Looking the file up with a forward slash shows that it really lies inside the folder, and is
    // not a file with a backslash in its name.
    EXPECT_EQ(Content("sub/a.txt"), "in\r\n");
}

// Open files outlive END and the run reset; the reset brings the capacity
// back to 5, closing (and writing) a file above it.
TEST_F(Text_Files, Open_Files_Outlive_The_Run_Reset) {
    EXPECT_EQ(Run({"FILE_OPEN_WRITE 1, \"@/a.txt\"", "FILE_WRITELN 1, \"first run\"",
                   "FILE_OPEN_WRITE 7, \"@/b.txt\"", "FILE_WRITELN 7, \"above\"", "END"}),
              "");
    // No restart comes between the two runs, so slot 1 can be written without being opened again.
    // Slot 7 gives error 78, out of range, and not 108, not defined, which shows that the capacity
    // itself has shrunk.
    EXPECT_EQ(Run({"FILE_WRITELN 1, \"second run\"", "FILE_CLOSE 1", "FILE_CLOSE 7"}),
              "|3/(78) FILE number out of range");
    EXPECT_EQ(Content("a.txt"), "first run\r\nsecond run\r\n");
    EXPECT_EQ(Content("b.txt"), "above\r\n");
}

// A long file read line by line: the lines come back whole, memory for one
// line at a time.
TEST_F(Text_Files, Long_Lines_Cross_The_Buffer) {
    const std::string long_line(200000, 'x');
    Make("long.txt", "a\r\n" + long_line + "\r\nb");
    // The length is exactly 200000, so neither the line end nor a piece of a neighbouring line is
    // counted. The last line has no line end and still comes back whole, with the end of the file
    // reported right after it.
    EXPECT_EQ(Run({"DIM A$", "FILE_OPEN_READ 1, \"@/long.txt\"", "FILE_READLN 1, A$", "FILE_READLN 1, A$",
                   "PRINT LEN(A$)", "FILE_READLN 1, A$", "PRINT A$; \" \"; FILE_EOF(1)"}),
              "200000\nb 1\n");
}

TEST_F(Text_Files, A_Binary_File_Read_As_Text_Gives_Its_Bytes) {
    // The explicit length 5 is needed because the first byte is zero, which would otherwise end
    // the string at once and leave the file empty.
    Make("bin", std::string("\0\x01\xFF\n\x1A", 5));
    // The first line keeps its zero byte and has three characters, the last being 255. Byte 26 on
    // the second line is read as data and does not end the file early.
    EXPECT_EQ(Run({"DIM A$", "FILE_OPEN_READ 1, \"@/bin\"", "FILE_READLN 1, A$",
                   "PRINT LEN(A$); \" \"; ASC(RIGHT$(A$, 1))", "FILE_READLN 1, A$",
                   "PRINT ASC(A$); \" \"; FILE_EOF(1)"}),
              "3 255\n26 1\n");
}

} // namespace
} // namespace kestrilon
