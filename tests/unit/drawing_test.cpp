// 2D drawing: pixels drawn on offscreen surfaces and read back with the
// COLOR_PIXEL_ functions, the checks of the drawing statements, picture
// processing, and surfaces that keep what is drawn.
#include <gtest/gtest.h>

#include <array>

#include "case_names.h"
#include "windows/objects/window_state.h"
#include "program_runner.h"
#include <QEvent>

#include "windows/shell/form_window.h"
#include "windows/drawing/picture_processing.h"

using namespace kestrilon;

namespace {

// A program on PICTURE 1 (105 x 105, white) as the 2D target.
std::vector<std::string> On_Picture(std::vector<std::string> statements) {
    statements.insert(statements.begin(), {"PICTURE 1", "2D_TARGET_IS 1"});
    return statements;
}

// Builds one PRINT statement that reads the three channels of a pixel of object 1. Pixel(30, 20)
// reads (1,30,20) three times with blanks between, so a pure red pixel prints "255 0 0" and a line
// end.
std::string Pixel(int x, int y) {
    const std::string at = "(1," + std::to_string(x) + "," + std::to_string(y) + ")";
    return "PRINT COLOR_PIXEL_RED" + at + ";\" \";COLOR_PIXEL_GREEN" + at + ";\" \";COLOR_PIXEL_BLUE" + at;
}

// Printed is the whole output, one line for each PRINT in program order. An error report would
// become part of that output too, so a statement that fails cannot go unnoticed.
struct Pixel_Case {
    const char* Name;
    std::vector<std::string> Program; // on PICTURE 1
    std::string Printed;
};

class Drawn_Pixels : public ::testing::TestWithParam<Pixel_Case> {};

// A new runner for each case means that pens, brushes and objects start afresh, so the cases do
// not depend on their order.
TEST_P(Drawn_Pixels, ReadBackWithColorPixel) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute(On_Picture(GetParam().Program)), GetParam().Printed);
}

