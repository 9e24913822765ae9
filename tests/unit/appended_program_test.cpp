/*
 * Checks how a program is stored behind the interpreter's own bytes and found again. The block
 * holds the text with each character combined by exclusive or with Program_Key, a plain zero after
 * each line, the length of that text in four bytes and the mark 3B.F. Some tests build these bytes
 * by hand, so that a mistake shared by writer and reader still shows; others send programs through
 * both. The last one starts the main form on such a file and looks at the source lines it loaded.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/program/appended_program.h"
#include "core/start/launch_options.h"
#include "windows/shell/main_window.h"
#include "core/system/stand_alone_layout.h"
#include "temporary_file.h"
#include "test_application.h"

using namespace kestrilon;

namespace {

// The literal is split because a hexadecimal escape takes in every hex digit that follows: written
// in one piece, the E of ELF would become part of the number.
const std::string Fake_Interpreter = "\x7F" "ELF fake interpreter body\n";


// EXPECT is used because the ASSERT macros return without a value, which a function returning a
// string does not allow.
std::string Packed(const std::vector<std::string>& lines) {
    std::string block, error;
    EXPECT_TRUE(Encode_Program_Block(lines, block, error)) << error;
    return Fake_Interpreter + block;
}

// The low byte comes first: 258 gives 2, 1, 0, 0. The braces build the string from single
// characters, so zero bytes are kept, where a C string would end at the first one.
std::string U32(std::uint32_t n) {
    return std::string{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                       static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
}

// Applying the same exclusive or twice gives the character back, so this serves for both
// directions. Only the character equal to the key turns into zero, the byte that ends a line.
char Scrambled(char c) { return static_cast<char>(static_cast<unsigned char>(c) ^ Program_Key); }


} // namespace

TEST(Appended_Program, ReadsTheExactLayoutALinePerZeroByte) {
    // Written by hand: "PA", an empty line, "\xE9" (é), each ended by an unscrambled zero.
    const std::string text = std::string{Scrambled('P'), Scrambled('A'), '\0', '\0', Scrambled('\xE9'), '\0'};
    // The length counts the zeros too: 3 bytes for PA, 1 for the empty line and 2 for the last
    // line make 6.
    Temporary_File file(Fake_Interpreter + text + U32(6) + "3B.F");
    std::vector<std::string> lines;
    std::string message;
    EXPECT_EQ(Read_Appended_Program(file.Path, lines, message), Appended_Program_Status::Loaded);
    EXPECT_EQ(lines, (std::vector<std::string>{"PA", "", "\xE9"}));
}

TEST(Appended_Program, RoundTripsThroughTheWriter) {
    // A zero character inside a line is no line end once stored, since zero combined with the key
    // gives the key itself.
    const std::vector<std::vector<std::string>> programs = {
        {},                                      // N = 0: nothing to run
        {""},                                    // one empty line: a single zero byte
        {"DIM A%", "", "  PRINT \"x\"  ", "END"}, // spacing kept, empty line kept
        {std::string("A\0B", 3), "\xFF\x80"},   // a zero character and high bytes survive
    };
    for (const auto& program : programs) {
        Temporary_File file(Packed(program));
        // The old entry must be gone after reading; for the program without lines this shows that
        // the list is cleared and not just added to.
        std::vector<std::string> lines{"stale"};
        EXPECT_TRUE(Read_Appended_Program(file.Path, lines));
        EXPECT_EQ(lines, program);
    }
}

TEST(Appended_Program, WriterStoresScrambledCharactersAndCountsTheZeros) {
    std::string block, error;
    ASSERT_TRUE(Encode_Program_Block({"AB", ""}, block, error));
    // Two letters and their zero, then one zero for the empty line, give the length 4.
    const std::string expected = std::string{Scrambled('A'), Scrambled('B'), '\0', '\0'} + U32(4) + "3B.F";
    EXPECT_EQ(block, expected);
}

TEST(Appended_Program, WriterRefusesTheKeyCharacter) {
    std::string block, error;
    EXPECT_FALSE(Encode_Program_Block({"ok", std::string("bad \x81 here")}, block, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(Appended_Program, FilesWithoutAProgramHaveNone) {
    // A bare mark has no room for a length before it, and the mark with a small f is no mark at
    // all. Both count as having no program, not as damaged.
    for (const std::string& bytes : {Fake_Interpreter, std::string(), std::string("3B.F"), std::string("xx3B.f")}) {
        Temporary_File file(bytes);
        std::vector<std::string> lines;
        std::string message;
        EXPECT_EQ(Read_Appended_Program(file.Path, lines, message), Appended_Program_Status::None);
        EXPECT_TRUE(lines.empty());
    }
    std::vector<std::string> lines;
    EXPECT_FALSE(Read_Appended_Program("/nonexistent/kestrilon", lines));
}

TEST(Appended_Program, TruncatedOrCorruptBlocksAreReportedNotRead) {
    const std::string good_text = std::string{Scrambled('A'), '\0'};
    const std::string cases[] = {
        U32(0xFFFFFFFF) + "3B.F",                          // announces 4 GiB: no allocation
        good_text + U32(100) + "3B.F",                      // announces more than the file holds
        Fake_Interpreter + std::string{Scrambled('A')} + U32(1) + "3B.F", // last line has no zero byte
    };
    for (const std::string& bytes : cases) {
        Temporary_File file(bytes);
        std::vector<std::string> lines;
        std::string message;
        // The form that returns a bool answers true for a damaged block as well, so true does not
        // mean that lines were read. Callers who need the difference must use the status.
        EXPECT_EQ(Read_Appended_Program(file.Path, lines, message), Appended_Program_Status::Damaged);
        EXPECT_TRUE(lines.empty());
        EXPECT_NE(message.find("damaged"), std::string::npos) << message;
        // Still a stand-alone program, one with nothing to run: never a process waiting for an editor.
        EXPECT_TRUE(Read_Appended_Program(file.Path, lines));
        EXPECT_TRUE(lines.empty());
    }
}

TEST(Appended_Program, AResourceBlockBeforeTheProgramDoesNotDisturbIt) {
    std::string block, error;
    ASSERT_TRUE(Encode_Program_Block({"PRINT 1"}, block, error));
    // Length and mark stand at the very end of the file and the text lies directly before them, so
    // whatever precedes that text does not matter to the reader.
    Temporary_File file(Fake_Interpreter + Encode_Resource_Block({{"DATA.TXT", "RCDATA", "abc"}}) + block);
    std::vector<std::string> lines;
    EXPECT_TRUE(Read_Appended_Program(file.Path, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"PRINT 1"}));
}

TEST(Appended_Program, ACommandLineFileReplacesTheAppendedText) {
    Ensure_Test_Application();
    Temporary_File executable(Packed({"APPENDED"}));
    // The line ends of CR and LF must not remain in the lines, and the final pair must not add an
    // empty third line.
    Temporary_File program("FROM FILE\r\nSECOND\r\n");
    Launch_Options options;
    options.Console = true;
    options.Parameters = {program.Path};
    TForm1 form(options, executable.Path);
    // Stopping the start timer keeps the program from being run; the test needs only what the
    // constructor has loaded.
    form.Start_Timer().stop();
    // The flag follows from the block in the executable, so it stays true even though the source
    // comes from the named file.
    EXPECT_TRUE(form.Run().Stand_Alone);
    EXPECT_EQ(form.Run().Source_Lines, (std::vector<std::string>{"FROM FILE", "SECOND"}));

    // The same executable without a parameter must fall back to its own text.
    Launch_Options alone;
    alone.Console = true;
    TForm1 appended(alone, executable.Path);
    appended.Start_Timer().stop();
    EXPECT_TRUE(appended.Run().Stand_Alone);
    EXPECT_EQ(appended.Run().Source_Lines, (std::vector<std::string>{"APPENDED"}));
}
