// PRINT on every kind of print target, the print position, and INPUT from
// the keyboard (typed on FORM0 or read as console lines) and from controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <cstdio>

#include "case_names.h"
#include "windows/objects/window_state.h"
#include "core/statements/statement_codes.h"
#include "program_runner.h"
#include "windows/drawing/drawing_surface.h"

using namespace kestrilon;

namespace {

// Gives null when object n does not exist or its widget is of another class. The tests use the
// result without a check, so the program must have created control n with the matching statement.
template <typename Widget> Widget* Control(Program_Runner& runner, int n) {
    Object_Component* component = Component_Of(runner.Run, n);
    return component ? qobject_cast<Widget*>(component->Widget.data()) : nullptr;
}

// The box of the pixels that differ from the surface's background.
QRect Drawn_Box(const Drawing_Surface& surface) {
    // Starts as a null rectangle. Uniting a null rectangle with a pixel gives that pixel, so the
    // first differing pixel sets the box and later ones widen it.
    QRect box;
    const QRgb background = surface.Background.rgb();
    for (int y = 0; y < surface.Image().height(); ++y)
        for (int x = 0; x < surface.Image().width(); ++x)
            if (surface.Image().pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    // With nothing drawn the box is still null and isValid() is false, which is how the tests
    // recognise a blank surface. QRect's right and bottom are inclusive: a box of rows 0 to 13 has
    // bottom 13.
    return box;
}

// A further run on the same interpreter: only what this run printed and reported.
std::string Run_Again(Program_Runner& runner, std::vector<std::string> lines) {
    // The runner gathers output across runs, so both stores are emptied first. The rest of the
    // interpreter's state is left for Execute to deal with.
    runner.Host.Printed.clear();
    runner.Host.Editor_Texts.clear();
    return runner.Execute(std::move(lines));
}

// Printed holds the console text, followed by "|" and the report if the program ends in an error.
struct Print_Case {
    std::vector<std::string> Program;
    std::string Printed;
};

class Print_Lists : public ::testing::TestWithParam<Print_Case> {};

TEST_P(Print_Lists, PrintTheirItemsAsTheEvaluatorWritesThem) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute(GetParam().Program), GetParam().Printed);
}

// A number literal is printed as written, so 1.50 keeps its last zero, and a bare PRINT ends the
// open line. In the two error cases nothing stands before the bar although the first item is
// valid: the whole list is evaluated before any of it is printed. The item that fails sets the
// number, 29 for arithmetic and 52 for a string.
INSTANTIATE_TEST_SUITE_P(
    Cases, Print_Lists,
    ::testing::Values(Print_Case{{"PRINT \"A\";\"B\"", "PRINT \"A\",\"B\""}, "AB\nAB\n"},
                      Print_Case{{"PRINT \"A\";", "PRINT \"B\""}, "AB\n"},
                      // A list ending with a comma keeps the line open, as with a semicolon.
                      Print_Case{{"PRINT \"A\",", "PRINT 1.50,", "PRINT"}, "A1.50\n"},
                      Print_Case{{"PRINT \"A\"; 1 +"}, "|1/(29) Not correct arithmetic expression : "},
                      Print_Case{{"PRINT 1; \"A\" +"}, "|1/(52) Not correct string expression : "}),
    Name_From_Program{});

// The first PRINT ends its line and moves Print_Y from 0 to 14. The semicolon keeps the second
// line open, so Print_Y stays and Print_X moves on by the width of "B".
TEST(Print_Placement, LinesAre14PixelsApartAndASemicolonContinuesTheLine) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"PRINT \"A\"", "PRINT \"B\";"}), "A\nB");
    const Print_State& print = runner.Run.Print;
    EXPECT_EQ(print.Print_Y, 14);
    EXPECT_EQ(print.Print_X, runner.Run.Windows->Form0_Surface.Text_Width("B"));
    EXPECT_GT(print.Print_X, 0);
    // The box covers both letters: "A" must start within rows 0 to 13 and "B" must end within rows
    // 14 to 27.
    const QRect drawn = Drawn_Box(runner.Run.Windows->Form0_Surface);
    EXPECT_LT(drawn.top(), 14);
    EXPECT_GE(drawn.bottom(), 14);
    EXPECT_LT(drawn.bottom(), 28);
}

