// Functions of user-interface objects: the object check in its order, the
// kinds each function serves (FORM0 with FORM), and what each one reads
// from the objects that creation statements made.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTextCursor>
#include <set>
#include <string>
#include <vector>

#include "dialog_answers.h"
#include "core/start/interpreter_host.h"
#include "core/run/statement_fault.h"
#include "platform/shared/qstring_cp1252.h"
#include "program_runner.h"
#include "windows/events/event_routines.h"
#include "windows/shell/form_window.h"
#include "windows/objects/timer_control.h"
#include "windows/objects/window_dialogs.h"
#include "windows/objects/window_state.h"
#include "core/values/evaluator.h"
#include "windows/functions/functions_objects.h"

namespace kestrilon {
namespace {

constexpr const char* Out_Of_Range = "OBJECT number out of range";
constexpr const char* Not_Created = "OBJECT does not exist (not created)";
// Compared byte for byte behind the "! " prefix in the table of served kinds, so a reworded
// English message has to be changed here as well.
constexpr const char* Wrong_Kind = "Not successful function for this kind of OBJECT";

// One object of every kind a statement here creates, numbered by its kind
// code, so that OBJECT_TYPE(n) is n. Numbers 1, 14, 15, 24 ... stay free;
// IMAGE 41 raises the highest number to 41.
const std::vector<int> Created_Numbers = {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                          16, 17, 18, 19, 20, 21, 22, 23, 26, 28, 29, 32, 41};

// Each test gets a fresh runner in which one program has created the objects. The tests then
// evaluate expressions directly on the run state that the program left behind, and change widgets
// through Qt or the event routines to see what the functions read. Nothing carries over from one
// test to the next, so a test may disable, hide or click what it likes.
class Object_Functions : public testing::Test {
  protected:
    Object_Functions() {
        const std::string outcome = runner.Execute({"BUTTON 2",        "EDIT 3",
                                                    "MEMO 4",          "COMBO 5",
                                                    "ALPHA 6",         "FORM 7",
                                                    "LIST 8",          "PICTURE 9",
                                                    "CHECK 10",        "OPTION 11",
                                                    "MAIN_MENU 12",    "SUB_MENU 13",
                                                    "TRACK_BAR 16",    "OPEN_DIALOG 17",
                                                    "SAVE_DIALOG 18",  "SCROLL_BAR 19",
                                                    "PROGRESS_BAR 20", "SPIN 21",
                                                    "GRID 22",         "CONTAINER 23",
                                                    "DLIST 26",        "TIMER 28",
                                                    "PANEL 29",        "CONTAINER_OPTION 32",
                                                    "IMAGE 41",        "END"});
        // Execute gives the printed text and the error text, so an empty outcome means that every
        // creation statement went through. The check is not fatal: if a statement fails, the test
        // body still runs and its own failures follow from this one.
        EXPECT_EQ(outcome, "");
    }

    // Gives null when the number has no component or when its widget is of another class. The
    // callers use the pointer at once, so the class has to fit the kind: QLabel for ALPHA 6,
    // QGroupBox for CONTAINER 23. SUB_MENU 13 is reached through its Action instead.
    template <class Widget> Widget* Control(int n) {
        Object_Component* component = Component_Of(run, n);
        return component ? qobject_cast<Widget*>(component->Widget.data()) : nullptr;
    }

    // The number, or "! " and the failure's message.
    std::string Number(const std::string& expression) {
        // The returned number is dropped, because the result is read as text from the run state.
        // The error flag has to be looked at first, and both belong to the latest evaluation, so
        // no other expression may be evaluated in between.
        Evaluate_Numeric(run, expression);
        if (run.Expression_Error) return "! " + run.Error_Detail;
        return Result_Text(run);
    }
    std::string Text(const std::string& expression) {
        // The value is kept until the error flag has been checked. A failure is turned into the
        // same "! " form as in Number, so one comparison can cover both kinds of function.
        const std::string value = Evaluate_String(run, expression);
        if (run.Expression_Error) return "! " + run.Error_Detail;
        return value;
    }

