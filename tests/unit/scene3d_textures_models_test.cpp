// Textures, sky boxes, models and actor animations without a picture: the
// statements' checks in their order, where pictures come from, the sky
// box's library, our MD2 reader (its frames, its animations, its refusal
// of damaged files), Assimp's formats, and how an actor plays its frames.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cstdlib>
#include <fstream>

#include "windows/objects/window_state.h"
#include "md2_writer.h"
#include "core/system/executable_resources.h"
#include "core/system/stand_alone_layout.h"
#include "program_runner.h"
#include "windows/scene3d/md2_reader.h"
#include "windows/scene3d/model_pose.h"
#include "windows/scene3d/scene3d_registry.h"
#include "temporary_file.h"

using namespace kestrilon;
using namespace kestrilon::test;

namespace {

// Tests textures, sky boxes, models and actor animations by running small programs, each a list of
// source lines, and comparing the text they print or the fault they end with. After a run, most
// tests look up the scene node behind an object number and check the picture, mesh or animation
// state it was left with. The MD2 reader and the pose arithmetic are also called directly, on
// bytes and times built in the test. Pictures and models are written to a temporary folder first,
// because the programs load them by path. The source of packed resources is set apart from the
// runners, so the test that changes it sets it back.
const Scene_Node& Node_Of(Program_Runner& runner, int n) {
    const auto found = runner.Run.Windows->Scene3D.Objects_3D.find(n);
    // An object number may be missing, or be there without a node; both throw, so the test fails
    // with a message where the next line would dereference nothing.
    if (found == runner.Run.Windows->Scene3D.Objects_3D.end() || !found->second.Node) throw std::runtime_error("no 3D object");
    return *found->second.Node;
}

// The text is not escaped, so it must not hold a quote itself.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The stream is a temporary, so the file is flushed and closed at the end of this statement and a
// program run next sees all of it. Binary mode keeps bytes that look like line ends as they are.
void Write_File(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A picture of one colour, encoded as format ("BMP" or "JPG").
std::string Picture_Bytes(QColor colour, const char* format) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG loses some colour even at quality 100, which is why the tests compare colours through
    // Near and not for equality.
    picture.save(&buffer, format, 100);
    return bytes.toStdString();
}

// The sample lies inside the 8 x 8 pictures, so a smaller picture would not do here. A null
// picture gives an invalid colour, whose channels are zero and so are not near red, green or blue.
QColor Colour_Of(const QImage& picture) { return picture.isNull() ? QColor() : picture.pixelColor(4, 4); }
// Each channel may differ by up to 11, enough for JPEG's losses; alpha is not compared.
bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12;
}

// A scene with a cube 1, a line 4, a sky box 5, an actor 6, a mesh 8 and a
// BUTTON 7: the statement under test is line 8.
std::vector<std::string> With_Objects(const std::string& statement) {
    return {"SCENE3D 1", "3D_CUBE 1, 1", "3D_LINE 4, 0, 0, 0", "3D_SKYBOX 5", "3D_ACTOR 6", "BUTTON 7",
            "3D_MESH 8", statement, "PRINT \"done\""};
}

std::string Model_Path(const Temporary_Directory& folder, const std::string& name) { return folder.Path + "/" + name; }

// A 3D Studio file of one object: a square of two triangles.
std::string Square_3ds() {
    // A chunk's length counts its own six bytes of id and length, so the vertices below, 2 + 4 *
    // 12 = 50 bytes, are written with length 56. Bodies must be complete before they are wrapped,
    // as an outer length includes the inner chunks.
    const auto chunk = [](std::uint16_t id, const std::string& body) {
        std::string out;
        Put_Short(out, id);
        Put_Int(out, static_cast<std::int32_t>(body.size() + 6));
        return out + body;
    };
    std::string vertices, faces;
    Put_Short(vertices, 4);
    for (float v : {-1.0f, -1.0f, 0.0f, 1.0f, -1.0f, 0.0f, 1.0f, 1.0f, 0.0f, -1.0f, 1.0f, 0.0f}) Put_Float(vertices, v);
    Put_Short(faces, 2);
    // Each triangle is three vertex indexes and a word of flags: 0, 1, 2 and 0, 2, 3 share the
    // square's diagonal.
    for (std::uint16_t v : {0, 1, 2, 0, 0, 2, 3, 0}) Put_Short(faces, v);
    const std::string mesh = chunk(0x4100, chunk(0x4110, vertices) + chunk(0x4120, faces));
    // The length 7 keeps the null byte after "square", which ends the object's name; without it
    // the mesh chunk would be read as part of the name.
    return chunk(0x4D4D, chunk(0x3D3D, chunk(0x4000, std::string("square", 7) + mesh)));
}

} // namespace

