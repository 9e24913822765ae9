// The property statements: the order of their checks and the errors they
// raise, and what they change on the widgets behind the objects.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "case_names.h"
#include "windows/objects/window_state.h"
#include "program_runner.h"
#include "core/statements/execute_statement.h"
#include "windows/shell/form_window.h"

using namespace kestrilon;

namespace {

// Gives null both for a number without an object and for an object whose Widget is empty; menu
// entries and dialogs are therefore checked through Component_Of instead. Fetch the pointer again
// after each Execute, because the next program makes its objects anew.
QWidget* Widget_Of(Program_Runner& runner, int n) {
    Object_Component* component = Component_Of(runner.Run, n);
    return component ? component->Widget.data() : nullptr;
}

// One more statement of the run that has just ended, on the objects it made.
void Run_Statement(Program_Runner& runner, const std::string& statement) {
    // Goes past Run_Program, so nothing is reset and pointers taken after Execute can still be
    // used. No result comes back: a statement that fails shows only in the checks that follow.
    runner.Run.Current_Statement = statement;
    Execute_Statement(runner.Run);
}

// The cast gives null when the object has no widget or one of another class. An EXPECT is used
// because the ASSERT macros need a function returning void; the null is still returned after the
// failure is recorded.
template <typename Widget> Widget* Control(Program_Runner& runner, int n) {
    auto* widget = qobject_cast<Widget*>(Widget_Of(runner, n));
    EXPECT_NE(widget, nullptr) << "object " << n;
    return widget;
}

// One program and the start of what it must report.
struct Check_Case {
    std::vector<std::string> Program;
    std::string Reported; // what the run reports: "|line/(number)", empty when accepted
};

class Property_Checks : public ::testing::TestWithParam<Check_Case> {};

// Compares only as many characters as Reported has, so a case names the line and error number and
// leaves the message text open. Each case has its own runner, so no object passes from one to the
// next.
TEST_P(Property_Checks, RaiseTheFirstFailingCheckInOrder) {
    Program_Runner runner;
    const std::string result = runner.Execute(GetParam().Program);
    const std::string& expected = GetParam().Reported;
    // An empty expectation needs its own branch: a prefix of length 0 equals the start of any
    // result, so an unexpected error would pass unseen.
    if (expected.empty())
        EXPECT_EQ(result, "");
    else
        EXPECT_EQ(result.substr(0, expected.size()), expected) << result;
}

// Where two checks could fail, the number reported tells which ran first. FONT_SIZE 9, 0.6 names
// an object that was never made, yet reports 73 for the size, so the range comes before existence.
// COLOR 20, 0, 0, 300 reports 51 for the absent object, while the same kind of bad colour on the
// existing BUTTON 3 reports 75. Swapping checks in a statement changes these numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, Property_Checks,
    ::testing::Values(
        // The kind: refused, changed, or accepted without a change.
        Check_Case{{"TIMER 5", "TOP 5, 10"}, "|2/(50)"}, Check_Case{{"IMAGE 5", "TOP 5, 10"}, ""},
        Check_Case{{"TEXT 0, \"A\""}, "|1/(50)"}, Check_Case{{"BUTTON 3", "COLOR 3, 0, 0, 0"}, "|2/(50)"},
        Check_Case{{"IMAGE 3", "COLOR 3, 0, 0, 0"}, "|2/(50)"}, Check_Case{{"MIN 0, 5"}, "|1/(50)"},
        Check_Case{{"BUTTON 1", "POSITION 1, 5"}, "|2/(50)"},
        Check_Case{{"TRACK_BAR 1", "FONT_BOLD 1"}, "|2/(50)"}, Check_Case{{"TIMER 1", "FONT_BOLD 1"}, ""},
        Check_Case{{"MAIN_MENU 1", "SHOW 1"}, "|2/(50)"}, Check_Case{{"TIMER 1", "SHOW 1"}, "|2/(50)"},
        Check_Case{{"TIMER 1", "ACTIVE 1"}, ""}, Check_Case{{"TIMER 1", "FULL_SPACE 1"}, ""},
        Check_Case{{"ALPHA 1", "SET_FOCUS 1"}, "|2/(50)"}, Check_Case{{"IMAGE 1", "SET_FOCUS 1"}, "|2/(50)"},
        Check_Case{{"BUTTON 1", "MINIMIZE 1"}, "|2/(50)"}, Check_Case{{"STRETCH_ON 0"}, "|1/(50)"},
        Check_Case{{"DLIST 1", "CURSOR_CROSS 1"}, "|2/(50)"},
        Check_Case{{"EDIT 1", "CAPTION 1, \"A\""}, "|2/(50)"},
        Check_Case{{"OPEN_DIALOG 1", "FILTER 1, \"A|*.a\""}, ""},
        // The object number, then the further arguments with their ranges,
        // then existence; COLOR and FONT_COLOR test existence first.
        Check_Case{{"TOP 36, 0"}, "|1/(47)"}, Check_Case{{"TOP -0.1, 0"}, "|1/(47)"},
        Check_Case{{"TOP 5, 1"}, "|1/(51)"}, Check_Case{{"TOP 5, 1 +"}, "|1/(29)"},
        Check_Case{{"BUTTON 3", "COLOR 3, 0, 0, 256"}, "|2/(75)"},
        Check_Case{{"COLOR 20, 0, 0, 300"}, "|1/(51)"}, Check_Case{{"FONT_COLOR 20, -1, 0, 0"}, "|1/(51)"},
        Check_Case{{"FONT_SIZE 0, 0.6"}, "|1/(73)"}, Check_Case{{"FONT_SIZE 9, 0.6"}, "|1/(73)"},
        Check_Case{{"CARET_POSITION 9, -1"}, "|1/(125)"}, Check_Case{{"SELECT_TEXT 9, 1, 0"}, "|1/(79)"},
        Check_Case{{"SELECT_TEXT 9, 0.5, 1"}, "|1/(51)"}, Check_Case{{"CAPTION 9, 1 +"}, "|1/(52)"},
        Check_Case{{"MESSAGE 1 +"}, "|1/(52)"},
        Check_Case{{"BUTTON 1", "WIDTH 1, 2.5", "FONT_SIZE 1, 1"}, ""}),
    Name_From_Program{});