    Program_Runner runner;
    // Both references point into the runner. Members are initialised in the order of declaration,
    // so the runner has to stay above them.
    Run_State& run = runner.Run;
    Recording_Host& host = runner.Host;
};

TEST_F(Object_Functions, The_Object_Check_Runs_In_Order) {
    // The range cases below depend on this limit. With 41 as the highest number, 42 is out of
    // range while 40 is in range but was never created. An object with a higher number in the
    // fixture would turn HEIGHT(42) into "does not exist".
    EXPECT_EQ(run.Windows->Objects.Max_Object_Number, 41);
    // The check goes from range to existence to kind, and the first one that fails gives the
    // message. Rounding comes before all three: 1.6 and 2.5 both become 2 and give the button's
    // height of 25, 0-0.4 becomes 0 and gives the 480 of FORM0, and 41.6 becomes 42, which is out
    // of range.
    struct Case {
        const char* expression;
        const char* outcome;
    } cases[] = {
        {"HEIGHT(9999)", "! OBJECT number out of range"},
        {"HEIGHT(42)", "! OBJECT number out of range"},
        {"HEIGHT(0-1)", "! OBJECT number out of range"},
        {"HEIGHT(1)", "! OBJECT does not exist (not created)"},
        {"HEIGHT(40)", "! OBJECT does not exist (not created)"},
        {"HEIGHT(26)", "! Not successful function for this kind of OBJECT"},
        {"CARET_POSITION(0)", "! Not successful function for this kind of OBJECT"},
        {"CHECKED(0)", "! Not successful function for this kind of OBJECT"},
        {"HEIGHT(41)", "0"}, // an empty bitmap
        // The number is rounded, halves to even, before the check.
        {"HEIGHT(1.6)", "25"},
        {"HEIGHT(2.5)", "25"},
        {"HEIGHT(0-0.4)", "480"},
        {"HEIGHT(41.4)", "0"},
        {"HEIGHT(41.6)", "! OBJECT number out of range"},
        // The table's own fields never fail.
        {"OBJECT_TYPE(9999)", "-1"},
        {"OBJECT_TYPE(0-1)", "-1"},
        {"OBJECT_TYPE(1)", "-1"},
        {"OBJECT_PARENT(1)", "-1"},
        {"OBJECT_INTERNAL(42)", "-1"},
        {"OBJECT_EXISTS(9999)", "0"},
        {"OBJECT_EXISTS(1)", "0"},
        {"OBJECT_EXISTS(2)", "1"},
        {"OBJECT_EXISTS(0)", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Number(c.expression), c.outcome) << c.expression;
    // The string functions go through the same three refusals: wrong kind, out of range, not
    // created.
    EXPECT_EQ(Text("TEXT$(0)"), "! Not successful function for this kind of OBJECT");
    EXPECT_EQ(Text("CAPTION$(9999)"), "! OBJECT number out of range");
    EXPECT_EQ(Text("CAPTION$(1)"), "! OBJECT does not exist (not created)");
    // The text functions take the number as a whole number: a fraction does not convert.
    EXPECT_THROW(Evaluate_String(run, "CAPTION$(2.5)"), Statement_Fault);

    // The language stays set for the rest of the test, so the English cases have to come before
    // it. The expected texts hold one byte, E9, for each accented letter. A hex escape takes in
    // every hex digit that follows it, so a letter from a to f right after one would need a split
    // literal.
    run.Message_Language = 2;
    EXPECT_EQ(Number("HEIGHT(9999)"), "! Num\xE9ro d'OBJET hors limites");
    EXPECT_EQ(Number("HEIGHT(1)"), "! L'OBJET n'existe pas (pas cr\xE9\xE9)");
    EXPECT_EQ(Text("TEXT$(0)"), "! Fonction non applicable pour ce type d'OBJET");
}

TEST_F(Object_Functions, Each_Function_Serves_Its_Kinds) {
    // The served numbers are kind codes too, since the fixture numbers each object by its kind.
    // Small differences between rows are meant: TIMER 28 can be ACTIVE but has no SHOW, and
    // SUB_MENU 13 has SHOW but no LEFT. A kind added to the fixture also has to enter
    // Created_Numbers and the set of each function that serves it, or a refusal is expected for
    // it.
    struct Case {
        std::vector<const char*> functions;
        std::set<int> served;
    } cases[] = {
        {{"ACTIVE", "INACTIVE"}, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 16, 19, 20, 21, 22, 23, 28, 29, 32, 41}},
        {{"SHOW", "HIDE"}, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 16, 19, 20, 21, 22, 23, 29, 32, 41}},
        {{"LEFT", "TOP", "WIDTH", "HEIGHT"},
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 19, 20, 21, 22, 23, 29, 32, 41}},
        {{"CHECKED"}, {10, 11}},
        {{"CLICKED"}, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 22, 23, 28, 29, 32, 41}},
        {{"DOUBLE_CLICKED"}, {0, 3, 4, 5, 6, 7, 8, 9, 11, 21, 22, 23, 29}},
        {{"MOUSE_LEFT_DOWN", "MOUSE_X_POSITION", "MOUSE_Y_RIGHT_UP"},
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 19, 20, 21, 22, 23, 28, 29, 32, 41}},
        {{"CARET_POSITION"}, {3}},
        {{"POSITION"}, {16, 19, 20, 21}},
        {{"HANDLE"}, {0, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 28, 29, 32, 41}},
        {{"CAPTION$"}, {0, 2, 6, 7, 10, 11, 13, 23, 29, 32}},
        {{"TEXT$", "SELECT_READ$"}, {3, 4, 5, 21}},
        {{"FILE_NAME$"}, {17, 18}},
    };
    for (const Case& c : cases)
        for (const char* function : c.functions)
            for (int n : Created_Numbers) {
                // Every function is tried on every created object, for example TEXT$(3) and then
                // TEXT$(4), so a kind served by mistake is noticed as well as one refused by
                // mistake.
                const std::string call = std::string(function) + "(" + std::to_string(n) + ")";
                // A $ in the name marks a function that gives a text, which needs the string
                // evaluator.
                const bool text = call.find('$') != std::string::npos;
                // For a served kind the result only has to be no failure; the values themselves
                // are checked in the tests below. FILE_NAME$ has no answer waiting here and gives
                // its "_" for a cancelled dialog, which counts as served.
                const std::string outcome = text ? Text(call) : Number(call);
                if (c.served.count(n))
                    EXPECT_NE(outcome.rfind("! ", 0), 0u) << call << " " << outcome;
                else
                    EXPECT_EQ(outcome, std::string("! ") + Wrong_Kind) << call;
            }
}