// A program with two mistakes shows which check comes first. For 3D_ANIMATION_LOOP the order is
// range, sign, existence, kind: 26 with -1 gives 76, 3 with -1 gives 79, 3 with 0 gives 92, and
// the cube with 0 gives 98. The sign is tested before rounding, since -0.2 is refused although it
// is nearest to 0.
TEST(Scene3D_Textures_Models, StatementErrorsComeInTheirOrder) {
    struct Case {
        std::vector<std::string> program;
        // A fault is written as a bar, the program's line, a slash, then the number in brackets
        // and the message. Anything printed earlier stands before the bar.
        const char* expected;
    } cases[] = {
        {{"3D_LOAD_TEXTURE 1 +, \"a.bmp\""}, "|1/(53) Not correct expression in 3D OBJECT number : "},
        {{"3D_LOAD_TEXTURE 26, \"a.bmp\""}, "|1/(76) 3D OBJECT number out of range"},
        {{"3D_LOAD_TEXTURE 1, \"a.png\""}, "|1/(92) 3D OBJECT does not exist (not created)"},
        {{"3D_ANIMATION_LOOP 3, -1"}, "|1/(79) Zero or negative value"},
        {{"3D_ANIMATION_LOOP 3, 0"}, "|1/(92) 3D OBJECT does not exist (not created)"},
        {{"3D_ANIMATION_LOOP 26, -1"}, "|1/(76) 3D OBJECT number out of range"},
        // The picture's name, then its ending, then the kind.
        {With_Objects("3D_LOAD_TEXTURE 1, 1 +"), "|8/(52) Not correct string expression : "},
        {With_Objects("3D_LOAD_TEXTURE 1, \"wood.png\""), "|8/(128) Not correct file format : "},
        {With_Objects("3D_LOAD_TEXTURE 4, \"wood.png\""), "|8/(128) Not correct file format : "},
        {With_Objects("3D_LOAD_TEXTURE 4, \"wood.bmp\""), "|8/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Objects("3D_LOAD_TEXTURE 5, \"absent.bmp\""), "done\n"},
        {With_Objects("3D_LOAD_TEXTURE_TOP 1, \"sky.gif\""), "|8/(128) Not correct file format : "},
        {With_Objects("3D_LOAD_TEXTURE_TOP 1, \"sky.bmp\""), "|8/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Objects("3D_LOAD_TEXTURE_BACK 0.4, \"sky.bmp\""), "|8/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Objects("3D_LOAD_TEXTURE_FRONT 9, \"sky.bmp\""), "|8/(92) 3D OBJECT does not exist (not created)"},
        // The IMAGE's number is checked after the 3D number, its kind last.
        {With_Objects("3D_IMAGE_TEXTURE 9, 3"), "|8/(92) 3D OBJECT does not exist (not created)"},
        {With_Objects("3D_IMAGE_TEXTURE 1, 1 +"), "|8/(46) Not correct expression in OBJECT number : "},
        {With_Objects("3D_IMAGE_TEXTURE 1, -1"), "|8/(47) OBJECT number out of range"},
        {With_Objects("3D_IMAGE_TEXTURE 1, 3"), "|8/(51) OBJECT does not exist (Not Created)"},
        {With_Objects("3D_IMAGE_TEXTURE 4, 7"), "|8/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Objects("3D_IMAGE_TEXTURE 5, 7"), "done\n"},
        {With_Objects("3D_IMAGE_TEXTURE 1, 7"), "|8/(50) Not successful command for this kind of OBJECT"},
        // The file name is evaluated before the kind is looked at.
        {With_Objects("3D_LOAD_OBJECT 1, 1 +"), "|8/(52) Not correct string expression : "},
        {With_Objects("3D_LOAD_OBJECT 1, \"model.3ds\""), "|8/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Objects("3D_LOAD_OBJECT 5, \"model.md2\""), "|8/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Objects("3D_ANIMATION_LOOP 6, -1"), "|8/(79) Zero or negative value"},
        {With_Objects("3D_ANIMATION_PLAY 6, -0.2"), "|8/(79) Zero or negative value"},
        {With_Objects("3D_ANIMATION_PLAY 6, 1 +"), "|8/(29) Not correct arithmetic expression : "},
        {With_Objects("3D_ANIMATION_LOOP 1, -1"), "|8/(79) Zero or negative value"},
        {With_Objects("3D_ANIMATION_LOOP 1, 0"), "|8/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Objects("3D_ANIMATION_STOP 1"), "|8/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Objects("3D_ANIMATION_STOP 9"), "|8/(92) 3D OBJECT does not exist (not created)"},
        // An actor with no model yet plays nothing and has nothing to count.
        {With_Objects("3D_ANIMATION_LOOP 6, 3"), "done\n"},
        {With_Objects("PRINT O3D_FRAME_COUNT(6); O3D_ANIMATION_COUNT(6)"), "00\ndone\n"},
        {With_Objects("PRINT O3D_FRAME_COUNT(1)"),
         "|8/(29) Not correct arithmetic expression : Not successful function for this kind of OBJECT"},
        {With_Objects("PRINT O3D_ANIMATION_FRAME_START(6, 0)"), "|8/(29) Not correct arithmetic expression : Error in function"},
        {With_Objects("PRINT O3D_ANIMATION_COUNT(26)"),
         "|8/(29) Not correct arithmetic expression : 3D OBJECT number out of range"},
    };
    for (const Case& c : cases) {
        // A new runner for each case keeps the objects of one program out of the next.
        Program_Runner runner;
        // The label is the statement under test: index 7 in the programs of With_Objects, index 0
        // in those of one line. A program of three to seven lines would make this read past the
        // vector's end.
        EXPECT_EQ(runner.Execute(c.program), c.expected) << c.program[c.program.size() > 2 ? 7 : 0];
    }
}