// FORM0 is the test's stand-in main window.
TEST(Property_Statements, PlaceAndSizeAControl) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"BUTTON 1", "TOP 1, 10", "LEFT 1, 20", "WIDTH 1, 30.5", "HEIGHT 1, 41.5"}), "");
    // QRect takes x before y, so LEFT's 20 stands before TOP's 10. The width 30.5 becomes 30 and
    // the height 41.5 becomes 42.
    EXPECT_EQ(Widget_Of(runner, 1)->geometry(), QRect(20, 10, 30, 42)); // halves to even
}

// Takes the filling through its cases in turn: inside a container, directly on FORM0, ended by
// LEFT, carried into a new holder, and for a window itself.
TEST(Property_Statements, FullSpaceFillsTheHolderUntilThePlaceIsGivenAgain) {
    Program_Runner runner;
    Form0_Window(runner.Run).show(); // hidden widgets get their resize events only when shown
    ASSERT_EQ(runner.Execute({"CONTAINER 1", "WIDTH 1, 200", "PANEL 2", "PARENT 2, 1", "FULL_SPACE 2",
                              "BUTTON 3", "FULL_SPACE 3"}),
              "");
    QWidget* container = Widget_Of(runner, 1);
    QWidget* panel = Widget_Of(runner, 2);
    QWidget* button = Widget_Of(runner, 3);
    // No PARENT was given for the button, so its holder is the client area of FORM0.
    EXPECT_EQ(button->geometry(), Form0_Window(runner.Run).Client()->rect());
    const QRect filled = panel->geometry();
    // The container may keep some of its 200 pixels for its frame, so the test asks only that the
    // panel lies inside and is wider than 180.
    EXPECT_TRUE(container->rect().contains(filled));
    EXPECT_GT(filled.width(), 180);
    // Resized from the test and not by a statement, so the panel can only follow if the filling
    // reacts to the holder's own size change.
    container->resize(300, 200); // the holder grows: the panel follows
    EXPECT_GT(panel->width(), filled.width());

    // LEFT after FULL_SPACE moves the control and ends the filling.
    ASSERT_EQ(runner.Execute({"PANEL 2", "FULL_SPACE 2", "LEFT 2, 30", "WIDTH 2, 50"}), "");
    // The second program made a new PANEL 2, so the earlier pointer must not be used here.
    panel = Widget_Of(runner, 2);
    EXPECT_EQ(panel->x(), 30);
    // A panel that was still filling would jump back to the left edge and take the new width of
    // 700; x 30 and width 50 show that the filling has ended.
    Form0_Window(runner.Run).Client()->resize(700, 500);
    EXPECT_EQ(panel->x(), 30);
    EXPECT_EQ(panel->width(), 50);

    // Moved into another holder, it fills that one.
    ASSERT_EQ(runner.Execute({"PANEL 2", "FULL_SPACE 2", "CONTAINER 1", "PARENT 2, 1"}), "");
    // PARENT comes after FULL_SPACE here, the reverse of the first program. Waiting events are
    // handled first, so that the sizes read below are the settled ones.
    QCoreApplication::processEvents();
    EXPECT_EQ(Widget_Of(runner, 2)->parentWidget(), Widget_Of(runner, 1));
    EXPECT_EQ(Widget_Of(runner, 2)->size().width(), Widget_Of(runner, 1)->contentsRect().width());

    // A window fills the screen's available area.
    ASSERT_EQ(runner.Execute({"FULL_SPACE 0"}), "");
    // The geometry compared is the window's inside without its frame, on whichever screen the form
    // is.
    Form_Window& form = Form0_Window(runner.Run);
    EXPECT_EQ(form.geometry(), form.screen()->availableGeometry());
}