// Many points sit just inside or outside an edge. The copied block spans 10 to 30 by 10 to 20
// without its last column and row, so it is 20x10; pasted at 60, 60 it ends at 79, 69, and 80, 65
// and 65, 70 stay white. In FilledCircle, 33, 33 is 17 away on both axes, about 24 from the
// centre, outside radius 20 though inside the square around it. The point at 7.5 lands on column
// 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, Drawn_Pixels,
    ::testing::Values(
        Pixel_Case{"Line", {"2D_PEN_COLOR 255, 0, 0", "2D_LINE 10, 20, 50, 20", Pixel(30, 20), Pixel(30, 21)},
                   "255 0 0\n255 255 255\n"},
        Pixel_Case{"Polyline",
                   {"2D_POLY_FROM 10, 10", "2D_POLY_TO 40, 10", "2D_POLY_TO 40, 40", Pixel(25, 10), Pixel(40, 25),
                    Pixel(25, 25)},
                   "0 0 0\n0 0 0\n255 255 255\n"},
        Pixel_Case{"Point", {"2D_PEN_COLOR 1, 2, 3", "2D_POINT 7.5, 9", Pixel(8, 9), Pixel(7, 9)}, "1 2 3\n255 255 255\n"},
        Pixel_Case{"UnfilledCircle",
                   {"2D_FILL_COLOR 0, 0, 255", "2D_FILL_OFF", "2D_CIRCLE 50, 50, 20", Pixel(50, 50), Pixel(50, 30),
                    Pixel(90, 90)},
                   "255 255 255\n0 0 0\n255 255 255\n"},
        Pixel_Case{"FilledCircle",
                   {"2D_FILL_COLOR 0, 0, 255", "2D_CIRCLE 50, 50, 20", Pixel(50, 50), Pixel(50, 30), Pixel(90, 90),
                    Pixel(33, 33)},
                   "0 0 255\n0 0 0\n255 255 255\n255 255 255\n"},
        Pixel_Case{"FillSolidIsFillOn",
                   {"2D_FILL_COLOR 9, 9, 9", "2D_FILL_OFF", "2D_FILL_SOLID", "2D_RECTANGLE 10, 10, 20, 20", Pixel(15, 15)},
                   "9 9 9\n"},
        Pixel_Case{"RectangleExcludesItsRightAndBottomSides",
                   {"2D_PEN_COLOR 255, 0, 0", "2D_FILL_COLOR 0, 255, 0", "2D_RECTANGLE 10, 10, 20, 20", Pixel(10, 10),
                    Pixel(19, 19), Pixel(15, 15), Pixel(20, 15)},
                   "255 0 0\n255 0 0\n0 255 0\n255 255 255\n"},
        Pixel_Case{"FloodStopsAtABorderOfAnotherColour",
                   {"2D_PEN_COLOR 255, 0, 0", "2D_FILL_OFF", "2D_RECTANGLE 10, 10, 60, 60", "2D_FILL_ON",
                    "2D_FLOOD 30, 30, 0, 0, 255", Pixel(30, 30), Pixel(11, 58), Pixel(10, 30), Pixel(80, 80)},
                   "0 0 255\n0 0 255\n255 0 0\n255 255 255\n"},
        Pixel_Case{"FloodLeavesTheBrushAtItsColour",
                   {"2D_FLOOD 90, 90, 0, 200, 0", "2D_PEN_COLOR 0, 0, 0", "2D_RECTANGLE 10, 10, 20, 20", Pixel(15, 15)},
                   "0 200 0\n"},
        Pixel_Case{"CopyThenPasteABlock",
                   {"IMAGE 2", "2D_PEN_COLOR 255, 0, 0", "2D_FILL_COLOR 255, 0, 0", "2D_RECTANGLE 10, 10, 30, 20",
                    "2D_IMAGE_COPY 2, 10, 10, 30, 20", "PRINT WIDTH(2); \"x\"; HEIGHT(2)",
                    "2D_IMAGE_PASTE 2, 60, 60", Pixel(60, 60), Pixel(79, 69), Pixel(80, 65), Pixel(65, 70)},
                   "20x10\n255 0 0\n255 0 0\n255 255 255\n255 255 255\n"},
        Pixel_Case{"ClsPaintsAPictureWhiteAndKeepsThePen",
                   {"2D_PEN_COLOR 255, 0, 0", "2D_FILL_COLOR 0, 0, 0", "2D_RECTANGLE 0, 0, 50, 50", "CLS",
                    Pixel(25, 25), "2D_POINT 3, 3", Pixel(3, 3)},
                   "255 255 255\n255 0 0\n"},
        // Mid-grey: GAMMA 50 adds (181 x 128) div 256 = 90 to each channel.
        Pixel_Case{"Gamma",
                   {"2D_PEN_COLOR 128, 128, 128", "2D_FILL_COLOR 128, 128, 128", "2D_RECTANGLE 0, 0, 50, 105",
                    "2D_PEN_COLOR 0, 0, 0", "2D_FILL_COLOR 0, 0, 0", "2D_RECTANGLE 50, 0, 105, 105", "GAMMA 1, 50",
                    Pixel(10, 10), Pixel(80, 10)},
                   "218 218 218\n0 0 0\n"},
        // CONTRAST 127: f = 325; 200 + (73 x 325) div 256 = 292, clamped;
        // 100 + (-27 x 325) div 256 = 66 (truncated toward zero).
        Pixel_Case{"Contrast",
                   {"2D_PEN_COLOR 200, 100, 127", "2D_FILL_COLOR 200, 100, 127", "2D_RECTANGLE 0, 0, 105, 105",
                    "CONTRAST 1, 0", Pixel(5, 5), "CONTRAST 1, 127", Pixel(5, 5)},
                   "200 100 127\n255 66 127\n"},
        // BRIGHTNESS 50: f = 128; d = (30 + 60 + 90 + 2) div 3 = 60; each gains 30.
        // Then -128: f = -327, d = 90, each loses (90 x 327) div 256 = 114.
        Pixel_Case{"Brightness",
                   {"2D_PEN_COLOR 30, 60, 90", "2D_FILL_COLOR 30, 60, 90", "2D_RECTANGLE 0, 0, 105, 105",
                    "BRIGHTNESS 1, 0", Pixel(5, 5), "BRIGHTNESS 1, 50", Pixel(5, 5), "BRIGHTNESS 1, -128", Pixel(5, 5)},
                   "30 60 90\n60 90 120\n0 0 6\n"}),
    [](const ::testing::TestParamInfo<Pixel_Case>& test) { return std::string(test.param.Name); });