TEST(Scene3D_Textures_Models, PicturesComeFromResourcesThenFiles) {
    Temporary_Directory folder;
    // The mixed case of "green.Jpg" checks that the ending is recognised whatever its capitals.
    const std::string red = folder.Path + "/red.bmp", green = folder.Path + "/green.Jpg", fake = folder.Path + "/fake.bmp";
    Write_File(red, Picture_Bytes(Qt::red, "BMP"));
    Write_File(green, Picture_Bytes(Qt::green, "JPG"));
    Write_File(fake, Picture_Bytes(Qt::green, "JPG")); // a JPEG picture under a bitmap's name
    Program_Runner runner;
    // An empty result means that nothing was printed and no fault was raised.
    EXPECT_EQ(runner.Execute({"SCENE3D 1", "3D_CUBE 1, 1", "3D_PLANE 2", "3D_LOAD_TEXTURE 1, " + Quoted(red),
                              "3D_LOAD_TEXTURE 2, " + Quoted(green), "END"}),
              "");
    EXPECT_TRUE(Near(Colour_Of(Node_Of(runner, 1).Material.Texture_Picture), Qt::red));
    EXPECT_TRUE(Near(Colour_Of(Node_Of(runner, 2).Material.Texture_Picture), Qt::green));

    // The resource of the upper-cased name wins over the file; one that does
    // not decode leaves the file to be read.
    Temporary_File executable("\x7F" "ELF fake interpreter\n" +
                              Encode_Resource_Block({{Resource_Name_Upper(red), "BITMAP", Picture_Bytes(Qt::blue, "BMP")},
                                                     {Resource_Name_Upper(green), "JPEG", "not a picture"}}));
    // From here on pictures are looked for in the block appended to this made-up executable.
    Use_Own_Resources_From(executable.Path);
    Program_Runner packed;
    EXPECT_EQ(packed.Execute({"SCENE3D 1", "3D_CUBE 1, 1", "3D_PLANE 2", "3D_LOAD_TEXTURE 1, " + Quoted(red),
                              "3D_LOAD_TEXTURE 2, " + Quoted(green), "END"}),
              "");
    // The setting outlives the runner, so it is pointed at a path that does not exist before the
    // next runners and tests, which expect their pictures from files.
    Use_Own_Resources_From("/nonexistent/kestrilon");
    // The file on disk is still red, so blue can only have come from the resource.
    EXPECT_TRUE(Near(Colour_Of(Node_Of(packed, 1).Material.Texture_Picture), Qt::blue));
    EXPECT_TRUE(Near(Colour_Of(Node_Of(packed, 2).Material.Texture_Picture), Qt::green));

    // Found nowhere, or not decoded: a fault that names the picture.
    for (const std::string& name : {folder.Path + "/absent.bmp", fake}) {
        // The fake picture shows that the ending chooses the decoder: its data is a valid JPEG,
        // yet under a .bmp name it must fail just as the absent file does.
        Program_Runner failing;
        const std::string result = failing.Execute({"SCENE3D 1", "3D_CUBE 1, 1", "3D_LOAD_TEXTURE 1, " + Quoted(name)});
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(result.rfind("|3/Cannot load the texture: ", 0), 0u) << result;
        EXPECT_NE(result.find(name), std::string::npos) << result;
    }
}

TEST(Scene3D_Textures_Models, SkyBoxFacesKeepTheMaterialOfTheirName) {
    Temporary_Directory folder;
    const std::string red = folder.Path + "/red.bmp", green = folder.Path + "/green.jpg";
    Write_File(red, Picture_Bytes(Qt::red, "BMP"));
    Write_File(green, Picture_Bytes(Qt::green, "JPG"));
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"SCENE3D 1", "3D_SKYBOX 2", "3D_LOAD_TEXTURE_TOP 2, " + Quoted(red),
                              "3D_LOAD_TEXTURE_TOP 2, " + Quoted(green), "3D_LOAD_TEXTURE_FRONT 2, " + Quoted(green),
                              "3D_LOAD_TEXTURE_TOP 2, " + Quoted(green), "END"}),
              "");
    // Each load adds a material instead of replacing one. The second and third pictures for the
    // top are named Top1 and Top2, because Top is already taken.
    const Material_Library& library = *Node_Of(runner, 2).Sky_Box_Materials;
    std::string names;
    for (const Library_Material& material : library.Materials) names += material.Name + " ";
    EXPECT_EQ(names, "Top Top1 Front Top2 ");
    // A face is drawn with the material that bears exactly its name, so the top stays red although
    // green was loaded for it twice afterwards.
    EXPECT_TRUE(Near(Colour_Of(library.Face_Picture(Sky_Face::Top)), Qt::red));
    EXPECT_TRUE(Near(Colour_Of(library.Face_Picture(Sky_Face::Front)), Qt::green));
    // No picture was loaded for the back, and asking for it gives a null picture, not a failure.
    EXPECT_TRUE(library.Face_Picture(Sky_Face::Back).isNull());
}