// A change of size has to give the surface an image of the new size and carry the old pixels over,
// not start with a blank one.
TEST(Property_Statements, PictureSurfaceFollowsTheSizeAndKeepsTheDrawing) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"PICTURE 1"}), "");
    Object_Component* picture = Component_Of(runner.Run, 1);
    // Draws one red dot straight into the image. The sizes are then changed with Run_Statement,
    // since another Execute would make a new picture without the dot.
    picture->Surface.Image().setPixel(3, 4, qRgb(255, 0, 0));
    Run_Statement(runner, "WIDTH 1, 300");
    Run_Statement(runner, "HEIGHT 1, 40");
    EXPECT_EQ(picture->Surface.Image().size(), QSize(300, 40));
    EXPECT_EQ(picture->Surface.Image().pixel(3, 4), qRgb(255, 0, 0));
    // The last pixel of a 300 by 40 image is (299, 39); it must be white, not left without a
    // value.
    EXPECT_EQ(picture->Surface.Image().pixel(299, 39), qRgb(255, 255, 255));
}

// In the memo a and b are characters 1 and 2, the line break counts as 3 and 4, and c is 5, so
// SELECT_TEXT 2, 5, 2 gives "cd". Qt's document holds that break as one position, so the statement
// has to convert. A start beyond the text, 9 in "xyz", selects nothing and raises no error.
TEST(Property_Statements, SelectTextCountsFromOneAndAMemoLineBreakAsTwo) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"EDIT 1", "TEXT 1, \"abcdef\"", "SELECT_TEXT 1, 1, 3", "MEMO 2",
                              "TEXT 2, \"ab\" + CHR$(13) + CHR$(10) + \"cd\"", "SELECT_TEXT 2, 5, 2",
                              "EDIT 3", "TEXT 3, \"xyz\"", "SELECT_TEXT 3, 9, 9", "CARET_POSITION 1, 2"}),
              "");
    auto* edit = Control<QLineEdit>(runner, 1);
    // CARET_POSITION ran last on this field and dropped the selection made before it.
    EXPECT_EQ(edit->selectedText(), QString());
    EXPECT_EQ(edit->cursorPosition(), 2);
    EXPECT_EQ(Control<QPlainTextEdit>(runner, 2)->textCursor().selectedText(), QStringLiteral("cd"));
    EXPECT_EQ(Control<QLineEdit>(runner, 3)->selectedText(), QString());

    // The same selection without the later CARET_POSITION, to show that characters 1 to 3 really
    // were selected.
    ASSERT_EQ(runner.Execute({"EDIT 1", "TEXT 1, \"abcdef\"", "SELECT_TEXT 1, 1, 3"}), "");
    EXPECT_EQ(Control<QLineEdit>(runner, 1)->selectedText(), QStringLiteral("abc"));
}

// The bar starts as 150 by 17. If the second VERTICAL exchanged the sides again, the size would be
// back at 150 by 17; likewise HORIZONTAL on a new bar, which already lies that way, must leave it
// alone.
TEST(Property_Statements, VerticalExchangesTheSidesOnlyWhenTheOrientationChanges) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"PROGRESS_BAR 1", "VERTICAL 1", "VERTICAL 1"}), "");
    auto* bar = Control<QProgressBar>(runner, 1);
    EXPECT_EQ(bar->size(), QSize(17, 150));
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    ASSERT_EQ(runner.Execute({"PROGRESS_BAR 1", "HORIZONTAL 1"}), "");
    EXPECT_EQ(Control<QProgressBar>(runner, 1)->size(), QSize(150, 17));
}

