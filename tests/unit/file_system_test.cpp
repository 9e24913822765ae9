// Files and folders by name: copy, move, rename, delete, the attributes,
// folders and the directory search.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "file_test_fixture.h"

namespace kestrilon {
namespace {

using File_System = File_Test;

// The cases run in order in one interpreter and one folder, so a refused statement must leave
// nothing behind: several rely on "@/c" still being absent. The number after the bar is the place
// of the failing statement, 1 here because each run has one line. The copy with a trailing +
// reports the expression error although "@/b" exists, so the arguments are evaluated before the
// target is looked at.
TEST_F(File_System, Each_Refusal_Has_Its_Error) {
    Make("a", "A");
    Make("b", "B");
    ASSERT_EQ(mkdir(Path("dir").c_str(), 0777), 0);
    // The folder must exist before this, as writing a file does not create one. The file inside is
    // what makes RMDIR refuse "@/dir" later.
    Make("dir/inside", "");
    struct Case {
        const char* statement;
        const char* outcome;
    } cases[] = {
        {"FILE_COPY \"@/a\", \"@/b\"", "|1/(113) FILE already exists"},
        {"FILE_COPY \"@/missing\", \"@/c\"", "|1/(93) FILE does not exist (not created)"},
        {"FILE_COPY \"@/dir\", \"@/c\"", "|1/(113) FILE already exists"},
        {"FILE_COPY \"@/a\", \"@/no/c\"", "|1/(113) FILE already exists"},
        {"FILE_COPY \"@/a\", \"@/b\" +", "|1/(52) Not correct string expression : "},
        {"FILE_MOVE \"@/a\", \"@/b\"", "|1/(63) File error"},
        {"FILE_MOVE \"@/missing\", \"@/c\"", "|1/(63) File error"},
        {"FILE_MOVE \"@/a\", \"@/no/c\"", "|1/(63) File error"},
        {"FILE_RENAME \"@/a\", \"@/b\"", "|1/(113) FILE already exists"},
        {"FILE_RENAME \"@/missing\", \"@/c\"", "|1/(93) FILE does not exist (not created)"},
        {"FILE_RENAME \"@/a\", \"@/no/c\"", "|1/(63) File error"},
        {"FILE_DELETE \"@/missing\"", "|1/(93) FILE does not exist (not created)"},
        {"FILE_DELETE \"@/dir\"", "|1/(93) FILE does not exist (not created)"},
        {"DIR_MAKE \"@/no/dir\"", "|1/(102) Impossible to create directory"},
        {"DIR_MAKE \"@/dir\"", "|1/(102) Impossible to create directory"},
        {"DIR_CHANGE \"@/no\"", "|1/(161) Unknown directory"},
        {"DIR_REMOVE \"@/no\"", "|1/(139) Impossible to remove directory (not empty or protected)"},
        {"RMDIR \"@/dir\"", "|1/(139) Impossible to remove directory (not empty or protected)"},
        // Special files keep no attributes of their own.
        {"FILE_HIDE \"/dev/null\"", "|1/(63) File error"},
        {"FILE_HIDE_OFF \"/dev/null\"", ""},
        {"FILE_HIDE \"@/missing\"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run({Expand(c.statement)}), Expand(c.outcome)) << c.statement;
    // The refused copies, moves and renames must neither overwrite the target nor take away the
    // source.
    EXPECT_EQ(Content("a"), "A");
    EXPECT_EQ(Content("b"), "B");
    EXPECT_EQ(Run({"PRINT FILE_EXISTS(\"@/c\")"}), "0\n");
}

TEST_F(File_System, Copy_Move_Rename_And_Delete_Keep_The_Content) {
    Make("a", "content");
    ASSERT_EQ(mkdir(Path("dir").c_str(), 0777), 0);
    // The content travels from a to b, dir/c, d and e. The move names its target with a backslash
    // and the rename finds it with a slash, so both separators must lead to the same file. Of the
    // four names printed only a is left, hence 1000.
    EXPECT_EQ(Run({"FILE_COPY \"@/a\", \"@/b\"", "FILE_MOVE \"@/b\", \"@/dir\\c\"",
                   "FILE_RENAME \"@/dir/c\", \"@/d\"", "FILE_COPY \"@/d\", \"@/e\"", "FILE_DELETE \"@/d\"",
                   "PRINT FILE_EXISTS(\"@/a\"); FILE_EXISTS(\"@/b\"); FILE_EXISTS(\"@/dir/c\"); "
                   "FILE_EXISTS(\"@/d\")"}),
              "1000\n");
    EXPECT_EQ(Content("a"), "content");
    EXPECT_EQ(Content("e"), "content");
}

TEST_F(File_System, Attributes_Are_Set_Cleared_And_Kept) {
    Make("f", "x");
    // The extended attribute ends as 0x22, hidden 0x02 plus archive 0x20; system is set and
    // cleared again. Read-only does not appear in it: it shows as missing write permission,
    // checked below through the mode bits.
    EXPECT_EQ(Run({"FILE_HIDE \"@/f\"", "FILE_ARCHIVE \"@/f\"", "FILE_SYSTEM \"@/f\"",
                   "FILE_SYSTEM_OFF \"@/f\"", "FILE_READ_ONLY \"@/f\""}),
              "");
    char value[32] = {};
    const ssize_t length = getxattr(Path("f").c_str(), "user.DOSATTRIB", value, sizeof value - 1);
    ASSERT_GT(length, 0);
    EXPECT_EQ(std::string(value, static_cast<std::size_t>(length)), "0x22");
    struct stat status {};
    ASSERT_EQ(stat(Path("f").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0222, 0u);
    // A read-only file is kept by FILE_DELETE, as Windows keeps it; a copy keeps the attributes.
    EXPECT_EQ(Run({"FILE_COPY \"@/f\", \"@/g\"", "FILE_DELETE \"@/f\""}), "|2/(63) File error");
    EXPECT_EQ(Content("f"), "x");
    const ssize_t copied = getxattr(Path("g").c_str(), "user.DOSATTRIB", value, sizeof value - 1);
    // A failed read gives -1, which would turn into a huge length when cast. Clamped to 0 it gives
    // an empty string, so the text left in the buffer by the first read cannot pass for the copy's
    // attributes.
    EXPECT_EQ(std::string(value, static_cast<std::size_t>(std::max<ssize_t>(copied, 0))), "0x22");
    EXPECT_EQ(Run({"FILE_READ_ONLY_OFF \"@/f\"", "FILE_HIDE_OFF \"@/f\"", "FILE_ARCHIVE_OFF \"@/f\"",
                   "FILE_DELETE \"@/f\"", "PRINT FILE_EXISTS(\"@/f\")"}),
              "0\n");
}

TEST_F(File_System, Folders_Are_Made_Entered_Searched_And_Removed) {
    // The working directory belongs to the whole process, so it is saved here and restored at the
    // end, before the fixture removes the folder. With a null buffer getcwd allocates the text,
    // which is why it is freed.
    char* started_in = getcwd(nullptr, 0);
    Make("x.txt", "");
    // Five names are asked for and the folder has four entries, counting the two dot entries; the
    // fifth answer is "_", the mark for no more.
    EXPECT_EQ(
        Run({"DIR_MAKE \"@/sub\"", "DIR_CHANGE \"@/\"", "PRINT FILE_FIND_FIRST$", "PRINT FILE_FIND_NEXT$",
             "PRINT FILE_FIND_NEXT$", "PRINT FILE_FIND_NEXT$", "PRINT FILE_FIND_NEXT$", "FILE_FIND_CLOSE"}),
        ".\n..\nsub\nx.txt\n_\n");
    EXPECT_FALSE(Runner->Run.Files.File_Search.Started); // FILE_FIND_NEXT$ now asks for FILE_FIND_FIRST$
    // The relative name works because the folder entered by DIR_CHANGE in the run before is still
    // current.
    EXPECT_EQ(Run({"RMDIR \"sub\"", "PRINT DIR_EXISTS(\"@/sub\")"}), "0\n");
    ASSERT_EQ(chdir(started_in), 0);
    free(started_in);
}

} // namespace
} // namespace kestrilon