TEST(Scene3D_Textures_Models, AnImageTextureIsACopyOfTheImage) {
    Temporary_Directory folder;
    const std::string red = folder.Path + "/red.bmp";
    Write_File(red, Picture_Bytes(Qt::red, "BMP"));
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"SCENE3D 1", "3D_SPHERE 1, 1", "IMAGE 2", "FILE_LOAD 2, " + Quoted(red),
                              "3D_IMAGE_TEXTURE 1, 2", "END"}),
              "");
    // This is a reference into the node, not a copy, so the last check sees what the node holds
    // after the image has been repainted.
    const QImage& texture = Node_Of(runner, 1).Material.Texture_Picture;
    EXPECT_EQ(texture.size(), QSize(8, 8));
    EXPECT_TRUE(Near(Colour_Of(texture), Qt::red));
    // Painting the IMAGE's own bitmap would turn the texture blue if the node still looked at that
    // bitmap.
    Component_Of(runner.Run, 2)->Bitmap.fill(Qt::blue);
    EXPECT_TRUE(Near(Colour_Of(texture), Qt::red));
}

TEST(Scene3D_Textures_Models, Md2FramesFormAnimationsByTheirNames) {
    // Digits are dropped from the end of a name only, so "a1b2" gives "a1b" and "12" gives an
    // empty name. Only neighbouring frames of equal name join, capitals counted: "stand03" after
    // "jump" starts a second "stand". The names of 16 characters fill their field in the file,
    // leaving no room for a closing null.
    struct Case {
        std::vector<std::string> frames;
        const char* animations; // name start-end, for each
    } cases[] = {
        {{"run1", "run2", "run3", "run4", "run5", "run6"}, "run 0-5 "},
        {{"stand01", "stand02", "run1", "run2", "run3", "jump", "stand03"}, "stand 0-1 run 2-4 jump 5-5 stand 6-6 "},
        {{"pose"}, "pose 0-0 "},
        {{"12", "13", "a1b2"}, " 0-1 a1b 2-2 "},
        {{"Run1", "run2"}, "Run 0-0 run 1-1 "},
        {{"a_name_of_16_ch1", "a_name_of_16_ch2"}, "a_name_of_16_ch 0-1 "},
    };
    for (const Case& c : cases) {
        Model_Mesh model;
        std::string error;
        // The checks below index the model's frames and corners, so a refused file must end the
        // test here.
        ASSERT_TRUE(Read_Md2(Md2_Bytes(Triangle_Model(c.frames)), model, error)) << error;
        std::string animations;
        for (const Model_Animation& a : model.Animations)
            animations += a.Name + " " + std::to_string(a.Start_Frame) + "-" + std::to_string(a.End_Frame) + " ";
        EXPECT_EQ(animations, c.animations);
        ASSERT_EQ(model.Frames.size(), c.frames.size());
        EXPECT_EQ(model.Corners.size(), 3u);
        // Two numbers for each of the three corners.
        EXPECT_EQ(model.Tex_Coords.size(), 6u);
    }
    // The positions, turned to the scene's axes (z up becomes y up).
    Model_Mesh model;
    std::string error;
    ASSERT_TRUE(Read_Md2(Md2_Bytes(Triangle_Model({"a1", "a2"})), model, error));
    // The axes change places in a ring: the file's y becomes X, its z becomes Y and its x becomes
    // Z, so (0, 10, 6) is expected as (10, 6, 0). The tolerance allows for MD2 keeping each
    // position as a byte times a scale.
    const Vec3 far = model.Frames[1].Vertices[2]; // (0, 10, 6) in the file's axes
    EXPECT_NEAR(far.X, 10, 0.05);
    EXPECT_NEAR(far.Y, 6, 0.05);
    EXPECT_NEAR(far.Z, 0, 0.05);
    // Corners (64, 0) and (0, 64) of a 64 x 64 skin whose rows go down.
    EXPECT_NEAR(model.Tex_Coords[2], 1, 1e-6);
    // The second coordinate is turned over: row 0 of 64 becomes 1 - 0/64 = 1, and row 64 becomes
    // 0. Elements 2 and 3 belong to the second corner, 4 and 5 to the third.
    EXPECT_NEAR(model.Tex_Coords[3], 1, 1e-6);
    EXPECT_NEAR(model.Tex_Coords[4], 0, 1e-6);
    EXPECT_NEAR(model.Tex_Coords[5], 0, 1e-6);
}

