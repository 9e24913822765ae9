// Dialog, debug, system and file-name functions: what they show through the
// host, what they give back, and the window dialogs answered offscreen.
#include "evaluator_test_fixture.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "dialog_answers.h"
#include "core/start/interpreter_host.h"
#include "core/program/label_table.h"
#include "test_application.h"
#include "core/values/functions_files.h"

namespace kestrilon {
namespace {

TEST_F(Evaluator_Test, Message_Boxes_Give_The_Button_Pressed) {
    // The host uses these up in order: 1 is OK or Yes, 2 is No and 0 is a box closed without a
    // button. Eight boxes are shown for five answers, and the last three get the host's default of
    // 1, which makes the sum below 2 and the final result 1.
    host.Message_Box_Answers = {1, 0, 1, 2, 0};
    EXPECT_EQ(Evaluate_Numeric(run, "MESSAGE_INFORMATION_OK(\"hello\")"), 1.0);
    EXPECT_EQ(Evaluate_Numeric(run, "MESSAGE_ERROR_OK(\"closed\")"), 0.0);
    EXPECT_EQ(Evaluate_Numeric(run, "MESSAGE_WARNING_YES_NO(\"yes?\")"), 1.0);
    EXPECT_EQ(Evaluate_Numeric(run, "message_confirmation_yes_no(\"no?\")"), 2.0);
    EXPECT_EQ(Evaluate_Numeric(run, "MESSAGE_INFORMATION_YES_NO(\"x\")"), 0.0);
    // The operands are evaluated from left to right, so box "a" is recorded before box "b".
    EXPECT_EQ(Evaluate_Numeric(run, "MESSAGE_CONFIRMATION_OK(\"a\")+MESSAGE_WARNING_OK(\"b\")"), 2.0);
    // The text may come from a variable: S$ holds "x" in the fixture, which is the eighth recorded
    // text.
    EXPECT_EQ(Evaluate_Numeric(run, "MESSAGE_ERROR_YES_NO(S$)"), 1.0);
    const std::vector<std::string> texts = {"hello", "closed", "yes?", "no?", "x", "a", "b", "x"};
    EXPECT_EQ(host.Message_Boxes, texts);
    const std::vector<Message_Box_Kind> kinds = {
        Message_Box_Kind::Information, Message_Box_Kind::Error,        Message_Box_Kind::Warning,
        Message_Box_Kind::Confirmation, Message_Box_Kind::Information, Message_Box_Kind::Confirmation,
        Message_Box_Kind::Warning,      Message_Box_Kind::Error};
    EXPECT_EQ(host.Message_Box_Kinds, kinds);
    // A number is not a text: unreduced, and no box is shown.
    Evaluate_Numeric(run, "MESSAGE_ERROR_OK(1)");
    // The argument is refused before the host is asked, so the count of recorded boxes stays at
    // eight.
    EXPECT_TRUE(run.Expression_Error);
    EXPECT_EQ(host.Message_Boxes.size(), texts.size());
}

TEST_F(Evaluator_Test, Input_Dialogs_Give_The_Text_Or_The_Initial_One) {
    // One answer for two dialogs: the first is confirmed with it and the second counts as
    // cancelled.
    host.Input_Answers = {"typed"};
    EXPECT_EQ(Evaluate_Numeric(run, "MESSAGE_INPUT(\"Title\",\"Name?\",\"dflt\")"), 1.0);
    EXPECT_EQ(Read_String(run, "MESSAGE_TEXT$"), "typed");
    EXPECT_EQ(Evaluate_Numeric(run, "MESSAGE_INPUT(\"Title\",\"Again?\",\"dflt\")"), 0.0); // cancelled
    // Cancelling also writes MESSAGE_TEXT$. The initial text replaces "typed", so a program never
    // finds the answer of an earlier dialog there.
    EXPECT_EQ(Read_String(run, "MESSAGE_TEXT$"), "dflt");
    host.Input_Answers = {"second"};
    EXPECT_EQ(Evaluate_String(run, "MESSAGE_INPUT$(\"T\",\"P\",\"d\")+\"!\""), "second!");
    // The $ form gives the text itself. A cancelled dialog gives the initial text, so a caller
    // cannot tell it from an accepted one; MESSAGE_INPUT with its 1 or 0 can.
    EXPECT_EQ(Evaluate_String(run, "MESSAGE_INPUT$(\"T\",\"P\",\"d\")"), "d");
    const std::vector<std::string> shown = {"Title|Name?|dflt", "Title|Again?|dflt", "T|P|d", "T|P|d"};
    EXPECT_EQ(host.Input_Dialogs, shown);
}

TEST_F(Evaluator_Test, Debug_Functions_Show_And_Give_Their_Arguments) {
    EXPECT_EQ(Evaluate_String(run, "FTESTI$(5)"), "5");
    EXPECT_EQ(Evaluate_String(run, "FTESTR$(1.50)"), "1.5");
    // The arguments are joined without a separator, so 1 and -2 give "1-2". In the same way 1/4, 2
    // and 3 give "0.2523" below.
    EXPECT_EQ(Evaluate_String(run, "FTESTII$(1,0-2)"), "1-2");
    EXPECT_EQ(Evaluate_String(run, "FTESTRR$(0.5,2)"), "0.52");
    EXPECT_EQ(Evaluate_String(run, "FTESTIII$(1,2,3)"), "123");
    EXPECT_EQ(Evaluate_String(run, "FTESTRRR$(1/4,2,3)"), "0.2523");
    // Each box has the function's name and then one line per argument. The separator is LF
    // followed by CR, the reverse of the usual order, and is compared byte for byte.
    const std::vector<std::string> boxes = {
        "FTESTI$\n\rP1=5",
        "FTESTR$\n\rP1=1.5",
        "FTESTII$\n\rP1=1\n\rP2=-2",
        "FTESTRR$\n\rP1=0.5\n\rP2=2",
        "FTESTIII$\n\rP1=1\n\rP2=2\n\rP3=3",
        "FTESTRRR$\n\rP1=0.25\n\rP2=2\n\rP3=3",
    };
    EXPECT_EQ(host.Message_Boxes, boxes);
    Fast(Entry::String, "FTESTI$(1.5)");
    EXPECT_EQ(host.Message_Boxes.size(), boxes.size()); // the conversion failed first
}

TEST(File_Name_Functions, Parts_Of_Windows_And_Linux_Names) {
    // The path ends with the last slash, backslash or drive colon, and the file name is the rest,
    // so path and file joined give back the name in every row. The disk is a drive letter with its
    // colon or the server and share of a network name. The extension starts at the last dot of the
    // file name only: "dir.d\file" has none, and "file.tar.gz" gives ".gz".
    struct Case {
        const char* name;
        const char* path;
        const char* file;
        const char* disk;
        const char* extension;
    } cases[] = {
        {"C:\\dir\\sub\\file.txt", "C:\\dir\\sub\\", "file.txt", "C:", ".txt"},
        {"C:file.txt", "C:", "file.txt", "C:", ".txt"},
        {"/home/user/file.tar.gz", "/home/user/", "file.tar.gz", "", ".gz"},
        {"dir.d\\file", "dir.d\\", "file", "", ""},
        {"file", "", "file", "", ""},
        {"", "", "", "", ""},
        {"\\\\server\\share\\dir\\f.bas", "\\\\server\\share\\dir\\", "f.bas", "\\\\server\\share", ".bas"},
        {"//server/share", "//server/", "share", "//server/share", ""},
        {"mixed/dir\\name.x", "mixed/dir\\", "name.x", "", ".x"},
        {"trailing\\", "trailing\\", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Extract_File_Path(c.name), c.path);
        EXPECT_EQ(Extract_File_Name(c.name), c.file);
        EXPECT_EQ(Extract_File_Disk(c.name), c.disk);
        EXPECT_EQ(Extract_File_Extension(c.name), c.extension);
    }
}

TEST_F(Evaluator_Test, Disks_Directories_And_Files) {
    EXPECT_EQ(Evaluate_Numeric(run, "DISK_EXISTS(\"C\")"), 1.0);
    EXPECT_EQ(Evaluate_Numeric(run, "DISK_EXISTS(\" c \")"), 1.0);
    EXPECT_EQ(Evaluate_Numeric(run, "DISK_EXISTS(\"D\")"), 0.0);
    // A letter without a disk is no error: its size is 0. The malformed names below do fail.
    EXPECT_EQ(Evaluate_Numeric(run, "DISK_KILO_SIZE(\"Z\")"), 0.0);
    const double size = Evaluate_Numeric(run, "DISK_KILO_SIZE(\"c\")");
    // Free space can change at any moment, so only its bounds are checked: not negative and not
    // above the size.
    const double free = Evaluate_Numeric(run, "DISK_KILO_FREE(\"C\")");
    EXPECT_GT(size, 0.0);
    EXPECT_GE(free, 0.0);
    EXPECT_LE(free, size);
    // A disk is named by exactly one letter. Two letters, an empty name and a digit each end in an
    // error, not in a 0.
    for (const char* bad : {"DISK_EXISTS(\"CD\")", "DISK_KILO_FREE(\"\")", "DISK_KILO_SIZE(\"1\")"}) {
        Evaluate_Numeric(run, bad);
        EXPECT_TRUE(run.Expression_Error) << bad;
        EXPECT_EQ(run.Error_Detail, "Error in function");
    }
    const std::string file = __FILE__;
    const std::string data = file.substr(0, file.rfind('/')); // a folder that always exists
    EXPECT_EQ(Evaluate_Numeric(run, "DIR_EXISTS(\"" + data + "\")"), 1.0);
    // Each function accepts only its own sort of entry: a folder is not a file for FILE_EXISTS,
    // nor a file a folder for DIR_EXISTS.
    EXPECT_EQ(Evaluate_Numeric(run, "FILE_EXISTS(\"" + data + "\")"), 0.0);
    EXPECT_EQ(Evaluate_Numeric(run, "FILE_EXISTS(\"" + std::string(__FILE__) + "\")"), 1.0);
    EXPECT_EQ(Evaluate_Numeric(run, "DIR_EXISTS(\"" + std::string(__FILE__) + "\")"), 0.0);
    EXPECT_EQ(Evaluate_Numeric(run, "FILE_EXISTS(\"\")+DIR_EXISTS(\"\")"), 0.0);
}

TEST_F(Evaluator_Test, Labels_Variables_And_Parameters) {
    Insere_Label(run, "START", 0);
    EXPECT_EQ(Evaluate_Numeric(run, "LABEL(\"START\")"), 1.0);
    EXPECT_EQ(Evaluate_Numeric(run, "LABEL(\"start\")"), 0.0); // labels compare exactly
    EXPECT_EQ(Evaluate_Numeric(run, "LABEL(\"OTHER\")"), 0.0);
    EXPECT_EQ(Evaluate_Numeric(run, "VARIABLE(\"k%\")"), 1.0);
    EXPECT_EQ(Evaluate_Numeric(run, "VARIABLE(\"NOPE\")"), 0.0);
    run.Program_Parameters = {"prog.bas", "first"};
    // Parameters count from 1, so number 1 is the first entry of the list. 1.6 is rounded to 2 and
    // gives "first". Numbers past the end or below zero give an empty text and no error.
    EXPECT_EQ(Evaluate_String(run, "PARAM_VALUE$(1)"), "prog.bas");
    EXPECT_EQ(Evaluate_String(run, "PARAM_VALUE$(1.6)"), "first"); // rounded
    EXPECT_EQ(Evaluate_String(run, "PARAM_VALUE$(3)"), "");
    EXPECT_EQ(Evaluate_String(run, "PARAM_VALUE$(0-1)"), "");
    // PARAM_VALUE$(0) is asked for only once the application exists, and only has to be something
    // other than empty.
    Ensure_Test_Application();
    EXPECT_NE(Evaluate_String(run, "PARAM_VALUE$(0)"), "");
}

TEST_F(Evaluator_Test, Handle_Form_Finds_Our_Own_Windows_By_Exact_Caption) {
    Ensure_Test_Application();
    // The window is never shown, so the search has to cover hidden windows too. A QWidget may only
    // be created after the application.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Handle Form Test \u00E9"));
    EXPECT_GT(Evaluate_Numeric(run, "HANDLE_FORM(\"Handle Form Test \xE9\")"), 0.0);
    // Part of a caption is not enough, and the next line shows that the case has to match as well.
    EXPECT_EQ(Evaluate_Numeric(run, "HANDLE_FORM(\"Handle Form Test\")"), 0.0);
    EXPECT_EQ(Evaluate_Numeric(run, "HANDLE_FORM(\"handle form test \xE9\")"), 0.0);
}

TEST(Window_Dialogs, Real_Dialogs_Answered_Programmatically) {
    Ensure_Test_Application();
    Interpreter_Host window_host(false);
    // Arranged before the call, because Show_Message_Box returns only when the box has been
    // answered. The lambda checks what the user would see and then presses a button.
    Answer_Next_Dialog([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->text(), QStringLiteral("Continue?"));
        box->button(QMessageBox::No)->click();
    });
    // The last argument asks for Yes and No in place of OK. No gives 2 and OK below gives 1, the
    // same codes that the recording host hands out in the tests above.
    EXPECT_EQ(window_host.Show_Message_Box(Message_Box_Kind::Warning, "Continue?", true), 2);

    Answer_Next_Dialog([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(window_host.Show_Message_Box(Message_Box_Kind::Error, "Failed", false), 1);

    Answer_Next_Dialog([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Caption"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Prompt"));
        EXPECT_EQ(dialog->textValue(), QStringLiteral("initial"));
        dialog->setTextValue(QStringLiteral("caf\u00E9"));
        dialog->accept();
    });
    // The string works both ways: it carries the initial text into the dialog and the typed text
    // out, converted from Unicode to the single byte E9.
    std::string text = "initial";
    EXPECT_TRUE(window_host.Ask_Input_Text("Caption", "Prompt", text));
    EXPECT_EQ(text, "caf\xE9");

    Answer_Next_Dialog([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    text = "kept";
    // A rejected dialog is reported by the false result, which is what lets MESSAGE_INPUT tell a
    // cancel from an unchanged text.
    EXPECT_FALSE(window_host.Ask_Input_Text("Caption", "Prompt", text));
}

} // namespace
} // namespace kestrilon