// The value 50 must come down to 40 when MAX makes 40 the limit, and POSITION 70 must not move it
// from there. A QProgressBar left to itself resets when its value falls outside a new range, so
// the statement has to keep the value inside.
TEST(Property_Statements, ProgressBarPositionStaysInsideItsRange) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"PROGRESS_BAR 1", "POSITION 1, 50", "MAX 1, 40", "POSITION 1, 70", "MIN 1, 10",
                              "SPIN 2", "MIN 2, -5", "MAX 2, 5", "POSITION 2, 9"}),
              "");
    auto* bar = Control<QProgressBar>(runner, 1);
    EXPECT_EQ(bar->value(), 40);
    EXPECT_EQ(bar->minimum(), 10);
    // Read as text because QAbstractSpinBox has no value of its own; 9 was limited to the maximum
    // of 5.
    EXPECT_EQ(Control<QAbstractSpinBox>(runner, 2)->text(), QStringLiteral("5"));
}

// Each statement must change its own style and keep the others: italic is set between FONT_BOLD
// and FONT_BOLD_OFF and has to survive both.
TEST(Property_Statements, FontStylesAddAndRemoveOneAtATime) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"BUTTON 1", "FONT_BOLD 1", "FONT_ITALIC 1", "FONT_BOLD_OFF 1",
                              "FONT_UNDERLINE 1", "FONT_UNDERLINE_OFF 1", "FONT_STRIKE 1", "PICTURE 2",
                              "FONT_BOLD 2", "FONT_SIZE 2, 20"}),
              "");
    const QFont font = Widget_Of(runner, 1)->font();
    EXPECT_FALSE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_TRUE(font.strikeOut());
    // A picture's font is kept with its drawing surface, so that is where bold and size 20 are
    // looked for, not on the widget.
    const QFont& surface_font = Component_Of(runner.Run, 2)->Surface.Font;
    EXPECT_TRUE(surface_font.bold());
    EXPECT_EQ(surface_font.pointSize(), 20);
}

// The button exists before the font of FORM0 changes, so the change must reach controls already
// made. FONT_NAME must also leave the size of 21 set just before it.
TEST(Property_Statements, MainWindowFontReachesItsControls) {
    Program_Runner runner;
    ASSERT_EQ(
        runner.Execute({"BUTTON 1", "FONT_SIZE 0, 21", "FONT_NAME 0, \"Serif\"", "FONT_COLOR 0, 255, 0, 0"}),
        "");
    EXPECT_EQ(Widget_Of(runner, 1)->font().pointSize(), 21);
    EXPECT_EQ(Widget_Of(runner, 1)->font().family(), QStringLiteral("Serif"));
    EXPECT_EQ(Widget_Of(runner, 1)->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
}

TEST(Property_Statements, CaptionOfTheMainWindowIsSentToTheEditor) {
    Program_Runner runner;
    // The caption reaches the editor with "-3/" before it; the "|" is added by Execute.
    EXPECT_EQ(runner.Execute({"CAPTION 0, \"X\" + \"Y\""}), "|-3/XY");
    EXPECT_EQ(Form0_Window(runner.Run).windowTitle(), QStringLiteral("XY"));

    // With Stand_Alone set before the run nothing goes to the editor, but the window still gets
    // its title.
    Program_Runner alone;
    alone.Run.Stand_Alone = true;
    EXPECT_EQ(alone.Execute({"CAPTION 0, \"Z\""}), "");
    EXPECT_EQ(Form0_Window(alone.Run).windowTitle(), QStringLiteral("Z"));
}

// A QLabel guesses the format of its text by default and would show "<b>x</b>" as a bold x, so the
// label must be set to plain text. A menu entry keeps its caption in its Action, and a form in its
// window title.
TEST(Property_Statements, CaptionsOfControlsAndMenuEntries) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"ALPHA 1", "CAPTION 1, \"<b>x</b>\"", "SUB_MENU 2", "CAPTION 2, \"Open\"",
                              "FORM 3", "CAPTION 3, \"Tools\"", "BUTTON 4", "CAPTION 4, \"Go\""}),
              "");
    EXPECT_EQ(Control<QLabel>(runner, 1)->textFormat(), Qt::PlainText);
    EXPECT_EQ(Control<QLabel>(runner, 1)->text(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(Component_Of(runner.Run, 2)->Action->text(), QStringLiteral("Open"));
    EXPECT_EQ(Widget_Of(runner, 3)->windowTitle(), QStringLiteral("Tools"));
    EXPECT_EQ(Control<QPushButton>(runner, 4)->text(), QStringLiteral("Go"));
}

TEST(Property_Statements, ColorPaintsAPictureAndLetsEventsThroughOnce) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"PICTURE 1", "WIDTH 1, 50"}), "");
    // Counted after Execute, because the run lets events through as well; only the pass made by
    // COLOR itself is wanted.
    const int passes = runner.Host.Event_Passes;
    Run_Statement(runner, "COLOR 1, 255, 0, 0");
    EXPECT_EQ(runner.Host.Event_Passes, passes + 1);
    const Drawing_Surface& surface = Component_Of(runner.Run, 1)->Surface;
    EXPECT_EQ(surface.Image().pixel(0, 0), qRgb(255, 0, 0));
    // Column 49 is the last one after WIDTH 1, 50, so the fill is checked far from its first
    // corner too. The pen staying black shows that COLOR paints without changing the colour of
    // later drawing.
    EXPECT_EQ(surface.Image().pixel(49, 104), qRgb(255, 0, 0));
    EXPECT_EQ(surface.Pen.color(), QColor(Qt::black));

    ASSERT_EQ(runner.Execute({"EDIT 2", "COLOR 2, 0, 0, 255", "COLOR 0, 0, 128, 0"}), "");
    EXPECT_EQ(Widget_Of(runner, 2)->palette().color(QPalette::Base), QColor(0, 0, 255));
    // COLOR on FORM0 has two places to change, the client area's background and the surface that
    // holds its drawing; they must agree.
    EXPECT_EQ(Form0_Window(runner.Run).Client()->Background(), QColor(0, 128, 0));
    EXPECT_EQ(runner.Run.Windows->Form0_Surface.Image().pixel(10, 10), qRgb(0, 128, 0));
}