TEST(Scene3D_Textures_Models, DamagedMd2FilesAreRefusedWithAMessage) {
    const std::string good = Md2_Bytes(Triangle_Model({"a1", "a2"}));
    // Replaces one four-byte field at a byte offset of a fresh copy, so each case below has a
    // single fault and the good file stays whole.
    const auto with_int = [&](std::size_t at, std::int32_t value) {
        std::string bytes = good;
        std::string field;
        Put_Int(field, value);
        bytes.replace(at, 4, field);
        return bytes;
    };
    Md2_Model wrong_vertex = Triangle_Model({"a"});
    // A triangle is three vertex indexes followed by three texture coordinate indexes. With three
    // of each, 0 to 2 are valid, so 3 is the first vertex index that must be refused.
    wrong_vertex.Triangles = {{0, 1, 3, 0, 1, 2}};
    Md2_Model wrong_coordinate = Triangle_Model({"a"});
    wrong_coordinate.Triangles = {{0, 1, 2, 0, 1, 9}};
    std::string not_a_number = good;
    // The bytes are a float NaN, lowest byte first. The offset passes the 68-byte header, three
    // texture coordinates of 4 bytes and one triangle of 12. The explicit length is needed because
    // the first byte is null.
    not_a_number.replace(68 + 12 + 12, 4, std::string("\x00\x00\xC0\x7F", 4)); // the first frame's x scale
    // The cases sit on the limits: 67 bytes is one short of the header, and cutting the last byte
    // breaks the final frame. A frame of 12 bytes cannot hold its scale, offset and name, which
    // take 40 before any vertex. 1 << 30 triangles of 12 bytes exceed 32 bits, so a size check
    // that wrapped round would be caught.
    struct Case {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"", "too short"},
        {good.substr(0, 67), "too short"},
        {"IDP3" + good.substr(4), "no IDP2 mark"},
        {with_int(4, 7), "version 7"},
        {with_int(40, 0), "no frame"},
        {with_int(40, -1), "-1 frames"},
        {with_int(40, 2000000000), "2000000000 frames"},
        {with_int(24, 70000), "70000 vertices"},
        {with_int(32, 1 << 30), "triangles"},
        {with_int(16, 12), "frame size 12"},
        {with_int(56, 1 << 30), "frames lie outside the file"},
        {with_int(52, -8), "triangles lie outside the file"},
        {good.substr(0, good.size() - 1), "frames lie outside the file"},
        {with_int(8, 0), "skin size of 0 x 64"},
        {Md2_Bytes(wrong_vertex), "names vertex 3 of 3"},
        {Md2_Bytes(wrong_coordinate), "names texture coordinate 9 of 3"},
        {not_a_number, "not a number"},
        {good + std::string(Max_Md2_File_Size, '\0'), "larger than"},
    };
    for (const Case& c : cases) {
        Model_Mesh model;
        std::string error;
        EXPECT_FALSE(Read_Md2(c.bytes, model, error)) << c.message;
        // A file can be refused for the wrong reason, so the message has to name the damage that
        // was made.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(Scene3D_Textures_Models, ActorsAnswerTheFunctionsOfTheirModel) {
    Temporary_Directory folder;
    const std::string path = Model_Path(folder, "figure.md2");
    Write_File(path, Md2_Bytes(Triangle_Model({"stand1", "stand2", "run1", "run2", "run3", "run4", "jump"})));
    Program_Runner runner;
    EXPECT_EQ(runner.Execute(
                  {"DIM K%", "SCENE3D 1", "3D_ACTOR 1", "3D_MESH 2", "3D_LOAD_OBJECT 1, " + Quoted(path),
                   "3D_LOAD_OBJECT 2, " + Quoted(path), "PRINT O3D_FRAME_COUNT(1); \" \"; O3D_ANIMATION_COUNT(1)",
                   "FOR K% = 0 TO 2",
                   "PRINT O3D_ANIMATION_FRAME_START(1, K%); O3D_ANIMATION_FRAME_END(1, K%); "
                   "O3D_ANIMATION_FRAME_COUNT(1, K%)",
                   "NEXT K%", "PRINT O3D_ANIMATION_FRAME_END(1, 1.4)", "PRINT O3D_ANIMATION_FRAME_END(1, 3)"}),
              "7 3\n011\n253\n660\n5\n|12/(29) Not correct arithmetic expression : Error in function");
    // A mesh loaded from the same file keeps all the frames too, not just the first.
    EXPECT_EQ(Node_Of(runner, 2).Model->Frames.size(), 7u);
}