TEST_F(Object_Functions, Table_Fields_Of_Every_Kind) {
    for (int n : Created_Numbers) {
        const std::string number = std::to_string(n);
        // This holds only because number and kind code are equal in the fixture. It also guards
        // the table of served kinds, which relies on the same equality.
        EXPECT_EQ(Number("OBJECT_TYPE(" + number + ")"), number);
        EXPECT_EQ(Number("OBJECT_EXISTS(" + number + ")"), "1");
    }
    // The -1 is ambiguous: FORM0 and the DLIST exist and have no parent, while OBJECT_PARENT(1)
    // gives -1 for a number that is free. Only OBJECT_EXISTS tells the two apart. The button,
    // created without naming a parent, belongs to FORM0.
    EXPECT_EQ(Number("OBJECT_PARENT(0)"), "-1");
    EXPECT_EQ(Number("OBJECT_PARENT(2)"), "0");
    EXPECT_EQ(Number("OBJECT_PARENT(26)"), "-1"); // a DLIST belongs to no window
    EXPECT_EQ(Number("OBJECT_INTERNAL(0)"), "0");
    // HANDLE and OBJECT_INTERNAL give the component's number; FORM0's is fixed.
    const std::string internal = Number("OBJECT_INTERNAL(2)");
    // 0 is the internal number of FORM0, so no other component may share it.
    EXPECT_NE(internal, "0");
    EXPECT_EQ(Number("HANDLE(2)"), internal);
    EXPECT_NE(Number("HANDLE(3)"), internal);
    EXPECT_EQ(Number("HANDLE(0)"), std::to_string(Form0_Handle));
}