TEST(Print_Placement, LocateMovesThePrintPosition) {
    Program_Runner runner;
    // PRINT_Y_LOCATE comes after the text, so it changes the stored position and not where "X" was
    // drawn. The checks below look for "X" from column 100 and in rows 50 to 63, one line step
    // high.
    ASSERT_EQ(runner.Execute({"PRINT_LOCATE 100.4, 50", "PRINT \"X\";", "PRINT_Y_LOCATE 0.5"}), "X");
    const QRect drawn = Drawn_Box(runner.Run.Windows->Form0_Surface);
    EXPECT_GE(drawn.left(), 100);
    EXPECT_LT(drawn.left(), 110);
    EXPECT_GE(drawn.top(), 50);
    EXPECT_LT(drawn.bottom(), 64);
    EXPECT_EQ(runner.Run.Print.Print_Y, 0.5); // not rounded
    // Comparing six characters covers the line and the error number and leaves the message out.
    ASSERT_EQ(Run_Again(runner, {"PRINT_X_LOCATE 7", "PRINT_LOCATE 1, 1 +"}).substr(0, 6), "|2/(29");
    // X is still 7 and not 1: PRINT_LOCATE evaluates both arguments before it moves anything, so a
    // bad second one leaves the position alone.
    EXPECT_EQ(runner.Run.Print.Print_X, 7);
    // CLS, and PRINT_TARGET_IS n, put the position back at the top left.
    ASSERT_EQ(Run_Again(runner, {"PRINT_LOCATE 9, 9", "CLS"}), "");
    EXPECT_EQ(runner.Run.Print.Print_X, 0);
    EXPECT_EQ(runner.Run.Print.Print_Y, 0);
    EXPECT_FALSE(Drawn_Box(runner.Run.Windows->Form0_Surface).isValid());
}

// Measures the same text before and after the font change on object 0, the main window. The
// program prints its three measurements, and sscanf must read all three before the comparisons
// mean anything.
TEST(Print_Placement, FontStatementsOnTheMainWindowChangeItsPrintedTexts) {
    Program_Runner runner;
    const std::string printed = runner.Execute({"PRINT TEXT_WIDTH(\"ABC\", 0)", "FONT_SIZE 0, 30",
                                                "PRINT TEXT_WIDTH(\"ABC\", 0)", "PRINT TEXT_HEIGHT(\"ABC\", 0)"});
    int before = 0, after = 0, height = 0;
    ASSERT_EQ(std::sscanf(printed.c_str(), "%d\n%d\n%d", &before, &after, &height), 3) << printed;
    EXPECT_GT(after, 2 * before);
    EXPECT_GT(height, 30);
    EXPECT_EQ(runner.Run.Print.Print_Y, 3 * 14); // the line step stays 14 whatever the font
}

// Each kind of control takes text differently. The memo collects it, with a line break after "a"
// and none after "b" because of the semicolon. The edit holds one line, so "y" replaces "x". The
// list and the combo box get one new item per PRINT.
TEST(Print_Targets, TextControlsTakeEachPrintedText) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"MEMO 1", "EDIT 2", "LIST 3", "COMBO 4", "PRINT_TARGET_IS 1", "PRINT \"a\"",
                              "PRINT \"b\";", "PRINT_TARGET_IS 2", "PRINT \"x\"", "PRINT \"y\"", "PRINT_TARGET_IS 3",
                              "PRINT 1", "PRINT 2", "PRINT_TARGET_IS 4", "PRINT \"c\"", "PRINT_TARGET_IS 0",
                              "PRINT \"main\""}),
              "main\n"); // only FORM0's text goes to the console
    EXPECT_EQ(Control<QPlainTextEdit>(runner, 1)->toPlainText(), "a\nb");
    EXPECT_EQ(Control<QLineEdit>(runner, 2)->text(), "y");
    EXPECT_EQ(Control<QListWidget>(runner, 3)->count(), 2);
    EXPECT_EQ(Control<QListWidget>(runner, 3)->item(1)->text(), "2");
    EXPECT_EQ(Control<QComboBox>(runner, 4)->itemText(0), "c");
}

TEST(Print_Targets, FormsAndPicturesDrawTheTextAfterLettingEventsThrough) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"PICTURE 1", "FORM 2"}), "");
    // This first run creates the objects without printing, to measure how many event passes that
    // takes by itself.
    const int passes = runner.Host.Event_Passes;
    ASSERT_EQ(runner.Execute({"PICTURE 1", "FORM 2", "PRINT_TARGET_IS 1", "PRINT \"Hello\"", "PRINT_TARGET_IS 2",
                              "PRINT \"There\""}),
              "");
    // The counter runs on across both executions. Creating the objects twice costs 2 * passes, and
    // each of the two PRINT statements adds one pass; choosing the target adds none.
    EXPECT_EQ(runner.Host.Event_Passes, 2 * passes + 2);
    EXPECT_TRUE(Drawn_Box(Component_Of(runner.Run, 1)->Surface).isValid());
    EXPECT_TRUE(Drawn_Box(Component_Of(runner.Run, 2)->Surface).isValid());
}

// Keyboard_Lines are the lines typed in order, one per request for input. Printed includes their
// echo as well as what the program prints.
struct Input_Case {
    std::vector<std::string> Keyboard_Lines;
    std::vector<std::string> Program;
    std::string Printed;
};

class Console_Input : public ::testing::TestWithParam<Input_Case> {};

// An expected text with "|" gives the start of what an error reports.
TEST_P(Console_Input, ReadsTheNextLineAsTypedKeys) {
    Program_Runner runner;
    // Makes INPUT take whole lines from the host instead of waiting for keys on the main window.
    runner.Host.Keyboard_From_Lines = true;
    runner.Host.Keyboard_Lines = GetParam().Keyboard_Lines;
    const std::string result = runner.Execute(GetParam().Program);
    const std::string& expected = GetParam().Printed;
    if (expected.find('|') == std::string::npos)
        EXPECT_EQ(result, expected);
    else
        EXPECT_EQ(result.substr(0, expected.size()), expected) << result;
}