TEST(Scene3D_Textures_Models, AnimationStatementsChooseTheRunOfFrames) {
    Temporary_Directory folder;
    const std::string path = Model_Path(folder, "figure.md2");
    Write_File(path, Md2_Bytes(Triangle_Model({"stand1", "stand2", "run1", "run2", "run3", "run4", "jump"})));
    const std::vector<std::string> loaded{"SCENE3D 1", "3D_ACTOR 1", "3D_LOAD_OBJECT 1, " + Quoted(path)};
    // The frames form three runs: 0 to 1, 2 to 5 and 6 to 6. With no animation chosen the range is
    // the whole model. The number 0.4 selects animation 0. Number 3 does not exist, yet it is no
    // fault here: the mode changes and the range stays at 6 to 6. Stopping changes the mode but
    // leaves the range.
    struct Case {
        std::vector<std::string> statements;
        Animation_Mode mode;
        int start, end;
    } cases[] = {
        {{}, Animation_Mode::None, 0, 6},
        {{"3D_ANIMATION_LOOP 1, 1"}, Animation_Mode::Loop, 2, 5},
        {{"3D_ANIMATION_PLAY 1, 0.4"}, Animation_Mode::Play_Once, 0, 1},
        {{"3D_ANIMATION_LOOP 1, 2", "3D_ANIMATION_PLAY 1, 3"}, Animation_Mode::Play_Once, 6, 6},
        {{"3D_ANIMATION_LOOP 1, 1", "3D_ANIMATION_STOP 1"}, Animation_Mode::None, 2, 5},
        // A new model starts again from its own frames, playing nothing.
        {{"3D_ANIMATION_LOOP 1, 1", "3D_LOAD_OBJECT 1, " + Quoted(path)}, Animation_Mode::None, 0, 6},
    };
    for (const Case& c : cases) {
        std::vector<std::string> program = loaded;
        program.insert(program.end(), c.statements.begin(), c.statements.end());
        program.push_back("END");
        Program_Runner runner;
        EXPECT_EQ(runner.Execute(program), "");
        const Actor_Animation& animation = Node_Of(runner, 1).Animation;
        // The first case has no statements, and back() on an empty vector is undefined, hence the
        // fixed label.
        const std::string name = c.statements.empty() ? "loaded" : c.statements.back();
        EXPECT_EQ(animation.Mode, c.mode) << name;
        EXPECT_EQ(animation.Start_Frame, c.start) << name;
        EXPECT_EQ(animation.End_Frame, c.end) << name;
    }
}

