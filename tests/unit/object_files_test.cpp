// FILE_LOAD, FILE_SAVE and FILE_ADD: lines of memos, items of combos, lists
// and string lists, pictures and bitmaps, with the checks in their order.
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>

#include "file_test_fixture.h"
#include "core/system/executable_resources.h"
#include "core/system/stand_alone_layout.h"
#include "windows/objects/object_table.h"

namespace kestrilon {
namespace {

using Object_Files = File_Test;

// The cases show the order by breaking a late rule while an earlier one fails as well. A broken
// file name is reported although object 1 was not created, so both expressions are read before the
// object is looked up. FILE_ADD on a picture gives error 50 and not 140, so the kind comes before
// the extension, and a.gif, which does not exist, gives 140 and not 99, so the extension comes
// before the file.
TEST_F(Object_Files, Checks_Come_In_Order) {
    Make("a.txt", "x\r\n");
    struct Case {
        std::vector<std::string> program;
        const char* outcome;
    } cases[] = {
        {{"FILE_LOAD 1 +, \"@/a.txt\""}, "|1/(46) Not correct expression in OBJECT number : "},
        {{"FILE_LOAD 36, \"@/a.txt\""}, "|1/(47) OBJECT number out of range"},
        {{"FILE_LOAD 1, \"@/a.txt\" +"}, "|1/(52) Not correct string expression : "},
        {{"FILE_SAVE 1, \"@/a.txt\""}, "|1/(51) OBJECT does not exist (Not Created)"},
        {{"BUTTON 1", "FILE_LOAD 1, \"@/a.txt\""}, "|2/(50) Not successful command for this kind of OBJECT"},
        {{"FILE_LOAD 0, \"@/a.txt\""}, "|1/(50) Not successful command for this kind of OBJECT"},
        {{"PICTURE 1", "FILE_ADD 1, \"@/a.txt\""}, "|2/(50) Not successful command for this kind of OBJECT"},
        {{"PICTURE 1", "FILE_LOAD 1, \"@/a.gif\""}, "|2/(140) File extension must be .BMP or .JPG"},
        {{"PICTURE 1", "FILE_LOAD 1, \"@/missing.bmp\""}, "|2/(99) Impossible to load the FILE"},
        {{"PICTURE 1", "FILE_LOAD 1, \"@/a.txt.bmp\""}, "|2/(99) Impossible to load the FILE"},
        {{"MEMO 1", "FILE_LOAD 1, \"@/missing.txt\""}, "|2/(99) Impossible to load the FILE"},
        {{"LIST 1", "FILE_LOAD 1, \"@/\""}, "|2/(99) Impossible to load the FILE"},
        {{"DLIST 1", "FILE_SAVE 1, \"@/no/folder.txt\""}, "|2/(105) Impossible to save to the FILE"},
        {{"IMAGE 1", "FILE_SAVE 1, \"@/empty.bmp\""}, "|2/(105) Impossible to save to the FILE"},
    };
    for (const Case& c : cases) {
        Restart();
        EXPECT_EQ(Run(c.program), Expand(c.outcome)) << c.program.back();
    }
}

TEST_F(Object_Files, Lines_And_Items_Load_Add_And_Save) {
    // The line ends are mixed on purpose. The literal is split after \xE9 because the "e" that
    // follows is a hexadecimal digit and would be taken into the escape.
    Make("in.txt", "one\r\ntwo\nthr\xE9"
                   "e\r\n");
    // There is no line end after "four", yet each saved file must end with one.
    Make("more.txt", "four");
    // The same load, add and save runs on four kinds of object. List 4 is then loaded once more
    // and saved as 5.txt, which shows that FILE_LOAD replaces the lines where FILE_ADD appends
    // them.
    EXPECT_EQ(Run({"MEMO 1", "COMBO 2", "LIST 3", "DLIST 4", "FILE_LOAD 1, \"@/in.txt\"",
                   "FILE_LOAD 2, \"@/in.txt\"", "FILE_LOAD 3, \"@/in.txt\"", "FILE_LOAD 4, \"@/in.txt\"",
                   "FILE_ADD 1, \"@/more.txt\"", "FILE_ADD 2, \"@/more.txt\"", "FILE_ADD 3, \"@/more.txt\"",
                   "FILE_ADD 4, \"@/more.txt\"", "FILE_SAVE 1, \"@/1.txt\"", "FILE_SAVE 2, \"@/2.txt\"",
                   "FILE_SAVE 3, \"@/3.txt\"", "FILE_SAVE 4, \"@/4.txt\"", "FILE_LOAD 4, \"@/more.txt\"",
                   "FILE_SAVE 4, \"@/5.txt\"", "END"}),
              "");
    // Saving writes CRLF after each line and turns the text back into Windows-1252 bytes.
    const std::string expected = "one\r\ntwo\r\nthr\xE9"
                                 "e\r\nfour\r\n";
    for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt"})
        EXPECT_EQ(Content(name), expected) << name;
    EXPECT_EQ(Content("5.txt"), "four\r\n");
    Run_State& run = Runner->Run;
    auto* memo = qobject_cast<QPlainTextEdit*>(Component_Of(run, 1)->Widget.data());
    // Inside the widget the text is Unicode, and the line end that closed in.txt leaves no empty
    // line before "four".
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("one\ntwo\nthr\u00E9e\nfour"));
    auto* combo = qobject_cast<QComboBox*>(Component_Of(run, 2)->Widget.data());
    EXPECT_EQ(combo->count(), 4);
    auto* list = qobject_cast<QListWidget*>(Component_Of(run, 3)->Widget.data());
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("four"));
}

