// Pictures of 3D scenes, taken from the SCENE3D viewer after a program ran.
// These need OpenGL: they run under a virtual X server, once with OpenGL
// widgets and once with pictures rendered off screen.
#include <gtest/gtest.h>


#include "program_runner.h"
#include "scene_picture.h"
#include "windows/scene3d/scene_viewer.h"

using namespace kestrilon;
using namespace kestrilon::test;

namespace {

// Pixels of the middle half of the picture for which the test holds.
template <class Test>
int Count_In_Middle(const QImage& picture, Test test) {
    // A picture of 200 by 200 is scanned from 50 to 149 both ways, 10,000 pixels. A null picture
    // has no size and gives 0, so a test that expects 0 must first check that there is a picture.
    int count = 0;
    for (int y = picture.height() / 4; y < picture.height() * 3 / 4; ++y)
        for (int x = picture.width() / 4; x < picture.width() * 3 / 4; ++x)
            if (test(picture.pixelColor(x, y))) ++count;
    return count;
}

// The limits leave room for shading and smoothed edges. White fails although its red is 255,
// because green and blue must stay below 90 as well.
bool Reddish(const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
bool White(const QColor& c) { return c.red() > 240 && c.green() > 240 && c.blue() > 240; }

class Scene_Pictures : public testing::Test {
  protected:
    // A skip raised in SetUp keeps the test body from running, so a machine without OpenGL reports
    // skipped tests and not failed ones.
    void SetUp() override {
        Ensure_Test_Application();
        if (Scene_Viewer_Mode() == Viewer_Mode::No_Picture) GTEST_SKIP() << "no OpenGL here";
    }
};

} // namespace

TEST_F(Scene_Pictures, AnEmittingCubeShowsItsColourAtTheCentre) {
    Program_Runner runner;
    // The light behind the cube: its face shows the emission alone.
    const QImage picture = Picture_Of_Scene(
        runner, {"SCENE3D 1", "3D_CUBE 1, 1", "3D_COLOR 1, 255, 0, 0", "LIGHT_POSITION 0, 0, -10", "END"});
    ASSERT_FALSE(picture.isNull());
    // Other tests use fixed points such as (196, 196) and (130, 130), which mean a corner and a
    // spot off the centre only at this size.
    EXPECT_EQ(picture.size(), QSize(200, 200));
    EXPECT_TRUE(Reddish(Centre(picture))) << Centre(picture).name().toStdString();
    EXPECT_TRUE(White(picture.pixelColor(3, 3))) << "background";
}

TEST_F(Scene_Pictures, AHiddenObjectDisappears) {
    Program_Runner runner;
    const QImage picture = Picture_Of_Scene(
        runner, {"SCENE3D 1", "3D_CUBE 1, 1", "3D_COLOR 1, 255, 0, 0", "3D_HIDE 1", "END"});
    ASSERT_FALSE(picture.isNull());
    // The program asks for the same red cube as the first test, so without 3D_HIDE the middle
    // would hold many pixels that are not white.
    EXPECT_EQ(Count_In_Middle(picture, [](const QColor& c) { return !White(c); }), 0);
}

TEST_F(Scene_Pictures, AChainedCubeIsDrawnWhereItsFatherCarriesIt) {
    Program_Runner runner;
    // Alone the cube would stand to the right; its father, to the left, brings it to the centre.
    const QImage picture = Picture_Of_Scene(
        runner, {"SCENE3D 1", "3D_SPHERE 1, 0.1", "3D_POSITION 1, -1.5, 0, 0", "3D_CUBE 2, 1", "3D_COLOR 2, 255, 0, 0",
                 "3D_POSITION 2, 1.5, 0, 0", "3D_CHAIN 2, 1", "LIGHT_POSITION 0, 0, -10", "END"});
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(Reddish(Centre(picture))) << Centre(picture).name().toStdString();
}

TEST_F(Scene_Pictures, FogTurnsAFarObjectTowardTheFogColour) {
    const std::vector<std::string> scene{"SCENE3D 1", "3D_CUBE 1, 4", "3D_COLOR 1, 255, 255, 255",
                                         "3D_Z_POSITION 1, -20", "LIGHT_POSITION 0, 0, -40"};
    // Each program gets its own runner, so the fog and objects of one cannot reach the picture of
    // the other.
    Program_Runner clear, foggy;
    const QImage without_fog = Picture_Of_Scene(clear, scene);
    std::vector<std::string> with_fog = scene;
    with_fog.insert(with_fog.end(), {"FOG_ON", "FOG_COLOR 0, 0, 128", "FOG_DISTANCE_MAX 30", "END"});
    const QImage fogged = Picture_Of_Scene(foggy, with_fog);
    ASSERT_FALSE(without_fog.isNull());
    ASSERT_FALSE(fogged.isNull());
    EXPECT_GT(Centre(without_fog).red(), 200);
    const QColor far = Centre(fogged);
    // With a fog share f, a white surface blends to red 255 * (1 - f), so a value below 90 needs
    // about 65 percent fog or more. Blue moves only from 255 down to 128, which is why it must
    // stay above 100; a merely dark object would fail there.
    EXPECT_LT(far.red(), 90) << far.name().toStdString();
    EXPECT_GT(far.blue(), 100) << far.name().toStdString();
}

TEST_F(Scene_Pictures, TextAndTeapotDrawWhereTheyStand) {
    struct Case {
        std::vector<std::string> program;
        const char* name;
    } cases[] = {
        {{"SCENE3D 1", "3D_TEXT 1, \"HI\"", "3D_SCALE 1, 2, 2, 1", "3D_COLOR 1, 255, 0, 0", "LIGHT_POSITION 0, 0, -10",
          "END"},
         "text"},
        {{"SCENE3D 1", "3D_TEAPOT 1", "3D_COLOR 1, 255, 0, 0", "LIGHT_POSITION 0, 0, -10", "END"}, "teapot"},
        {{"SCENE3D 1", "3D_DODECAHEDRON 1", "3D_COLOR 1, 255, 0, 0", "LIGHT_POSITION 0, 0, -10", "END"},
         "dodecahedron"},
    };
    for (const Case& c : cases) {
        Program_Runner runner;
        const QImage picture = Picture_Of_Scene(runner, c.program);
        ASSERT_FALSE(picture.isNull()) << c.name;
        // 500 is a twentieth of the 10,000 pixels counted, low enough for the thin strokes of the
        // letters. The white corners then show that the shape does not simply fill the view.
        EXPECT_GT(Count_In_Middle(picture, Reddish), 500) << c.name;
        EXPECT_TRUE(White(picture.pixelColor(3, 3))) << c.name;
        EXPECT_TRUE(White(picture.pixelColor(196, 196))) << c.name;
    }
    // A line drawn through the centre, and nothing of it far from its path.
    Program_Runner runner;
    const QImage lines = Picture_Of_Scene(
        runner, {"SCENE3D 1", "3D_LINE 1, -1, -1, 0", "3D_LINE 1, 1, 1, 0", "3D_LINE_WIDTH 1, 5", "END"});
    EXPECT_LT(Centre(lines).red(), 80);
    // Picture rows count downward while the scene's y goes up, so the line runs from lower left to
    // upper right. (130, 130) lies to the lower right of the centre, off the line; a picture
    // turned upside down would put the line there.
    EXPECT_TRUE(White(lines.pixelColor(130, 130)));
}

TEST_F(Scene_Pictures, PrintedTextStandsInFrontOfTheView) {
    Program_Runner runner;
    const QImage picture = Picture_Of_Scene(
        runner, {"SCENE3D 1", "PRINT_TARGET_IS 1", "PRINT_LOCATE 10, 10", "PRINT \"WWWW\"", "END"});
    ASSERT_FALSE(picture.isNull());
    int dark = 0;
    // The window of 52 by 22 pixels starts just before the print position 10, 10. Asking for more
    // than 10 dark pixels out of 1144 keeps the test free of the exact font.
    for (int y = 8; y < 30; ++y)
        for (int x = 8; x < 60; ++x)
            if (picture.pixelColor(x, y).lightness() < 100) ++dark;
    EXPECT_GT(dark, 10);
}