// Reported is only the beginning of the expected output. In a report such as "|2/(50)" the first
// number is the program line that failed and the one in brackets is the error number.
struct Error_Case {
    std::vector<std::string> Program;
    std::string Reported;
};

class Drawing_Errors : public ::testing::TestWithParam<Error_Case> {};

// One program may break several rules at once; the expected number then fixes which check comes
// first. Reordering the checks in a statement changes what a program reports, and fails here.
TEST_P(Drawing_Errors, RaiseTheFirstFailingCheckInOrder) {
    Program_Runner runner;
    const std::string result = runner.Execute(GetParam().Program);
    // Only the beginning is compared, so a case may leave the message text open. An output shorter
    // than Reported is compared whole and fails; the full output is shown on failure.
    EXPECT_EQ(result.substr(0, GetParam().Reported.size()), GetParam().Reported) << result;
}

// Some cases pin an order. In 2D_FLOOD "1 +" gives 29 although 999 is also a bad colour (75), so
// expressions are evaluated before the colour is checked. GAMMA 1, -129 gives 141 without any
// object 1, so the range comes before existence, while GAMMA 1, 0 gets as far as 51. An object
// number that cannot be evaluated gives 46 in GAMMA but 29 in 2D_IMAGE_COPY. For 1E20 only the
// failing line is fixed, not the error number.
INSTANTIATE_TEST_SUITE_P(
    Cases, Drawing_Errors,
    ::testing::Values(
        Error_Case{{"2D_PEN_WIDTH 21"}, "|1/(74)"}, Error_Case{{"2D_PEN_WIDTH 0.5"}, "|1/(74)"},
        Error_Case{{"2D_PEN_COLOR 0, 256, 0"}, "|1/(75)"}, Error_Case{{"2D_FILL_COLOR 0, 0, -1"}, "|1/(75)"},
        Error_Case{{"2D_FLOOD 1 +, 0, 999, 0, 0"}, "|1/(29)"}, Error_Case{{"2D_FLOOD 1, 0, 999, 0, 0"}, "|1/(75)"},
        Error_Case{{"2D_LINE 0, 0, 1 +, 0"}, "|1/(29)"},
        Error_Case{{"BUTTON 3", "2D_IMAGE_COPY 3, 0, 0, 5, 5"}, "|2/(50)"},
        Error_Case{{"2D_IMAGE_COPY 4, 0, 0, 5, 5"}, "|1/(51)"}, Error_Case{{"2D_IMAGE_COPY 36, 0, 0, 5, 5"}, "|1/(47)"},
        Error_Case{{"2D_IMAGE_COPY 1 +, 0, 0, 5, 5"}, "|1/(29)"},
        Error_Case{{"IMAGE 3", "2D_IMAGE_PASTE 3, 0, 1 +"}, "|2/(29)"},
        Error_Case{{"2D_IMAGE_PASTE 3, 0, 1 +"}, "|1/(29)"}, // the coordinates come before existence
        Error_Case{{"PICTURE 1", "GAMMA 1, 128"}, "|2/(141)"}, Error_Case{{"GAMMA 1, -129"}, "|1/(141)"},
        Error_Case{{"GAMMA 1, 0"}, "|1/(51)"}, Error_Case{{"GAMMA 0, 0"}, "|1/(50)"},
        Error_Case{{"GAMMA 1 +, 0"}, "|1/(46)"}, Error_Case{{"BRIGHTNESS 36, 0"}, "|1/(47)"},
        Error_Case{{"BUTTON 2", "CONTRAST 2, 1"}, "|2/(50)"},
        Error_Case{{"DIM X", "X = -1", "PRINT COLOR_PIXEL_RED(0, X, 0)"}, "|3/(29) Not correct arithmetic expression : Function call with negative value"},
        Error_Case{{"BUTTON 2", "PRINT COLOR_PIXEL_RED(2, 1, 0)"},
                   "|2/(29) Not correct arithmetic expression : Not successful function for this kind of OBJECT"},
        Error_Case{{"BUTTON 2", "PRINT TEXT_WIDTH(\"A\", 2)"},
                   "|2/(29) Not correct arithmetic expression : Not successful function for this kind of OBJECT"},
        Error_Case{{"2D_LINE 0, 0, 1E20, 0"}, "|1/"}),
    Name_From_Program{});

