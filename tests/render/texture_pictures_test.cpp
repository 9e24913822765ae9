// Pictures of textured objects, sky boxes and loaded models, taken from the
// SCENE3D viewer after a program ran (under a virtual X server, as the
// other scene pictures).
#include <gtest/gtest.h>

#include <QBuffer>
#include <fstream>

#include "md2_writer.h"
#include "program_runner.h"
#include "scene_picture.h"
#include "windows/scene3d/scene_viewer.h"
#include "temporary_file.h"

using namespace kestrilon;
using namespace kestrilon::test;

namespace {

// Limits in place of exact colours let the small errors of JPG storage and of drawing pass.
bool Greenish(const QColor& c) { return c.green() > 150 && c.red() < 90 && c.blue() < 90; }
bool Blueish(const QColor& c) { return c.blue() > 150 && c.red() < 90 && c.green() < 90; }
bool White(const QColor& c) { return c.red() > 240 && c.green() > 240 && c.blue() > 240; }

// Quotes inside the text are not doubled, so this suits only paths that contain none.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A picture of one colour written as a file of the given format.
std::string Picture_File(const Temporary_Directory& folder, const std::string& name, QColor colour, const char* format) {
    // The format is passed on its own and does not come from the file name, so the two must be
    // kept in step by the caller. The quality of 100 matters for JPG, where it keeps the single
    // colour close to the one asked for.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(colour);
    const std::string path = folder.Path + "/" + name;
    picture.save(QString::fromStdString(path), format, 100);
    return path;
}

// GoogleTest ties a suite name to one fixture class. This class is local to the file, so it needs
// a name other than Scene_Pictures for both files to be linked into one test program.
class Scene_Pictures_Textures : public testing::Test {
  protected:
    void SetUp() override {
        Ensure_Test_Application();
        if (Scene_Viewer_Mode() == Viewer_Mode::No_Picture) GTEST_SKIP() << "no OpenGL here";
    }
};

} // namespace

TEST_F(Scene_Pictures_Textures, ATexturedCubeShowsItsPicture) {
    Temporary_Directory folder;
    const std::string green = Picture_File(folder, "green.bmp", Qt::green, "BMP");
    Program_Runner runner;
    const QImage picture = Picture_Of_Scene(runner, {"SCENE3D 1", "3D_CUBE 1, 2", "3D_LOAD_TEXTURE 1, " + Quoted(green), "END"});
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(Greenish(Centre(picture))) << Centre(picture).name().toStdString();
    EXPECT_TRUE(White(picture.pixelColor(3, 3))) << "background";
}

TEST_F(Scene_Pictures_Textures, APlaneRepeatsItsTextureOnEachTile) {
    // A picture half blue (left), half green: with two tiles across, the
    // plane shows blue, green, blue, green from left to right.
    Temporary_Directory folder;
    QImage halves(16, 16, QImage::Format_RGB32);
    halves.fill(Qt::green);
    // Columns 0 to 7 become blue and 8 to 15 stay green. BMP stores them without loss, so the edge
    // between the halves stays sharp in the file.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) halves.setPixelColor(x, y, Qt::blue);
    const std::string path = folder.Path + "/halves.bmp";
    halves.save(QString::fromStdString(path), "BMP");
    Program_Runner runner;
    const QImage picture = Picture_Of_Scene(
        runner, {"SCENE3D 1", "3D_PLANE 1", "3D_SCALE 1, 0.2, 0.2, 1", "3D_LOAD_TEXTURE 1, " + Quoted(path), "END"});
    ASSERT_FALSE(picture.isNull());
    const int y = picture.height() / 2;
    std::string colours;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        const char kind = Blueish(c) ? 'B' : Greenish(c) ? 'G' : '.';
        // A colour is added only when it differs from the last one kept, and pixels of neither
        // colour are passed over. A row read as ..BBB.GGBBGG.. thus becomes BGBG, whatever the
        // width of the bands.
        if (kind != '.' && (colours.empty() || colours.back() != kind)) colours += kind;
    }
    // The string checks number and direction at once: a single tile would give BG, a mirrored
    // second tile BGB, and a texture flipped sideways GBGB.
    EXPECT_EQ(colours, "BGBG");
}