TEST_F(Object_Functions, Place_Size_And_Own_Settings) {
    // Two sizes in one number: a width of 75 plus a height of 25 times 1000 makes 25075.
    EXPECT_EQ(Number("WIDTH(2)+HEIGHT(2)*1000"), "25075");
    EXPECT_EQ(Number("WIDTH(0)"), "600");
    EXPECT_EQ(Number("LEFT(2)+TOP(2)"), "0");
    // Four different values, so that a function reading the wrong side of the rectangle cannot
    // pass.
    Component_Of(run, 3)->Widget->setGeometry(10, 20, 30, 40);
    EXPECT_EQ(Number("LEFT(3)"), "10");
    EXPECT_EQ(Number("TOP(3)"), "20");
    EXPECT_EQ(Number("WIDTH(3)"), "30");
    EXPECT_EQ(Number("HEIGHT(3)"), "40");

    EXPECT_EQ(Number("ACTIVE(2)"), "1");
    Control<QPushButton>(2)->setEnabled(false);
    EXPECT_EQ(Number("ACTIVE(2)"), "0");
    EXPECT_EQ(Number("INACTIVE(2)"), "1");
    // A control keeps its own setting inside a disabled window.
    Form0_Window(run).setEnabled(false);
    // Qt disables the children of a disabled window, and isEnabled() on the edit would now be
    // false. The expected 1 means that ACTIVE reads the control's own setting and not the
    // effective one.
    EXPECT_EQ(Number("ACTIVE(3)"), "1");
    EXPECT_EQ(Number("ACTIVE(0)"), "0");
    Form0_Window(run).setEnabled(true);
    // A timer and a menu entry are not switched through a widget: the timer has its own routine
    // and the entry is a QAction. ACTIVE and INACTIVE still have to follow both.
    Set_Timer_Enabled(*Component_Of(run, 28), false);
    EXPECT_EQ(Number("ACTIVE(28)"), "0");
    Component_Of(run, 13)->Action->setEnabled(false);
    EXPECT_EQ(Number("INACTIVE(13)"), "1");

    // Controls on the hidden FORM0 of a test are shown in it.
    EXPECT_EQ(Number("SHOW(2)"), "1");
    // In Qt a child of a window that is not shown is never visible, so SHOW cannot rest on
    // isVisible() alone. An explicit hide() is what has to turn it to 0.
    Control<QPushButton>(2)->hide();
    EXPECT_EQ(Number("SHOW(2)"), "0");
    EXPECT_EQ(Number("HIDE(2)"), "1");
    Component_Of(run, 13)->Action->setVisible(false);
    EXPECT_EQ(Number("HIDE(13)"), "1");
    EXPECT_EQ(Number("SHOW(7)"), "1"); // a FORM is shown at once

    Control<QCheckBox>(10)->setChecked(true);
    EXPECT_EQ(Number("CHECKED(10)"), "1");
    EXPECT_EQ(Number("CHECKED(11)"), "0");

    Control<QLineEdit>(3)->setText("hello");
    // setText moves the cursor to the end, so the position is set after it. In the other order the
    // function would give 5, the length of "hello".
    Control<QLineEdit>(3)->setCursorPosition(2);
    EXPECT_EQ(Number("CARET_POSITION(3)"), "2");

    Control<QSlider>(16)->setValue(7);
    Control<QScrollBar>(19)->setValue(42);
    Control<QProgressBar>(20)->setValue(55);
    // A QSpinBox starts with a range of 0 to 99 and would clamp -3 to 0. The negative value is
    // kept only because SPIN widens the range when it creates the control.
    Control<QSpinBox>(21)->setValue(-3);
    EXPECT_EQ(Number("POSITION(16)"), "7");
    EXPECT_EQ(Number("POSITION(19)"), "42");
    EXPECT_EQ(Number("POSITION(20)"), "55");
    EXPECT_EQ(Number("POSITION(21)"), "-3");
}

TEST_F(Object_Functions, Click_Flags_Are_Cleared_By_Reading) {
    // click() sends the button's real signal, so this also covers the connection made when the
    // button was created. The tests below call the event routines directly.
    Control<QPushButton>(2)->click();
    EXPECT_EQ(Number("CLICKED(2)"), "1");
    EXPECT_EQ(Number("CLICKED(2)"), "0");
    Event_Click(run, 0);
    Event_Double_Click(run, 3);
    // One expression reads two flags, and each reading clears its own flag: the sum is 2 the first
    // time and 0 the second.
    EXPECT_EQ(Number("CLICKED(0)+DOUBLE_CLICKED(3)"), "2");
    EXPECT_EQ(Number("CLICKED(0)+DOUBLE_CLICKED(3)"), "0");
    // A click is not a double click, nor the reverse.
    Event_Click(run, 3);
    // The double click is read first. It has to be 0 and must leave the click flag alone, which
    // the next line still finds at 1.
    EXPECT_EQ(Number("DOUBLE_CLICKED(3)"), "0");
    EXPECT_EQ(Number("CLICKED(3)"), "1");
}