TEST(Property_Statements, VisibilityAndEnabledStateOfControlsAndMenuEntries) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"BUTTON 1", "HIDE 1", "INACTIVE 1", "SUB_MENU 2", "HIDE 2", "INACTIVE 2",
                              "BUTTON 3", "HIDE 3", "SHOW 3"}),
              "");
    // isHidden tells whether the control itself was hidden. isVisible would also depend on its
    // window being shown, and could be false for button 3 after SHOW.
    EXPECT_TRUE(Widget_Of(runner, 1)->isHidden());
    EXPECT_FALSE(Widget_Of(runner, 1)->isEnabled());
    EXPECT_FALSE(Component_Of(runner.Run, 2)->Action->isVisible());
    EXPECT_FALSE(Component_Of(runner.Run, 2)->Action->isEnabled());
    EXPECT_FALSE(Widget_Of(runner, 3)->isHidden());
}

// Qt does not let the checked button of an exclusive group be unchecked by setChecked(false), so
// MARK_OFF must be able to leave both options without a mark.
TEST(Property_Statements, MarksOfOptionsAndMenuEntries) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"OPTION 1", "OPTION 2", "MARK_ON 1", "MARK_ON 2", "MARK_OFF 2", "SUB_MENU 3",
                              "MARK_ON 3"}),
              "");
    EXPECT_FALSE(Control<QAbstractButton>(runner, 1)->isChecked()); // the second took the mark
    EXPECT_FALSE(Control<QAbstractButton>(runner, 2)->isChecked()); // then gave it up
    EXPECT_TRUE(Component_Of(runner.Run, 3)->Action->isChecked());
}

// The text shown by a QLineEdit in password mode depends on the style, so the asterisk has to be
// asked for. displayText is read because text would give "abc" in both cases.
TEST(Property_Statements, SecretFieldShowsAsterisks) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"EDIT 1", "TEXT 1, \"abc\"", "SECRET_ON 1"}), "");
    EXPECT_EQ(Control<QLineEdit>(runner, 1)->displayText(), QStringLiteral("***"));
    ASSERT_EQ(runner.Execute({"EDIT 1", "TEXT 1, \"abc\"", "SECRET_ON 1", "SECRET_OFF 1"}), "");
    EXPECT_EQ(Control<QLineEdit>(runner, 1)->displayText(), QStringLiteral("abc"));
}

