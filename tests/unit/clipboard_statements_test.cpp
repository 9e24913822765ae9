// The clipboard statements on the offscreen platform's clipboard: MEMO
// selections, PICTURE and IMAGE pictures, and texts of the program.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "windows/objects/window_state.h"
#include "file_test_fixture.h"

namespace kestrilon {
namespace {

class Clipboard : public File_Test {};

TEST_F(Clipboard, Memo_Selections_Copy_Cut_And_Paste) {
    EXPECT_EQ(Run({"MEMO 1", "TEXT 1, \"hello world\"", "SELECT_TEXT 1, 7, 5", "CLIPBOARD_COPY 1",
                   "PRINT CLIPBOARD_STRING_PASTE$", "CLIPBOARD_CUT 1", "PRINT TEXT$(1)",
                   "CLIPBOARD_STRING_COPY \"caf\xE9!\"", "CLIPBOARD_PASTE 1", "PRINT TEXT$(1)", "END"}),
              "world\nhello \nhello caf\xE9!\n"); // pasted at the caret, where the cut left it
}

// A picture goes from a PICTURE to the clipboard and from there into an
// IMAGE and another PICTURE; text on the clipboard pastes no picture.
TEST_F(Clipboard, Pictures_Copy_And_Paste) {
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(QColor(10, 20, 30));
    source.setPixelColor(2, 1, QColor(200, 100, 50));
    ASSERT_TRUE(source.save(QString::fromStdString(Path("p.bmp")), "BMP"));
    EXPECT_EQ(Run({"PICTURE 1", "IMAGE 2", "PICTURE 3", "FILE_LOAD 1, \"@/p.bmp\"", "CLIPBOARD_COPY 1",
                   "CLIPBOARD_PASTE 2", "CLIPBOARD_PASTE 3", "END"}),
              "");
    Run_State& run = Runner->Run;
    const QImage& image = Component_Of(run, 2)->Bitmap;
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixelColor(2, 1), QColor(200, 100, 50));
    EXPECT_EQ(Component_Of(run, 3)->Surface.Image().pixelColor(2, 1), QColor(200, 100, 50));

    // The IMAGE's picture comes back to the clipboard; text alone changes nothing.
    EXPECT_EQ(Run({"IMAGE 2", "FILE_LOAD 2, \"@/p.bmp\"", "CLIPBOARD_COPY 2", "PICTURE 1", "CLIPBOARD_PASTE 1",
                   "CLIPBOARD_STRING_COPY \"only text\"", "PICTURE 3", "CLIPBOARD_PASTE 3", "END"}),
              "");
    EXPECT_EQ(Component_Of(run, 1)->Surface.Image().pixelColor(2, 1), QColor(200, 100, 50));
    EXPECT_EQ(Component_Of(run, 3)->Surface.Image().size(), QSize(105, 105));
    EXPECT_EQ(Component_Of(run, 3)->Surface.Image().pixelColor(2, 1), QColor(Qt::white));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "only text");
}

TEST_F(Clipboard, Errors_In_Their_Order) {
    struct Case {
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        {{"CLIPBOARD_COPY 1+"}, "|1/(46) Not correct expression in OBJECT number : "},
        {{"CLIPBOARD_PASTE 0-0.1"}, "|1/(47) OBJECT number out of range"},
        {{"CLIPBOARD_COPY 3"}, "|1/(51) OBJECT does not exist (Not Created)"},
        {{"CLIPBOARD_COPY 0"}, "|1/(50) Not successful command for this kind of OBJECT"},
        {{"BUTTON 1", "CLIPBOARD_PASTE 1"}, "|2/(50) Not successful command for this kind of OBJECT"},
        {{"PICTURE 1", "CLIPBOARD_CUT 1"}, "|2/(50) Not successful command for this kind of OBJECT"},
        {{"IMAGE 1", "CLIPBOARD_CUT 1"}, "|2/(50) Not successful command for this kind of OBJECT"},
        {{"CLIPBOARD_STRING_COPY 1+"}, "|1/(52) Not correct string expression : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.back());
        EXPECT_EQ(Run(c.program), c.expected);
    }
}

} // namespace
} // namespace kestrilon