TEST_F(Object_Functions, Mouse_Fields_Are_Read_Without_Clearing) {
    // Every coordinate has its own value from 1 to 10, so swapped fields show up. The flag after
    // the object number is false for the left button and true for the right one. The presses and
    // releases leave the position of the move at 1, 2.
    Event_Mouse_Move(run, 9, 1, 2);
    Event_Mouse_Down(run, 9, false, 3, 4);
    Event_Mouse_Up(run, 9, false, 5, 6);
    Event_Mouse_Down(run, 9, true, 7, 8);
    Event_Mouse_Up(run, 9, true, 9, 10);
    struct Case {
        const char* function;
        const char* value;
    } cases[] = {
        {"MOUSE_X_POSITION", "1"},   {"MOUSE_Y_POSITION", "2"},   {"MOUSE_X_LEFT_DOWN", "3"},
        {"MOUSE_Y_LEFT_DOWN", "4"},  {"MOUSE_X_LEFT_UP", "5"},    {"MOUSE_Y_LEFT_UP", "6"},
        {"MOUSE_X_RIGHT_DOWN", "7"}, {"MOUSE_Y_RIGHT_DOWN", "8"}, {"MOUSE_X_RIGHT_UP", "9"},
        {"MOUSE_Y_RIGHT_UP", "10"},  {"MOUSE_LEFT_DOWN", "1"},    {"MOUSE_LEFT_UP", "1"},
        {"MOUSE_RIGHT_DOWN", "1"},   {"MOUSE_RIGHT_UP", "1"},
    };
    // The second pass has to give the same values, which shows that these fields, unlike the click
    // flags, survive a reading.
    for (int reading = 0; reading < 2; ++reading)
        for (const Case& c : cases)
            EXPECT_EQ(Number(std::string(c.function) + "(9)"), c.value) << c.function;
    // The events went to object 9 only, so its neighbour 8 and FORM0 still have zero fields.
    EXPECT_EQ(Number("MOUSE_LEFT_DOWN(0)+MOUSE_X_POSITION(8)"), "0");
}

TEST_F(Object_Functions, Captions_Texts_And_Selections) {
    EXPECT_EQ(Text("CAPTION$(0)"), Interpreter_Caption);
    // The caption comes from a different Qt property for each kind: the text of a button or label,
    // the title of a window or group box, the text of a menu action. One string expression then
    // joins several of them.
    Control<QPushButton>(2)->setText("Go");
    Component_Of(run, 7)->Widget->setWindowTitle(QStringLiteral("Caf\u00E9"));
    Component_Of(run, 13)->Action->setText("Open");
    Control<QLabel>(6)->setText("Name");
    Control<QGroupBox>(23)->setTitle("Group");
    Control<QLabel>(29)->setText("Panel");
    EXPECT_EQ(Text("CAPTION$(2)+CAPTION$(13)+CAPTION$(6)"), "GoOpenName");
    // The title is Unicode in Qt, but the interpreter's strings hold one byte per character in
    // Windows-1252, so the accented letter comes back as the byte E9.
    EXPECT_EQ(Text("CAPTION$(7)"), "Caf\xE9");
    EXPECT_EQ(Text("CAPTION$(23)+CAPTION$(29)"), "GroupPanel");

    Control<QLineEdit>(3)->setText("hello");
    // The arguments are start and length: three characters from index 1 of "hello" are "ell".
    Control<QLineEdit>(3)->setSelection(1, 3);
    Control<QPlainTextEdit>(4)->setPlainText("one\ntwo");
    // setEditText works only on an editable combo box, so COMBO has to create one.
    Control<QComboBox>(5)->setEditText("pick");
    Control<QSpinBox>(21)->setValue(12);
    EXPECT_EQ(Text("TEXT$(3)"), "hello");
    EXPECT_EQ(Text("SELECT_READ$(3)"), "ell");
    EXPECT_EQ(Text("TEXT$(4)"), "one\r\ntwo"); // lines of a memo end with CR LF
    EXPECT_EQ(Text("TEXT$(5)"), "pick");
    EXPECT_EQ(Text("TEXT$(21)"), "12");
    EXPECT_EQ(Text("SELECT_READ$(4)+SELECT_READ$(5)"), "");
    // textCursor() gives a copy, which changes nothing in the memo until setTextCursor hands it
    // back. Positions 2 to 5 of "one\ntwo" cover "e", the line break and "t". The break counts as
    // one position in Qt but comes back as CR LF, which makes four characters.
    QTextCursor cursor = Control<QPlainTextEdit>(4)->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    Control<QPlainTextEdit>(4)->setTextCursor(cursor);
    EXPECT_EQ(Text("SELECT_READ$(4)"), "e\r\nt");
}