// Typed text is echoed after the prompt, so "Age?42" is the prompt, the mark and the echo. With
// INPUT_VISIBLE_OFF the echo is missing, and the quotes around a typed string are not stored. An
// empty line leaves the variable as it was, 3 in that case, unless INPUT_REDO_ON makes INPUT ask
// again, which prints a second "?". Typed text is evaluated as an expression, so "1 +" is echoed
// first and then fails with error 29.
INSTANTIATE_TEST_SUITE_P(
    Cases, Console_Input,
    ::testing::Values(
        Input_Case{{"42"}, {"DIM A%", "INPUT_MARK_ON", "INPUT \"Age\"; A%", "PRINT A%"}, "Age?42\n42\n"},
        Input_Case{{"2.5"}, {"DIM A%", "INPUT A%", "PRINT A%"}, "2.5\n2\n"}, // rounded, halves to even
        Input_Case{{"\"secret\""}, {"DIM A$", "INPUT_VISIBLE_OFF", "INPUT \"Word\";A$", "PRINT A$"}, "Word\nsecret\n"},
        Input_Case{{"", "7"}, {"DIM A", "INPUT_REDO_ON", "INPUT_MARK_ON", "INPUT A", "PRINT A"}, "?\n?7\n7\n"},
        Input_Case{{"", "7"}, {"DIM A", "A = 3", "INPUT A", "PRINT A"}, "\n3\n"},
        // Input that has run out ends the asking again: it would never end.
        Input_Case{{""}, {"DIM A", "INPUT_REDO_ON", "INPUT A", "PRINT \"gone on\""}, "\n\ngone on\n"},
        Input_Case{{"1"}, {"DIM A(3)", "INPUT A(2)", "PRINT A(2)"}, "1\n1\n"},
        Input_Case{{}, {"INPUT \"Name\" A$"}, "|1/(48)"}, Input_Case{{}, {"INPUT \"Name;\" A$"}, "|1/(48)"},
        Input_Case{{}, {"INPUT \"Na\"me\"; A$"}, "|1/(48)"}, Input_Case{{}, {"INPUT B"}, "|1/(28)"},
        Input_Case{{"1 +"}, {"DIM A", "INPUT A"}, "1 +\n|2/(29)"}),
    Name_From_Program{});

TEST(Keyboard_Input, WaitsForKeysTypedOnTheMainWindowUntilEnter) {
    Program_Runner runner;
    // The user types one key whenever INPUT has taken the last one.
    const std::vector<std::string> keys{"1", "2", "\r"};
    // Runs on each event pass. A key is supplied while INPUT is the current statement and the
    // buffer is empty, so keys arrive one at a time and none before INPUT starts. The counter
    // lives in the closure, hence mutable, and the bound check stops it after the carriage return
    // that ends the entry.
    runner.Host.On_Event_Pass = [&runner, &keys, typed = std::size_t{0}](int) mutable {
        if (runner.Run.Statement_Code == Code::INPUT && runner.Run.Events.Key_Buffer.empty() && typed < keys.size())
            runner.Run.Events.Key_Buffer = keys[typed++];
    };
    EXPECT_EQ(runner.Execute({"DIM N%", "INPUT N%", "PRINT N% + 1"}), "12\n13\n");
}

// Input from a control does not wait for the user. "12+3" is evaluated to 15, and the emptied edit
// leaves 15 in place even with INPUT_REDO_ON, since asking again would find the same empty text.
// The prompt "Say" still goes to the console without a line break, so the next PRINT continues on
// its line.
TEST(Control_Input, AnEditGivesItsTextAtOnceAndAnEmptyOneChangesNothing) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"EDIT 1", "TEXT 1, \"12+3\"", "INPUT_SOURCE_IS 1", "DIM A%", "INPUT A%", "PRINT A%",
                              "TEXT 1, \"\"", "INPUT_REDO_ON", "INPUT A%", "PRINT A%", "DIM S$",
                              "TEXT 1, CHR$(34) + \"hi\" + CHR$(34)", "INPUT \"Say\"; S$", "PRINT \"/\"; S$"}),
              "15\n15\nSay/hi\n");
    // A form has no text to read, so INPUT leaves A% at 4. The combo box in the following run is
    // read and evaluated like an edit: 6*7 gives 42.
    EXPECT_EQ(Run_Again(runner, {"FORM 1", "INPUT_SOURCE_IS 1", "DIM A%", "A% = 4", "INPUT A%", "PRINT A%"}), "4\n");
    EXPECT_EQ(Run_Again(runner, {"COMBO 2", "TEXT 2, \"6*7\"", "INPUT_SOURCE_IS 2", "DIM A%", "INPUT A%", "PRINT A%"}),
              "42\n");
}

} // namespace
