/*
 * Joins an interpreter text, a resource block and a program block into temporary executables, then
 * reads the resources back. Executable_Resources takes a path, counts the entries, reports damage
 * as a text and finds an entry by name and type together. Read_Resource_Or_File depends on the
 * source set by Use_Own_Resources_From, which outlasts the call, so the test that sets it ends by
 * pointing it at a path that does not exist.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/system/executable_resources.h"
#include "core/system/stand_alone_layout.h"
#include "temporary_file.h"

using namespace kestrilon;

namespace {

// The literal is split because a hex escape takes all hex digits that follow it, and the E of ELF
// is one.
const std::string Interpreter_Body = "\x7F" "ELF fake interpreter\n";


std::string Program_Block(const std::vector<std::string>& lines) {
    std::string block, error;
    EXPECT_TRUE(Encode_Program_Block(lines, block, error));
    return block;
}

// DATA.TXT must stay first, since the damage test overwrites a byte of the first entry's data
// length. The bitmap holds a zero byte, so its length of 4 is given; without it the string would
// end after BM.
const std::vector<Resource_Entry> Sample_Resources = {
    {"DATA.TXT", "RCDATA", "line 1\r\nline 2\r\n"},
    {"C:\\PICS\\WOOD.BMP", "BITMAP", std::string("BM\0\x01", 4)},
    {"SKY.JPG", "JPEG", "\xFF\xD8\xFF"},
    {"EMPTY.TXT", "RCDATA", ""},
};

} // namespace

TEST(Executable_Resources, FindsEachResourceByUpperCasedNameAndType) {
    Temporary_File file(Interpreter_Body + Encode_Resource_Block(Sample_Resources) + Program_Block({"END"}));
    Executable_Resources resources(file.Path);
    EXPECT_EQ(resources.Count(), 4u);
    EXPECT_TRUE(resources.Damage().empty());
    struct Case {
        const char* name;
        const char* type;
        bool found;
        std::string bytes;
    } cases[] = {
        {"data.txt", "RCDATA", true, "line 1\r\nline 2\r\n"},
        {"DATA.TXT", "RCDATA", true, "line 1\r\nline 2\r\n"},
        {"c:\\pics\\wood.bmp", "BITMAP", true, std::string("BM\0\x01", 4)},
        {"Sky.Jpg", "JPEG", true, "\xFF\xD8\xFF"},
        {"empty.txt", "RCDATA", true, ""},
        {"data.txt", "BITMAP", false, ""}, // the type must match too
        {"wood.bmp", "BITMAP", false, ""}, // the name is the whole name as written
        {"absent.txt", "RCDATA", false, ""},
    };
    for (const Case& c : cases) {
        // The initial text shows that Find really assigns: the empty EMPTY.TXT must replace it
        // with an empty string.
        std::string bytes = "untouched";
        EXPECT_EQ(resources.Find(c.name, c.type, bytes), c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(bytes, c.bytes) << c.name;
        }
    }
}

TEST(Executable_Resources, ExecutablesWithoutAResourceBlockHaveNone) {
    const std::string files[] = {
        Interpreter_Body,                            // plain interpreter
        Interpreter_Body + Program_Block({"END"}),   // program block only
        Encode_Resource_Block(Sample_Resources),     // resources alone at the very end still count
    };
    const std::size_t expected[] = {0, 0, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        Temporary_File file(files[i]);
        Executable_Resources resources(file.Path);
        EXPECT_EQ(resources.Count(), expected[i]);
        EXPECT_TRUE(resources.Damage().empty()) << resources.Damage();
    }
    EXPECT_EQ(Executable_Resources("/nonexistent/kestrilon").Count(), 0u);
}

TEST(Executable_Resources, DamagedBlocksGiveNoResourcesAndSaySo) {
    const std::string block = Encode_Resource_Block(Sample_Resources);
    std::string wrong_count = block;
    // The count starts 8 bytes before the block's end, the block size 16 before it. The four
    // entries themselves are intact here, yet a wrong count voids the whole block.
    wrong_count[wrong_count.size() - 8] = 9; // announces 9 entries
    std::string oversized = block;
    oversized[oversized.size() - 16 + 7] = 0x7F; // a block size beyond the file
    std::string cut_entry = block;
    cut_entry[8] = 0x7F; // first entry's data length reaches past the block
    for (const std::string& damaged : {wrong_count, oversized, cut_entry}) {
        Temporary_File file(Interpreter_Body + damaged + Program_Block({"END"}));
        Executable_Resources resources(file.Path);
        EXPECT_EQ(resources.Count(), 0u);
        EXPECT_FALSE(resources.Damage().empty());
        std::string bytes;
        EXPECT_FALSE(resources.Find("DATA.TXT", "RCDATA", bytes));
    }
}

TEST(Executable_Resources, ResourceFirstThenTheFile) {
    Temporary_File on_disk("from the disk");
    // The entry is named after the disk file's full path in upper case, so one name fits both
    // sources and the bytes tell which one answered.
    Temporary_File executable(Interpreter_Body +
                              Encode_Resource_Block({{Resource_Name_Upper(on_disk.Path), "RCDATA", "from inside"}}) +
                              Program_Block({"END"}));
    Use_Own_Resources_From(executable.Path);
    std::string bytes;
    EXPECT_TRUE(Read_Resource_Or_File(on_disk.Path, bytes));
    EXPECT_EQ(bytes, "from inside");
    EXPECT_TRUE(Read_Resource_Or_File(on_disk.Path, "BITMAP", bytes)); // no BITMAP of that name: the file
    EXPECT_EQ(bytes, "from the disk");
    EXPECT_FALSE(Read_Resource_Or_File("/nonexistent/absent.txt", bytes));
    EXPECT_FALSE(Read_Resource_Or_File("/tmp", bytes)); // a folder is not a file
    Use_Own_Resources_From("/nonexistent/kestrilon");
}

TEST(Executable_Resources, NamesAndTypesOfPackedFiles) {
    EXPECT_EQ(Resource_Name_Upper("c:\\pics\\\xE9t\xE9.bmp"), "C:\\PICS\\\xC9T\xC9.BMP");
    // In Windows-1252 these letters do not follow the 0x20 distance of E9 to C9: 9A becomes 8A and
    // FF becomes 9F. F7 is the division sign and stays.
    EXPECT_EQ(Resource_Name_Upper("\x9A\x9C\x9E\xFF\xF7"), "\x8A\x8C\x8E\x9F\xF7");
    // The last extension decides, in either case: d.bmp.gz is RCDATA, and so is bmp, which has no
    // dot.
    const std::pair<const char*, const char*> types[] = {
        {"a.bmp", "BITMAP"}, {"A.BMP", "BITMAP"}, {"b.jpg", "JPEG"},     {"b.JPEG", "JPEG"},
        {"c.txt", "RCDATA"}, {"bmp", "RCDATA"},   {"d.bmp.gz", "RCDATA"}, {"", "RCDATA"},
    };
    for (const auto& [name, type] : types) EXPECT_EQ(Resource_Type_For_File_Name(name), type) << name;
}
