// ARCHIVER_ADD and ARCHIVER_EXTRACT: a folder tree packed and unpacked
// unchanged, and archives made to escape the destination refused before
// anything is written.
#include <gtest/gtest.h>
#include <zip.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <sys/stat.h>

#include "file_test_fixture.h"
#include "core/system/zip_library.h"

namespace kestrilon {
namespace {

namespace fs = std::filesystem;

// Every entry under a folder: "d" for a folder, else the file's bytes.
std::map<std::string, std::string> Tree(const std::string& folder) {
    // Keys are paths relative to the folder, written with "/", so trees under different roots
    // compare equal when their contents match. Permissions are not recorded; a test that cares
    // about them has to compare them itself.
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_directory()) {
            tree[name] = "d";
        } else {
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << file.rdbuf();
            // The "f:" prefix keeps a file whose whole content is "d" from looking like a folder.
            tree[name] = "f:" + bytes.str();
        }
    }
    return tree;
}

// Name and Bytes go into the archive unchecked, so a test can store paths that an ordinary packer
// would not produce.
struct Crafted_Entry {
    std::string Name;
    std::string Bytes;
    bool Link = false; // a symbolic link whose target is the bytes
};

// An archive with exactly these entries, names as given.
void Make_Archive(const std::string& path, const std::vector<Crafted_Entry>& entries) {
    // The ASSERT macros return from this helper alone. After a failure here the calling test is
    // marked failed but still runs its remaining lines.
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const Crafted_Entry& entry : entries) {
        // The last argument 0 leaves the buffer with the caller, and libzip reads it as late as
        // zip_close. The bytes must therefore outlive the loop, which is why the loop takes
        // entries by reference: a copy would be gone by then.
        zip_source_t* source = zip_source_buffer(archive, entry.Bytes.data(), entry.Bytes.size(), 0);
        ASSERT_NE(source, nullptr);
        const zip_int64_t index = zip_file_add(archive, entry.Name.c_str(), source, ZIP_FL_ENC_RAW);
        ASSERT_GE(index, 0) << entry.Name;
        // The file type bits make an entry a link or a regular file. Unix modes sit in the upper
        // 16 bits of the external attributes, so a link's 0120777 (0xA1FF) is stored as
        // 0xA1FF0000. The unsigned type keeps that shift from overflowing.
        const zip_uint32_t mode = entry.Link ? (S_IFLNK | 0777) : (S_IFREG | 0644);
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

std::vector<std::string> Entry_Names(const std::string& path) {
    std::vector<std::string> names;
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    // An archive that cannot be opened gives an empty list, which a comparison with expected names
    // then reports.
    if (!archive) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names.push_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    // The names were copied into strings above, because libzip's own pointers end with the
    // archive. Discarding closes it without writing anything back.
    zip_discard(archive);
    return names;
}

class Archiver : public File_Test {};

TEST_F(Archiver, A_Folder_Tree_Comes_Back_Unchanged) {
    std::string binary;
    // As 7 and 256 share no factor, any 256 bytes in a row hold each byte value once. Zero bytes,
    // line ends and bytes above 127 are thus all covered.
    for (int i = 0; i < 3000; ++i) binary += static_cast<char>(i * 7 % 256);
    fs::create_directories(Path("src/sub/deeper"));
    fs::create_directories(Path("src/empty"));
    // The "\r\n" would show any conversion of line ends.
    Make("src/a.txt", "first\r\n");
    Make("src/.hidden", "");
    Make("src/sub/deeper/b.bin", binary);
    // The execute bit is set by hand so that the comparison of permissions below does not pass
    // merely on the mode a new file gets by default.
    fs::permissions(Path("src/a.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
    const std::string outcome = Run({"ARCHIVER_ON", "ARCHIVER_ADD \"@/src\", \"@/out.zip\"",
                                     "ARCHIVER_EXTRACT \"@/out.zip\", \"@/dest\"", "ARCHIVER_OFF"});
    EXPECT_EQ(outcome, "");
    EXPECT_EQ(Tree(Path("dest")), Tree(Path("src")));
    // The six are a.txt, .hidden, empty, sub, sub/deeper and sub/deeper/b.bin. The count guards
    // against two trees that are equal because both are empty.
    EXPECT_EQ(Tree(Path("dest")).size(), 6u);
    EXPECT_EQ(fs::status(Path("dest/a.txt")).permissions(), fs::status(Path("src/a.txt")).permissions());
}

// Without ARCHIVER_ON the archiver is made on demand; an empty folder
// still gives an archive, which unpacks into an empty folder; an archive
// replaced inside the folder it packs is not packed into itself.
TEST_F(Archiver, Works_Without_Archiver_On_And_With_Edge_Folders) {
    fs::create_directories(Path("none"));
    fs::create_directories(Path("self"));
    Make("self/x.txt", "x");
    // The folder "out" does not exist yet, so extraction has to create both levels. "self" is
    // packed twice: the second time self.zip already lies in it, and the folder is written with a
    // trailing "/".
    EXPECT_EQ(Run({"ARCHIVER_ADD \"@/none\", \"@/none.zip\"", "ARCHIVER_EXTRACT \"@/none.zip\", \"@/out/none\"",
                   "ARCHIVER_ADD \"@/self\", \"@/self/self.zip\"", "ARCHIVER_ADD \"@/self/\", \"@/self/self.zip\""}),
              "");
    EXPECT_TRUE(Runner->Run.Office.Archiver_Created);
    EXPECT_TRUE(fs::is_directory(Path("out/none")));
    EXPECT_TRUE(fs::is_empty(Path("out/none")));
    EXPECT_EQ(Entry_Names(Path("self/self.zip")), std::vector<std::string>{"x.txt"});
}

// Each archive is refused whole: its harmless entries are not written either.
TEST_F(Archiver, Entries_Leaving_The_Destination_Are_Refused) {
    struct Case {
        std::vector<Crafted_Entry> entries;
        std::string failure;
    } cases[] = {
        {{{"fine.txt", "ok"}, {"../escaped.txt", "bad"}}, "the entry \"../escaped.txt\" leaves the destination folder"},
        {{{"sub/../../escaped.txt", "bad"}}, "the entry \"sub/../../escaped.txt\" leaves the destination folder"},
        {{{"..\\escaped.txt", "bad"}}, "the entry \"..\\escaped.txt\" leaves the destination folder"},
        {{{Path("escaped.txt"), "bad"}}, "the entry \"" + Path("escaped.txt") + "\" is an absolute path"},
        {{{"C:\\escaped.txt", "bad"}}, "the entry \"C:\\escaped.txt\" is an absolute path"},
        {{{"fine.txt", "ok"}, {"link", Path("escaped.txt"), true}}, "the entry \"link\" is a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        // The same file is truncated and rebuilt for each case, so no entry of an earlier case
        // remains.
        Make_Archive(Path("crafted.zip"), c.entries);
        EXPECT_EQ(Run({"ARCHIVER_EXTRACT \"@/crafted.zip\", \"@/dest/inner\""}),
                  "|1/ARCHIVER_EXTRACT: " + c.failure + "; nothing was extracted");
        // The target is dest/inner, so "../escaped.txt" and "sub/../../escaped.txt" would both
        // land in dest. A missing dest rules them out, along with the harmless fine.txt and the
        // target folder itself. The next check covers the absolute path and the link's target.
        EXPECT_FALSE(fs::exists(Path("dest")));
        EXPECT_FALSE(fs::exists(Path("escaped.txt")));
    }
}

// A link already in the destination is not followed out of it.
TEST_F(Archiver, Links_In_The_Destination_Are_Not_Followed) {
    fs::create_directories(Path("dest"));
    fs::create_directories(Path("outside"));
    fs::create_directory_symlink(Path("outside"), Path("dest/sub"));
    // The entry's name is harmless in itself; it is dest/sub, a link to outside, that would carry
    // the file away.
    Make_Archive(Path("a.zip"), {{"sub/escaped.txt", "bad"}});
    EXPECT_EQ(Run({"ARCHIVER_EXTRACT \"@/a.zip\", \"@/dest\""}),
              "|1/ARCHIVER_EXTRACT: the path of \"sub/escaped.txt\" passes through a link or a file in the destination");
    EXPECT_TRUE(fs::is_empty(Path("outside")));
}

// Files are replaced; names written with "\" land in their folders.
TEST_F(Archiver, Extraction_Replaces_Files) {
    fs::create_directories(Path("dest/sub"));
    Make("dest/sub/old.txt", "old");
    Make_Archive(Path("a.zip"), {{"sub\\old.txt", "new"}, {"./top.txt", "top"}});
    EXPECT_EQ(Run({"ARCHIVER_EXTRACT \"@/a.zip\", \"@/dest\""}), "");
    // Comparing the whole tree also shows that no file named "sub\old.txt" and no extra folder for
    // "./" was left behind.
    EXPECT_EQ(Tree(Path("dest")), (std::map<std::string, std::string>{
                                      {"sub", "d"}, {"sub/old.txt", "f:new"}, {"top.txt", "f:top"}}));
}

TEST_F(Archiver, Failures_Escape_The_Statement) {
    Make("not-a-zip.zip", "plain text, no archive");
    struct Case {
        std::string line;
        std::string expected;
    } cases[] = {
        {"ARCHIVER_EXTRACT \"@/missing.zip\", \"@/dest\"",
         "|1/ARCHIVER_EXTRACT: cannot open the archive \"" + Path("missing.zip") + "\": No such file"},
        {"ARCHIVER_EXTRACT \"@/not-a-zip.zip\", \"@/dest\"",
         "|1/ARCHIVER_EXTRACT: cannot open the archive \"" + Path("not-a-zip.zip") + "\": Not a zip archive"},
        {"ARCHIVER_ADD \"@/missing\", \"@/out.zip\"",
         "|1/ARCHIVER_ADD: the folder \"" + Path("missing") + "\" does not exist"},
        {"ARCHIVER_ADD \"@\", 1+", "|1/(52) Not correct string expression : "},
        {"ARCHIVER_EXTRACT 1+, \"@\"", "|1/(52) Not correct string expression : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run({c.line}), c.expected);
    }
    // The failed statements must leave neither a destination folder nor a partly written archive.
    EXPECT_FALSE(fs::exists(Path("dest")));
    EXPECT_FALSE(fs::exists(Path("out.zip")));
}

// libzip is loaded at the first archive statement: every entry point the
// statements may call, those of rare failures included, must be found then.
TEST_F(Archiver, Every_Libzip_Entry_Point_Is_Found) {
    std::string failure;
    const Zip_Library* libzip = Load_Zip_Library(failure);
    ASSERT_NE(libzip, nullptr) << failure;
    using Entry_Point = void (*)();
    static_assert(sizeof(Zip_Library) % sizeof(Entry_Point) == 0, "the table holds entry points only");
    std::array<Entry_Point, sizeof(Zip_Library) / sizeof(Entry_Point)> entry_points{};
    // The table is copied into an array of plain function pointers so that a member added later is
    // checked without being listed here. A null is reported by its position, counted from 0 in the
    // order of the members.
    std::memcpy(entry_points.data(), libzip, sizeof(Zip_Library));
    for (std::size_t k = 0; k < entry_points.size(); ++k) EXPECT_NE(entry_points[k], nullptr) << "member " << k;
}

} // namespace
} // namespace kestrilon