// Changing window flags in Qt hides the window, so a border statement has to show the form again
// without running the ON_SHOW handler. N% is therefore 0 after both border changes, and 1 once
// HIDE and SHOW have really shown the form.
TEST(Property_Statements, BorderChangeKeepsTheFormShownWithoutAShowEvent) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"DIM N%", "LABEL SHOWN", "FORM 1", "ON_SHOW 1, SHOWN", "BORDER_SMALL 1",
                              "BORDER_HIDE 1", "PRINT N%", "HIDE 1", "SHOW 1", "PRINT N%", "END",
                              "SHOWN:", "N% = N% + 1", "RETURN"}),
              "0\n1\n");
    QWidget* form = Widget_Of(runner, 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
}

// Qt's window states are flags that can be combined, so these exact comparisons also require that
// the maximized state is gone after MINIMIZE and after NORMAL.
TEST(Property_Statements, WindowStatesOfAForm) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"FORM 1", "MAXIMIZE 1", "MINIMIZE 1"}), "");
    EXPECT_EQ(Widget_Of(runner, 1)->windowState(), Qt::WindowMinimized);
    ASSERT_EQ(runner.Execute({"FORM 1", "MAXIMIZE 1", "NORMAL 1"}), "");
    EXPECT_EQ(Widget_Of(runner, 1)->windowState(), Qt::WindowNoState);
}

// The mouse over a memo is over its viewport, so the cursor must be set there. CURSOR_DEFAULT
// removes the button's own cursor, but on a memo it must bring back the text cursor.
TEST(Property_Statements, CursorOverAMemoAndBackToItsDefault) {
    Program_Runner runner;
    ASSERT_EQ(
        runner.Execute({"MEMO 1", "CURSOR_HOURGLASS 1", "BUTTON 2", "CURSOR_POINT 2", "CURSOR_DEFAULT 2"}),
        "");
    auto* memo = Control<QPlainTextEdit>(runner, 1);
    EXPECT_EQ(memo->viewport()->cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(Widget_Of(runner, 2)->testAttribute(Qt::WA_SetCursor));
    ASSERT_EQ(runner.Execute({"MEMO 1", "CURSOR_HIDE 1", "CURSOR_DEFAULT 1"}), "");
    EXPECT_EQ(Control<QPlainTextEdit>(runner, 1)->viewport()->cursor().shape(), Qt::IBeamCursor);
}

// BAR_VERTICAL decides both bars: the vertical one stays on and the horizontal one stays off,
// whatever the text needs.
TEST(Property_Statements, ScrollBarsOfAMemo) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"MEMO 1", "BAR_VERTICAL 1"}), "");
    auto* memo = Control<QPlainTextEdit>(runner, 1);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Filter and folder are kept on the component until a dialog is opened. MESSAGE takes a whole
// string expression, and the recording host answers at once, so no box waits for a user.
TEST(Property_Statements, DialogSettingsHintAndMessage) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"SAVE_DIALOG 1", "FILTER 1, \"Text|*.txt\"", "DIR_DIALOG 1, \"/tmp\"",
                              "BUTTON 2", "HINT 2, \"Press\"", "MESSAGE \"Done\" + \"!\""}),
              "");
    EXPECT_EQ(Component_Of(runner.Run, 1)->Dialog_Filter, "Text|*.txt");
    EXPECT_EQ(Component_Of(runner.Run, 1)->Dialog_Folder, "/tmp");
    EXPECT_EQ(Widget_Of(runner, 2)->toolTip(), QStringLiteral("Press"));
    EXPECT_EQ(runner.Host.Message_Boxes, std::vector<std::string>{"Done!"});
}

TEST(Property_Statements, ApplicationTitle) {
    Program_Runner runner;
    // The title belongs to the whole process, so it is put back at the end for the tests that run
    // later.
    const QString before = QGuiApplication::applicationDisplayName();
    ASSERT_EQ(runner.Execute({"APPLICATION_TITLE \"Counter\""}), "");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Counter"));
    QGuiApplication::setApplicationDisplayName(before);
}

} // namespace

namespace {

// A text or a position set by the program is a change like the user's: the
// handler runs right after the statement.
TEST(Property_Statements, TextAndPositionRunTheChangeHandler) {
    // The handler prints the number of the object that changed, so 1 must stand before "text" and
    // 2 before "position". END keeps the program from running into the handler by itself.
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"LABEL CHANGED", "EDIT 1", "TRACK_BAR 2", "ON_CHANGE 1, CHANGED",
                              "ON_CHANGE 2, CHANGED", "TEXT 1, \"x\"", "PRINT \"text\"", "POSITION 2, 3",
                              "PRINT \"position\"", "END", "CHANGED:", "PRINT NUMBER_CHANGE", "RETURN"}),
              "1\ntext\n2\nposition\n");
}

} // namespace
