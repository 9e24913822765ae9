// Texts wait on a drawing surface until the image is read or drawn on: the
// pixels must be exactly those of drawing each text at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_application.h"
#include "windows/drawing/drawing_surface.h"
#include "windows/drawing/surface_drawing.h"

using namespace kestrilon;

namespace {

using Surface_Step = std::function<void(Drawing_Surface&)>;

Surface_Step Text(int x, int y, std::string text) {
    return [=](Drawing_Surface& s) { s.Draw_Text(x, y, text); };
}

struct Deferred_Case {
    const char* Name;
    std::vector<Surface_Step> Steps;
};

// Runs the steps on a fresh surface; "at_once" reads the image after each
// step, which draws every waiting text there and then.
QImage After(const Deferred_Case& test, bool at_once) {
    Drawing_Surface surface;
    Reset_Form0_Surface(surface, 120, 80);
    for (const Surface_Step& step : test.Steps) {
        step(surface);
        if (at_once) (void)surface.Image();
    }
    return surface.Image();
}

class Deferred_Texts : public ::testing::TestWithParam<Deferred_Case> {};

TEST_P(Deferred_Texts, GiveThePixelsOfTextsDrawnAtOnce) {
    Ensure_Test_Application();
    const QImage later = After(GetParam(), false);
    const QImage at_once = After(GetParam(), true);
    ASSERT_EQ(later.size(), at_once.size());
    EXPECT_TRUE(later == at_once);
}

std::vector<Surface_Step> Many_Lines() {
    std::vector<Surface_Step> steps;
    for (int i = 0; i < 150; ++i) steps.push_back(Text(i % 7, i % 60, "line " + std::to_string(i)));
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Deferred_Texts,
    ::testing::Values(
        Deferred_Case{"one_text", {Text(3, 4, "Hello")}},
        // The style each text had when it was printed, not the last one.
        Deferred_Case{"style_changes",
                      {Text(0, 0, "black on grey"),
                       [](Drawing_Surface& s) {
                           s.Font_Colour = Qt::red;
                           s.Brush = QBrush(Qt::yellow, Qt::SolidPattern);
                           s.Font.setPointSize(16);
                       },
                       Text(0, 20, "red on yellow"),
                       [](Drawing_Surface& s) { s.Brush = QBrush(Qt::NoBrush); },
                       Text(10, 5, "over, unfilled")}},
        // Drawing over a text covers it; a text over a drawing covers that.
        Deferred_Case{"drawing_between",
                      {Text(0, 0, "under the box"),
                       [](Drawing_Surface& s) { Draw_Rectangle(s, {5, 2}, {40, 30}); },
                       Text(20, 10, "over the box")}},
        Deferred_Case{"cleared", {Text(0, 0, "gone"), [](Drawing_Surface& s) { s.Clear(); }, Text(0, 30, "kept")}},
        Deferred_Case{"resized",
                      {Text(100, 70, "cut at the edge"), [](Drawing_Surface& s) { s.Set_Size(60, 40); },
                       [](Drawing_Surface& s) { s.Ensure_Size(200, 100); }, Text(100, 70, "seen now")}},
        Deferred_Case{"pixel_read", {Text(0, 0, "read"), [](Drawing_Surface& s) {
                                         Draw_Point(s, {1, 1});
                                         (void)Pixel_Colour(s, {2, 2});
                                     }}},
        Deferred_Case{"more_than_wait", Many_Lines()}),
    [](const ::testing::TestParamInfo<Deferred_Case>& param) { return std::string(param.param.Name); });

TEST(Deferred_Texts, AConstReaderSeesTheTexts) {
    Ensure_Test_Application();
    Drawing_Surface surface;
    Reset_Form0_Surface(surface, 60, 30);
    surface.Font_Colour = Qt::red;
    surface.Draw_Text(0, 0, "XXXX");
    const Drawing_Surface& reader = surface;
    bool red = false;
    for (int y = 0; y < reader.Image().height(); ++y)
        for (int x = 0; x < reader.Image().width(); ++x) {
            const QColor pixel(reader.Image().pixel(x, y));
            red = red || (pixel.red() > 200 && pixel.green() < 80);
        }
    EXPECT_TRUE(red);
}

} // namespace