// Shares Error_Case with the suite above, but here Reported may also be an ordinary printed value,
// for kinds of object that do answer.
class Canvas_Functions : public ::testing::TestWithParam<Error_Case> {};

TEST_P(Canvas_Functions, AnswerForTheKindsTheyServe) {
    Program_Runner runner;
    const std::string result = runner.Execute(GetParam().Program);
    EXPECT_EQ(result.substr(0, GetParam().Reported.size()), GetParam().Reported) << result;
}

// The pairs set a kind that answers against one that does not: TEXT_WIDTH gives 0 for an empty
// text on a LIST and error 29 on an EDIT. A pixel far outside FORM0 reads 255, which differs from
// the 240 of its background, so the two answers cannot be confused.
INSTANTIATE_TEST_SUITE_P(
    Cases, Canvas_Functions,
    ::testing::Values(Error_Case{{"PRINT HANDLE_CANVAS(0)"}, "65534\n"},
                      Error_Case{{"PICTURE 1", "PRINT HANDLE_CANVAS(1) - OBJECT_INTERNAL(1)"}, "2\n"},
                      Error_Case{{"BUTTON 1", "PRINT HANDLE_CANVAS(1)"}, "|2/(29)"},
                      Error_Case{{"PRINT HANDLE_CANVAS(1)"}, "|1/(29) Not correct arithmetic expression : OBJECT does not exist"},
                      Error_Case{{"LIST 1", "PRINT TEXT_WIDTH(\"\", 1)"}, "0\n"},
                      Error_Case{{"EDIT 1", "PRINT TEXT_WIDTH(\"A\", 1)"}, "|2/(29)"},
                      Error_Case{{"PRINT COLOR_PIXEL_GREEN(0, 5, 5)"}, "240\n"}, // the button face of FORM0
                      Error_Case{{"PRINT COLOR_PIXEL_GREEN(0, 99999, 5)"}, "255\n"}),
    Name_From_Program{});

TEST(Picture_Processing, GammaTableHasItsKnownValues) {
    // The listed values agree with the rounded square root of 255 x i. For i = 2 the root of 510
    // is 22.58, giving 23; for i = 128 the root of 32640 is 180.67, giving 181. The ends 0 and 255
    // stay where they are.
    const auto& t = Gamma_Table();
    EXPECT_EQ((std::array<int, 7>{t[0], t[1], t[2], t[16], t[64], t[128], t[255]}),
              (std::array<int, 7>{0, 16, 23, 64, 128, 181, 255}));
}

TEST(Picture_Processing, EveryPixelOfEveryRowIsProcessed) {
    // Three RGB888 pixels take 9 bytes, but QImage pads a row to a multiple of four, here 12. Code
    // that walked the image as one unbroken run of pixels would go wrong from the second row on.
    QImage image(3, 2, QImage::Format_RGB888);
    image.fill(QColor(128, 128, 128));
    // The very last pixel differs from the others, so a loop that stops early or misplaces the
    // second row shows up there.
    image.setPixelColor(2, 1, QColor(0, 0, 0));
    Process_Pixels(image, Pixel_Process::Gamma, 50);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(218, 218, 218));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(218, 218, 218));
    EXPECT_EQ(image.pixelColor(2, 1), QColor(0, 0, 0)); // T[0] = 0
    Process_Pixels(image, Pixel_Process::Contrast, -128); // f = -327
    // 218 + (91 x -327) div 256 = 218 - 116 = 102; 0 + (-127 x -327) div 256 = 162.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(102, 102, 102));
    // Black has become lighter than the former 218, now 102: a negative factor reverses the order
    // of the levels around 127.
    EXPECT_EQ(image.pixelColor(2, 1), QColor(162, 162, 162));
}