TEST_F(Object_Files, Pictures_And_Bitmaps_Load_And_Save_As_Bitmaps) {
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(QColor(10, 20, 30));
    // One pixel in the far corner differs, so an image saved upside down or mirrored would not
    // pass the checks below.
    source.setPixelColor(2, 1, QColor(200, 100, 50));
    ASSERT_TRUE(source.save(QString::fromStdString(Path("p.bmp")), "BMP"));
    ASSERT_TRUE(source.save(QString::fromStdString(Path("p.jpg")), "JPG"));
    EXPECT_EQ(Run({"PICTURE 1", "IMAGE 2", "PICTURE 3", "FILE_LOAD 1, \"@/p.bmp\"",
                   "FILE_LOAD 2, \"@/p.bmp\"", "FILE_LOAD 3, \"@/p.jpg\"", "FILE_SAVE 1, \"@/1.jpg\"",
                   "FILE_SAVE 2, \"@/2.bmp\"", "PRINT WIDTH(2); \" \"; HEIGHT(2)", "END"}),
              "3 2\n");
    Run_State& run = Runner->Run;
    EXPECT_EQ(Component_Of(run, 1)->Surface.Image().size(), QSize(3, 2));
    // Only the size is compared for the JPEG, since its lossy compression may change the colours.
    EXPECT_EQ(Component_Of(run, 3)->Surface.Image().size(), QSize(3, 2));
    for (const char* name : {"1.jpg", "2.bmp"}) {
        QImage saved;
        // The format is given outright because 1.jpg must hold a bitmap in spite of its extension.
        ASSERT_TRUE(saved.load(QString::fromStdString(Path(name)), "BMP")) << name;
        EXPECT_EQ(saved.pixelColor(2, 1), QColor(200, 100, 50)) << name;
        EXPECT_EQ(saved.pixelColor(0, 0), QColor(10, 20, 30)) << name;
    }
}

// A stand-alone program carries its data: the resource of that name comes
// before any file.
TEST_F(Object_Files, Resources_Come_Before_Files) {
    // The file on disk has the same name but another text, so the saved result tells which of the
    // two was read.
    Make("notes.txt", "from the disk\r\n");
    std::string program;
    std::string error;
    ASSERT_TRUE(Encode_Program_Block({"END"}, program, error));
    // The executable is imitated by the ELF magic, a resource block and a program block, in that
    // order. "\x7F" stands apart from "ELF" because the "E" would otherwise join the escape. The
    // resource name is the expanded path in upper case, the form in which it has to be found.
    Temporary_File executable("\x7F"
                              "ELF" +
                              Encode_Resource_Block({{Resource_Name_Upper(Expand("@/notes.txt")), "RCDATA",
                                                      "inside\r\nthe program"}}) +
                              program);
    Use_Own_Resources_From(executable.Path);
    const std::string outcome = Run({"DLIST 1", "FILE_LOAD 1, \"@/notes.txt\"", "FILE_ADD 1, \"@/notes.txt\"",
                                     "FILE_SAVE 1, \"@/saved.txt\""});
    // Put back straight after the run, before the checks, so that later tests in this process look
    // for resources in the test program itself again.
    Use_Own_Resources_From("/proc/self/exe");
    EXPECT_EQ(outcome, "");
    // The resource has no final line end, yet the added copy starts on a line of its own. FILE_ADD
    // prefers the resource just as FILE_LOAD does.
    EXPECT_EQ(Content("saved.txt"), "inside\r\nthe program\r\ninside\r\nthe program\r\n");
}

} // namespace
} // namespace kestrilon