TEST(Scene3D_Textures_Models, AnActorOnAFormPlaysWithItsScenesCadencer) {
    Temporary_Directory folder;
    const std::string path = Model_Path(folder, "figure.md2");
    Write_File(path, Md2_Bytes(Triangle_Model({"walk1", "walk2", "walk3", "walk4", "walk5", "walk6"})));
    // A timer stops the actor once the program is idle and the cadencer ran:
    // played once, it is past its first frame and never back to it.
    Program_Runner runner;
    // The scene is object 2 and the actor is 3D object 1; the two kinds are numbered apart. The
    // subroutine stops the actor before it prints, so the printed text tells the loop below that
    // the pose is already held.
    runner.Execute({"LABEL T", "FORM 1", "COMMAND_TARGET_IS 1", "SCENE3D 2", "3D_ACTOR 1",
                    "3D_LOAD_OBJECT 1, " + Quoted(path), "3D_ANIMATION_PLAY 1, 0", "TIMER 4",
                    "TIMER_INTERVAL 4, 800", "ON_TIMER 4, T", "END", "T:", "3D_ANIMATION_STOP 1", "TIMER_OFF 4",
                    "PRINT \"stopped\"", "RETURN"});
    QElapsedTimer clock;
    clock.start();
    // Both the timer and the cadencer need the event loop, which this test has to turn itself. The
    // limit of 5 seconds keeps a timer that never fires from hanging the test; the next check then
    // fails.
    while (runner.Host.Printed.empty() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(runner.Host.Printed, "stopped\n");
    const double time = runner.Run.Windows->Scene3D.Scenes.at(2)->Time();
    // A frame lasts a tenth of a second, and the step from the shown frame into the run takes one
    // more. Frame 1 is thus reached 0.2 seconds after a play begun at time 0; with less time the
    // last check would prove nothing.
    ASSERT_GE(time, 0.2) << "the cadencer hardly ran";
    const Actor_Animation& animation = Node_Of(runner, 1).Animation;
    EXPECT_EQ(animation.Mode, Animation_Mode::None);
    // The time passed does not matter, since a stopped actor holds its pose.
    EXPECT_GE(Pose_At(animation, 0).From, 1);
}

TEST(Scene3D_Textures_Models, PosesFollowTheSceneTime) {
    Actor_Animation loop;
    Reset_Animation(loop, 7);
    // The run is frames 2 to 4 of the seven, chosen at time 0 while frame 0 is shown.
    Switch_Animation(loop, 2, 4, 0);
    Set_Animation_Mode(loop, Animation_Mode::Loop, 0);
    Actor_Animation once = loop;
    Set_Animation_Mode(once, Animation_Mode::Play_Once, 0);
    // Steps take 0.1 s and the first leads from frame 0 to 2. At 0.325 the run itself is 0.225
    // old: two steps on is frame 4, a quarter of the way back to 2. At 100.05 it has made 999.5
    // steps, and 999 is a multiple of the three frames, so it is half way from 2 to 3. Played
    // once, it stays on frame 4 with no blend.
    struct Case {
        const Actor_Animation* animation;
        double time;
        int from, to;
        double blend;
    } cases[] = {
        // A smooth switch goes from the frame shown (0) to the start first.
        {&loop, 0, 0, 2, 0},
        {&loop, 0.05, 0, 2, 0.5},
        {&loop, 0.1, 2, 3, 0},
        {&loop, 0.325, 4, 2, 0.25},
        {&loop, 0.4, 2, 3, 0},
        {&loop, 100.05, 2, 3, 0.5},
        {&once, 0.325, 4, 4, 0},
        {&once, 50, 4, 4, 0},
    };
    for (const Case& c : cases) {
        const Actor_Pose pose = Pose_At(*c.animation, c.time);
        EXPECT_EQ(pose.From, c.from) << c.time;
        EXPECT_EQ(pose.To, c.to) << c.time;
        EXPECT_NEAR(pose.Blend, c.blend, 1e-6) << c.time;
    }
    // Stopping holds the pose of that moment; playing again goes on from its frame.
    Actor_Animation held = loop;
    // At 0.25 the run is one and a half steps old, so frame 3 is held half way to the next,
    // whatever time is asked for later.
    Set_Animation_Mode(held, Animation_Mode::None, 0.25);
    EXPECT_EQ(Pose_At(held, 9).From, 3);
    EXPECT_NEAR(Pose_At(held, 9).Blend, 0.5, 1e-6);
    Set_Animation_Mode(held, Animation_Mode::Loop, 10);
    EXPECT_EQ(Pose_At(held, 10).From, 3);
    // Playing restarts from frame 3 itself and drops the held half: 1.5 steps after time 10 give
    // frame 4, and 2.5 steps wrap round to 2. Had the half been kept, 10.15 would already show
    // frame 2.
    EXPECT_EQ(Pose_At(held, 10.15).From, 4);
    EXPECT_EQ(Pose_At(held, 10.25).From, 2);
}

TEST(Scene3D_Textures_Models, AssimpReadsTheOtherFormats) {
    Temporary_Directory folder;
    // The ending in capitals must be accepted as well.
    const std::string obj = Model_Path(folder, "square.OBJ");
    Write_File(obj, "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                    "f 1/1 2/2 3/3 4/4\n");
    Program_Runner runner;
    // A file without animations still counts as one frame, so the program prints 1 and 0.
    EXPECT_EQ(runner.Execute({"SCENE3D 1", "3D_MESH 1", "3D_ACTOR 2", "3D_LOAD_OBJECT 1, " + Quoted(obj),
                              "3D_LOAD_OBJECT 2, " + Quoted(obj), "PRINT O3D_FRAME_COUNT(2); O3D_ANIMATION_COUNT(2)",
                              "END"}),
              "10\n");
    const Model_Mesh& model = *Node_Of(runner, 1).Model;
    ASSERT_EQ(model.Frames.size(), 1u);
    EXPECT_EQ(model.Corners.size(), 6u); // the square in two triangles
    // The two triangles share vertices: four positions serve six corners, while texture
    // coordinates are kept for each corner, 6 * 2 = 12 numbers.
    EXPECT_EQ(model.Frames[0].Vertices.size(), 4u);
    EXPECT_EQ(model.Tex_Coords.size(), 12u);

    const std::string three_ds = Model_Path(folder, "square.3ds");
    Write_File(three_ds, Square_3ds());
    Program_Runner studio;
    EXPECT_EQ(studio.Execute({"SCENE3D 1", "3D_MESH 1", "3D_LOAD_OBJECT 1, " + Quoted(three_ds), "END"}), "");
    const Model_Mesh& square = *Node_Of(studio, 1).Model;
    ASSERT_EQ(square.Frames.size(), 1u);
    EXPECT_EQ(square.Corners.size(), 6u);
    // Starting both extremes at 0 works because the square reaches from -1 to 1. The checks show
    // that loading neither scales nor shifts it in X.
    float left = 0, right = 0;
    for (const Vec3& v : square.Frames[0].Vertices) {
        left = std::min(left, v.X);
        right = std::max(right, v.X);
    }
    EXPECT_NEAR(left, -1, 1e-5);
    EXPECT_NEAR(right, 1, 1e-5);
}

TEST(Scene3D_Textures_Models, LoadedModelsCollideByTheirTriangles) {
    Temporary_Directory folder;
    const std::string obj = Model_Path(folder, "square.obj");
    Write_File(obj, "v 0 0 0\nv 2 0 0\nv 2 2 0\nv 0 2 0\nf 1 2 3 4\n");
    const std::string md2 = Model_Path(folder, "walker.md2");
    Write_File(md2, Md2_Bytes(Triangle_Model({"stand1"})));
    // The square spans 0 to 2 in X and Y at Z 0, and the probe is a cube of 0.1. Half a unit in
    // front, or one unit past the edge, is therefore well clear. Each pair is asked in both
    // orders, and both answers must agree.
    struct Case {
        std::string model_object; // object 1, loaded with its model
        std::string probe_place;  // where the small cube 2 stands
        const char* expected;
    } cases[] = {
        {"3D_MESH 1", "1, 1, 0", "11"},     // on the square's face
        {"3D_MESH 1", "1, 1, 0.5", "00"},   // in front of it
        {"3D_MESH 1", "3, 1, 0", "00"},     // beside it
        {"3D_ACTOR 1", "50, 50, 50", "00"}, // far from the actor's triangle
    };
    for (const Case& c : cases) {
        const std::string file = c.model_object == "3D_MESH 1" ? obj : md2;
        Program_Runner runner;
        EXPECT_EQ(runner.Execute({"SCENE3D 1", c.model_object, "3D_LOAD_OBJECT 1, " + Quoted(file), "3D_CUBE 2, 0.1",
                                  "3D_POSITION 2, " + c.probe_place, "3D_COLLISION_AS_FACES 1",
                                  "3D_COLLISION_AS_CUBE 2", "PRINT O3D_COLLISION(1, 2); O3D_COLLISION(2, 1)", "END"}),
                  std::string(c.expected) + "\n")
            << c.model_object << " / " << c.probe_place;
    }
    // The actor's triangle: a cube placed on one of its corners touches it.
    Program_Runner actor;
    // This first run only finds out where the loaded triangle lies, so the test need not repeat
    // the reader's rounding and change of axes.
    actor.Execute({"SCENE3D 1", "3D_ACTOR 1", "3D_LOAD_OBJECT 1, " + Quoted(md2), "END"});
    const Scene_Node& node = Node_Of(actor, 1);
    ASSERT_TRUE(node.Model);
    const Mesh pose = Mesh_Of_Pose(*node.Model, {});
    // The first three positions are read below, so an empty mesh must stop the test here.
    ASSERT_GE(pose.Vertex_Count(), 3);
    // Six decimals are written, an error far smaller than the cube, so the second program, loading
    // the same file, puts the cube on that corner.
    const std::string corner = std::to_string(pose.Positions[0]) + ", " + std::to_string(pose.Positions[1]) + ", " +
                               std::to_string(pose.Positions[2]);
    Program_Runner touching;
    EXPECT_EQ(touching.Execute({"SCENE3D 1", "3D_ACTOR 1", "3D_LOAD_OBJECT 1, " + Quoted(md2), "3D_CUBE 2, 0.1",
                                "3D_POSITION 2, " + corner, "3D_COLLISION_AS_FACES 1", "3D_COLLISION_AS_CUBE 2",
                                "PRINT O3D_COLLISION(1, 2)", "END"}),
              "1\n");
}

TEST(Scene3D_Textures_Models, ModelsThatCannotBeLoadedAreFaults) {
    Temporary_Directory folder;
    const std::string hostile = Model_Path(folder, "hostile.md2");
    std::string bytes = Md2_Bytes(Triangle_Model({"a"}));
    bytes.replace(40, 4, std::string("\xFF\xFF\xFF\x7F", 4)); // 2147483647 frames
    Write_File(hostile, bytes);
    const std::string glsm = Model_Path(folder, "model.glsm"), broken = Model_Path(folder, "broken.obj");
    Write_File(glsm, "anything");
    // The face names three vertices, but the file defines none.
    Write_File(broken, "f 1 2 3\n");
    struct Case {
        std::string name;
        // Part of the text expected after the name. An empty reason is found in any text, so for
        // the broken file only the beginning of the message is checked.
        const char* reason;
    } cases[] = {
        {Model_Path(folder, "absent.3ds"), "no such file"},
        {folder.Path, "not a regular file"},
        {glsm, "the format .GLSM is not one this interpreter reads"},
        {hostile, "2147483647 frames"},
        {broken, ""},
    };
    for (const Case& c : cases) {
        Program_Runner runner;
        const std::string result = runner.Execute({"SCENE3D 1", "3D_ACTOR 1", "3D_LOAD_OBJECT 1, " + Quoted(c.name)});
        EXPECT_EQ(result.rfind("|3/Cannot load the 3D model '" + c.name + "': ", 0), 0u) << result;
        EXPECT_NE(result.find(c.reason), std::string::npos) << result;
    }
}