TEST_F(Object_Functions, File_Name_Shows_The_Dialog_With_Its_Settings) {
    Component_Of(run, 17)->Dialog_Filter = "Text|*.txt|All|*.*";
    Component_Of(run, 17)->Dialog_Folder = "/tmp";
    // The host hands out its answers in order, one per dialog. Two answers for three calls leave
    // the last one cancelled.
    host.File_Answers = {"/tmp/a.txt", "/tmp/b.bas"};
    EXPECT_EQ(Text("FILE_NAME$(17)"), "/tmp/a.txt");
    EXPECT_EQ(Text("FILE_NAME$(18)+\"!\""), "/tmp/b.bas!");
    EXPECT_EQ(Text("FILE_NAME$(17)"), "_"); // cancelled
    // Each record is the mode, the filter and the folder joined by bars. The filter has bars of
    // its own, so the first record reads as Open, then "Text|*.txt|All|*.*", then /tmp. The save
    // dialog was given neither filter nor folder, which leaves "Save||".
    const std::vector<std::string> shown = {"Open|Text|*.txt|All|*.*|/tmp", "Save||",
                                            "Open|Text|*.txt|All|*.*|/tmp"};
    EXPECT_EQ(host.File_Dialogs, shown);
}

TEST_F(Object_Functions, A_Failing_Function_Gives_The_Statements_Error) {
    // A separate runner, because here the functions are called by PRINT in a running program and
    // not straight through the evaluator.
    Program_Runner program;
    const std::string outcome =
        program.Execute({"BUTTON 1", "PRINT HEIGHT(1)", "PRINT OBJECT_TYPE(9999)", "PRINT HEIGHT(9999)"});
    EXPECT_EQ(outcome, "25\n-1\n|4/(29) Not correct arithmetic expression : OBJECT number out of range");
}

TEST(File_Dialog_Filters, Bars_Become_Name_Filters) {
    // The parts are taken in pairs of description and pattern. The pattern *.* becomes *, which
    // also matches names without a dot.
    EXPECT_EQ(File_Dialog_Filters("Text|*.txt|All|*.*"), QStringList({"Text (*.txt)", "All (*)"}));
    // Qt separates the patterns inside the brackets with spaces, so the semicolons are replaced.
    EXPECT_EQ(File_Dialog_Filters("Pictures|*.bmp;*.jpg"), QStringList({"Pictures (*.bmp *.jpg)"}));
    // An empty description is replaced by its pattern, and a last part without a pattern is
    // dropped.
    EXPECT_EQ(File_Dialog_Filters("|*.bas|Alone"), QStringList({"*.bas (*.bas)"}));
    EXPECT_EQ(File_Dialog_Filters(""), QStringList());
}

TEST(Window_Dialogs, File_Dialog_Answered_Programmatically) {
    Ensure_Test_Application();
    Interpreter_Host window_host(false);
    const QString folder = QDir::tempPath();
    // The answer has to be arranged before the call, since Ask_File_Name returns only when its
    // dialog has been closed.
    Answer_Next_Dialog([folder](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), QStringList({"Text (*.txt)"}));
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder).absolutePath());
        dialog->selectFile(QStringLiteral("kestrilon-saved.txt"));
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides its accept
    });
    std::string name;
    // The first argument picks saving (true) or opening (false). Folder and result are in the
    // interpreter's Windows-1252 bytes, hence the conversion on both sides. The chosen name comes
    // back with its full path.
    EXPECT_TRUE(window_host.Ask_File_Name(true, "Text|*.txt", QString_To_Cp1252(folder), name));
    EXPECT_EQ(name, QString_To_Cp1252(QDir(folder).absoluteFilePath(QStringLiteral("kestrilon-saved.txt"))));

    Answer_Next_Dialog([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(window_host.Ask_File_Name(false, "", "", name));
}

TEST_F(Object_Functions, A_Bitmap_Has_The_Size_Of_Its_Picture_And_Is_Never_Shown) {
    // Width and height differ so that swapped values are noticed. Without this picture HEIGHT(41)
    // is 0, as the object check expects.
    Component_Of(run, 41)->Bitmap = QImage(30, 20, QImage::Format_RGB888);
    EXPECT_EQ(Number("WIDTH(41)"), "30");
    EXPECT_EQ(Number("HEIGHT(41)"), "20");
    EXPECT_EQ(Number("LEFT(41)+TOP(41)"), "0");
    // SHOW serves an IMAGE without an error but has nothing on screen to report, so the answer is
    // 0.
    EXPECT_EQ(Number("SHOW(41)"), "0");
    EXPECT_EQ(Number("ACTIVE(41)"), "1");
}

} // namespace
} // namespace kestrilon