TEST(Drawing_Surfaces, HatchedRectangleHasRowsOfTheBrushAndRowsLeftAsTheyWere) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute(On_Picture({"2D_FILL_COLOR 0, 128, 0", "2D_FILL_HORIZONTAL", "2D_RECTANGLE 10, 10, 60, 60"})),
              "");
    // The component belongs to the runner's state, so the image is examined while the runner still
    // exists.
    const QImage& image = Component_Of(runner.Run, 1)->Surface.Image();
    int green_rows = 0, white_rows = 0;
    // The rectangle covers 10 to 59, as its right and bottom sides are excluded. Reading 12 to 57
    // keeps the outline out of the counts and leaves 46 rows.
    for (int y = 12; y < 58; ++y) {
        const QRgb first = image.pixel(12, y);
        // A whole row must have one colour, which is what makes the lines horizontal; the first
        // pixel can then stand for its row in the counts below.
        for (int x = 12; x < 58; ++x) ASSERT_EQ(image.pixel(x, y), first) << x << "," << y;
        if (first == qRgb(0, 128, 0)) ++green_rows;
        if (first == qRgb(255, 255, 255)) ++white_rows;
    }
    // The sum proves that no row had a third colour, such as a blend of brush and background.
    EXPECT_EQ(green_rows + white_rows, 46);
    // Together the two limits exclude the extremes: no fill would give 0 green rows, and a solid
    // one 46 green and 0 white. The exact spacing of the lines is left open.
    EXPECT_GE(green_rows, 4);
    EXPECT_GT(white_rows, green_rows);
}

// Each hatch draws lines along its direction: the brush pixels inside the
// rectangle continue one step further that way.
TEST(Drawing_Surfaces, HatchesRunInTheirDirections) {
    // Dx and Dy are one step along the hatch lines. Rows are counted downwards, so the upward
    // diagonal goes to y - 1 as x grows.
    struct Hatch {
        const char* Statement;
        int Dx, Dy;
    };
    for (const Hatch& hatch : {Hatch{"2D_FILL_HORIZONTAL", 1, 0}, Hatch{"2D_FILL_VERTICAL", 0, 1},
                               Hatch{"2D_FILL_DIAGONAL_UP", 1, -1}, Hatch{"2D_FILL_DIAGONAL_DOWN", 1, 1}}) {
        Program_Runner runner;
        // The pen is white like the picture, so the outline cannot be taken for the hatch: a black
        // pixel can only come from the brush.
        ASSERT_EQ(runner.Execute(On_Picture({"2D_PEN_COLOR 255, 255, 255", "2D_FILL_COLOR 0, 0, 0", hatch.Statement,
                                             "2D_RECTANGLE 0, 0, 40, 40"})),
                  "");
        const QImage& image = Component_Of(runner.Run, 1)->Surface.Image();
        int brush_pixels = 0;
        // The margin of 5 keeps the neighbour looked at below, which lies between 4 and 35, well
        // inside the rectangle.
        for (int y = 5; y < 35; ++y)
            for (int x = 5; x < 35; ++x)
                if (image.pixel(x, y) == qRgb(0, 0, 0)) {
                    ++brush_pixels;
                    // A line in another direction has pixels whose neighbour along this step is
                    // not black, so a swapped pair of hatches fails here.
                    EXPECT_EQ(image.pixel(x + hatch.Dx, y + hatch.Dy), qRgb(0, 0, 0)) << hatch.Statement;
                }
        // Without this a hatch that drew nothing would pass, since the check in the loop would not
        // run. More than 60 of the 900 pixels is more than two full horizontal lines of 30.
        EXPECT_GT(brush_pixels, 60) << hatch.Statement;
    }
}

TEST(Drawing_Surfaces, TheTargetChoosesTheSurfaceAndEachKeepsItsOwnPen) {
    Program_Runner runner;
    // The red pen is chosen before any 2D_TARGET_IS, so it goes to FORM0, the target a program
    // starts with, although FORM 1 was created just before. The lines lie at different heights so
    // that the surfaces can be told apart.
    ASSERT_EQ(runner.Execute({"FORM 1", "2D_PEN_COLOR 255, 0, 0", "2D_TARGET_IS 1", "2D_LINE 0, 100, 50, 100",
                              "2D_TARGET_IS 0", "2D_LINE 0, 200, 50, 200"}),
              "");
    const QImage& form = Component_Of(runner.Run, 1)->Surface.Image();
    EXPECT_EQ(form.pixel(20, 100), qRgb(0, 0, 0)); // the form's own pen
    EXPECT_EQ(runner.Run.Windows->Form0_Surface.Image().pixel(20, 200), qRgb(255, 0, 0));
    // The line at height 100 was meant for FORM 1 and must have left no trace on FORM0.
    EXPECT_NE(runner.Run.Windows->Form0_Surface.Image().pixel(20, 100), qRgb(0, 0, 0));
}