TEST_F(Scene_Pictures_Textures, ASkyBoxShowsTheFaceAhead) {
    Temporary_Directory folder;
    const std::string blue = Picture_File(folder, "blue.jpg", Qt::blue, "JPG");
    const std::string green = Picture_File(folder, "green.bmp", Qt::green, "BMP");
    Program_Runner ahead, turned;
    // The shared lines stop before END, so that each copy can add its own camera commands first.
    // One face comes from a JPG and the other from a BMP, which covers both formats.
    const std::vector<std::string> sky{"SCENE3D 1", "3D_SKYBOX 1", "3D_LOAD_TEXTURE_FRONT 1, " + Quoted(blue),
                                       "3D_LOAD_TEXTURE_LEFT 1, " + Quoted(green)};
    std::vector<std::string> looking_ahead = sky, looking_left = sky;
    looking_ahead.push_back("END");
    // Turned toward -x, the camera sees the left face; from farther away the box is as near.
    looking_left.insert(looking_left.end(), {"CAM_POSITION 40, 0, 0", "POINT_POSITION 0, 0, 0", "END"});
    const QImage front = Picture_Of_Scene(ahead, looking_ahead);
    const QImage left = Picture_Of_Scene(turned, looking_left);
    ASSERT_FALSE(front.isNull());
    ASSERT_FALSE(left.isNull());
    // Two near-corner points are tested besides the centre, because the front face has to fill the
    // whole view with no white background left at the edges.
    for (const QPoint& p : {QPoint(100, 100), QPoint(3, 3), QPoint(196, 196)})
        EXPECT_TRUE(Blueish(front.pixelColor(p))) << front.pixelColor(p).name().toStdString();
    EXPECT_TRUE(Greenish(Centre(left))) << Centre(left).name().toStdString();
}

TEST_F(Scene_Pictures_Textures, LoadedModelsAreDrawn) {
    Temporary_Directory folder;
    test::Md2_Model model;
    // A square of two triangles across the view, in two frames.
    model.Frames = {{"stand1", {{0, -20, -20}, {0, 20, -20}, {0, 20, 20}, {0, -20, 20}}},
                    {"stand2", {{0, -20, -20}, {0, 20, -20}, {0, 20, 20}, {0, -20, 20}}}};
    // Corners and texture coordinates are listed in the same order, so each triangle below can use
    // the same three indices for both. The triangles 0 1 2 and 0 2 3 share the diagonal from 0 to
    // 2.
    model.Tex_Coords = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    model.Triangles = {{0, 1, 2, 0, 1, 2}, {0, 2, 3, 0, 2, 3}};
    const std::string md2 = folder.Path + "/square.md2";
    // The unnamed stream is closed at the end of the statement, so the whole model is on disk
    // before a program loads it.
    std::ofstream(md2, std::ios::binary) << test::Md2_Bytes(model);
    const std::string obj = folder.Path + "/square.obj";
    // The face is one polygon of four corners, counted from 1, and has no texture coordinates. The
    // texture has a single colour, so the square must come out green wherever the texture is
    // sampled.
    std::ofstream(obj) << "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nf 1 2 3 4\n";
    const std::string green = Picture_File(folder, "green.bmp", Qt::green, "BMP");
    // The actor's corners at 20 units shrink by 0.03 to 0.6, which keeps the square clear of the
    // picture's corners. Its two frames are equal, so the moment at which the animation is grabbed
    // does not matter.
    for (const std::vector<std::string>& program :
         {std::vector<std::string>{"SCENE3D 1", "3D_ACTOR 1", "3D_LOAD_OBJECT 1, " + Quoted(md2), "3D_SCALE 1, 0.03, 0.03, 0.03",
                                   "3D_LOAD_TEXTURE 1, " + Quoted(green), "3D_ANIMATION_LOOP 1, 0", "END"},
          std::vector<std::string>{"SCENE3D 1", "3D_MESH 1", "3D_LOAD_OBJECT 1, " + Quoted(obj),
                                   "3D_LOAD_TEXTURE 1, " + Quoted(green), "END"}}) {
        Program_Runner runner;
        const QImage picture = Picture_Of_Scene(runner, program);
        ASSERT_FALSE(picture.isNull());
        // program[2] is the 3D_LOAD_OBJECT line, so a failure message names the model concerned.
        EXPECT_TRUE(Greenish(Centre(picture))) << program[2] << " " << Centre(picture).name().toStdString();
        EXPECT_TRUE(White(picture.pixelColor(3, 3))) << program[2];
    }
}