TEST(Drawing_Surfaces, AWindowKeepsItsDrawingThroughResizeAndRepaint) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"FORM 1", "2D_TARGET_IS 1", "2D_PEN_COLOR 0, 0, 255", "2D_LINE 5, 5, 60, 5"}), "");
    Object_Component* form = Component_Of(runner.Run, 1);
    // At 30 pixels wide the window no longer reaches column 50, which is read below. A surface cut
    // down to the window's size would lose that part of the line before the window grows again.
    form->Widget->resize(30, 30);
    form->Widget->resize(500, 400);
    // Grabbing the client area makes the widget paint itself, so this checks what the window shows
    // and not just what its surface holds.
    const QImage shown = form->Client->grab().toImage();
    EXPECT_EQ(shown.pixel(50, 5), qRgb(0, 0, 255));
    EXPECT_GE(form->Surface.Image().width(), form->Client->width());
    // Drawing reaches the grown part, and CLS gives the background back.
    ASSERT_EQ(runner.Execute({"FORM 1", "WIDTH 1, 700", "2D_TARGET_IS 1", "2D_LINE 600, 10, 650, 10", "CLS"}), "");
    // The second program creates its own FORM 1, so the component is looked up again; the pointer
    // from the first run must not be used any more.
    form = Component_Of(runner.Run, 1);
    // Column 620 on row 10 lies on the line from 600 to 650, so finding the background there shows
    // that CLS also covers the part gained by widening.
    EXPECT_EQ(form->Surface.Image().pixelColor(620, 10), form->Client->Background());
}

// Counts the paint events a widget receives.
class Paint_Counter : public QObject {
  public:
    int Paints = 0;
    // Returning false passes the event on, so the widget still paints as usual and the filter only
    // counts.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

// PRINT lets events through at every line; the window must not repaint at
// each one, only once a frame.
TEST(Drawing_Surfaces, StatementsThatDrawDoNotRepaintTheWindowEachTime) {
    Program_Runner runner;
    Form_Window& window = Form0_Window(runner.Run);
    // A hidden widget gets no paint events, so without this the count would stay at 0 and the
    // limit below would prove nothing.
    window.show();
    // Serves the Qt events waiting at each pass the host reports, which gives pending repaints
    // their chance during the run, as with a real window.
    runner.Host.On_Event_Pass = [](int) { QCoreApplication::processEvents(); };
    Paint_Counter counter;
    window.Client()->installEventFilter(&counter);
    std::vector<std::string> program{"DIM I%", "FOR I% = 1 TO 400", "2D_LINE 0, I%, 300, I%", "PRINT I%", "NEXT I%"};
    // The first two printed lines are enough to show that the loop ran; the other 398 are not
    // compared.
    ASSERT_EQ(runner.Execute(program).substr(0, 4), "1\n2\n");
    // The loop makes 400 rounds, so one repaint in each would already give about 400. The limit
    // leaves room for slow machines while still failing in that case.
    EXPECT_LT(counter.Paints, 200);
    window.Client()->removeEventFilter(&counter);
}

// No time is measured: work that grew with the coordinates, such as billions of dashes, would show
// as a run that hardly ends. A radius of 2000000000 also means a diameter of 4000000000, more than
// a 32-bit int holds. The pixel at 50, 10 lies inside the rectangle, clear of its bottom side at
// 60, whose pen of 20 reaches up only to about 50.
TEST(Drawing_Surfaces, HugeCoordinatesCostNoMoreThanTheSurface) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute(On_Picture({"2D_PEN_DASH", "2D_LINE -2000000000, 50, 2000000000, 50",
                                         "2D_CIRCLE 50, 50, 2000000000", "2D_PEN_WIDTH 20",
                                         "2D_RECTANGLE -2000000000, -2000000000, 2000000000, 60",
                                         "2D_FILL_OFF", "2D_CIRCLE 0, 0, 1500000000", Pixel(50, 10)})),
              "255 255 255\n");
}

} // namespace
