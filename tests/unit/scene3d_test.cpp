// 3D scenes without a picture: the registry, the statements' checks in
// their order, transforms, the camera, fog, PRINT into a scene and the
// functions that read 3D objects. Each program runs as an editor run; the
// result is what it printed, then the error the editor received.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>

#include "windows/objects/window_state.h"
#include "program_runner.h"
#include "windows/scene3d/scene3d_registry.h"
#include "core/statements/print_output.h"

using namespace kestrilon;

namespace {

// Throws when the number is absent or its entry has no node, so a wrong number ends the test with
// a clear message instead of following a null pointer. The reference belongs to the last run's
// state and has to be fetched again after another Execute.
const Scene_Node& Node_Of(Program_Runner& runner, int n) {
    const auto found = runner.Run.Windows->Scene3D.Objects_3D.find(n);
    if (found == runner.Run.Windows->Scene3D.Objects_3D.end() || !found->second.Node) throw std::runtime_error("no 3D object");
    return *found->second.Node;
}

// Allows 1e-4 on each axis, because turned directions come out of trigonometry and rarely match
// exactly. The context is printed with a failure, which matters in the tables where the same check
// runs for many programs.
void Expect_Near(Vec3 actual, Vec3 expected, const std::string& context) {
    EXPECT_NEAR(actual.X, expected.X, 1e-4) << context;
    EXPECT_NEAR(actual.Y, expected.Y, 1e-4) << context;
    EXPECT_NEAR(actual.Z, expected.Z, 1e-4) << context;
}

std::vector<std::string> With_Scene(std::vector<std::string> lines) {
    lines.insert(lines.begin(), "SCENE3D 1");
    return lines;
}

} // namespace

// The pairs of cases fix the order of the checks. FOG_DISTANCE_MAX without a scene gives (46) for
// a broken expression, (79) for 0 and (81) for 5, so the scene is looked for last. The upper limit
// of the numbers is not fixed: 26 is refused at the start, but after 3D_CUBE 30 the number 30 is
// within range and 31 is the first one refused.
TEST(Scene3D, StatementErrorsComeInTheirOrder) {
    struct Case {
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        // No scene: creation refuses before the number is evaluated; the
        // statements on objects look for the object first, except those
        // that need a scene after their arguments.
        {{"3D_CUBE 1 +, 1"}, "|1/(80) No SCENE3D to receive this 3D OBJECT"},
        {{"3D_POSITION 1, 0, 0, 0"}, "|1/(81) No SCENE3D is created"},
        {{"3D_POSITION 1, 0, 0, 0 +"}, "|1/(29) Not correct arithmetic expression : "},
        {{"3D_X_POSITION 1, 0"}, "|1/(92) 3D OBJECT does not exist (not created)"},
        {{"3D_SHOW 1"}, "|1/(92) 3D OBJECT does not exist (not created)"},
        {{"AXES_SHOW"}, "|1/(81) No SCENE3D is created"},
        {{"CAM_POSITION 1, 2, 3"}, "|1/(81) No SCENE3D is created"},
        {{"FOG_DISTANCE_MAX 5 +"}, "|1/(46) Not correct expression in OBJECT number : "},
        {{"FOG_DISTANCE_MAX 0"}, "|1/(79) Zero or negative value"},
        {{"FOG_DISTANCE_MAX 5"}, "|1/(81) No SCENE3D is created"},
        {{"3D_DELETE 0"}, "|1/(76) 3D OBJECT number out of range"},
        {{"3D_DELETE -1"}, "|1/(76) 3D OBJECT number out of range"},
        {{"3D_DELETE 26"}, "|1/(76) 3D OBJECT number out of range"},
        {{"3D_DELETE 3"}, "|1/(92) 3D OBJECT does not exist (not created)"},
        {{"3D_DELETE 0.4", "3D_DELETE_ALL", "PRINT NUMBER_3D_OBJECTS"}, "0\n"},
        {{"SCENE3D 10000"}, "|1/(47) OBJECT number out of range"},
        {{"BUTTON 2", "3D_TARGET_IS 2"}, "|2/(50) Not successful command for this kind of OBJECT"},
        {{"3D_TARGET_IS 3"}, "|1/(51) OBJECT does not exist (Not Created)"},
        {{"3D_TARGET_IS 0"}, "|1/(50) Not successful command for this kind of OBJECT"},
        // With a scene.
        {With_Scene({"3D_CUBE 1, 0"}), "|2/(79) Zero or negative value"},
        {With_Scene({"3D_CUBE 0, 1"}), "|2/(76) 3D OBJECT number out of range"},
        {With_Scene({"3D_CUBE 1 +, 0"}), "|2/(53) Not correct expression in 3D OBJECT number : "},
        {With_Scene({"3D_BOX 1, 1, 2, -3"}), "|2/(79) Zero or negative value"},
        {With_Scene({"3D_CUBE 1, 1", "3D_SPHERE 1, 1"}), "|3/(82) 3D OBJECT already defined"},
        {With_Scene({"3D_CUBE 30, 1", "3D_SKYBOX 31"}), "|3/(76) 3D OBJECT number out of range"},
        {With_Scene({"3D_CUBE 30, 1", "3D_SKYBOX 30"}), "|3/(82) 3D OBJECT already defined"},
        {With_Scene({"3D_TEXT 2, 1 +"}), "|2/(52) Not correct string expression : "},
        {With_Scene({"3D_CUBE 5, 1", "3D_LINE 5, 0, 0, 0"}), "|3/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Scene({"3D_LINE 5, 0, 0, 0", "3D_LINE_WIDTH 5, 201"}), "|3/(121) Value must be greater than 0 and less than 200"},
        {With_Scene({"3D_LINE 5, 0, 0, 0", "3D_LINE_WIDTH 5, 0"}), "|3/(121) Value must be greater than 0 and less than 200"},
        {With_Scene({"3D_LINE 5, 0, 0, 0", "3D_LINE_WIDTH 5, 200", "PRINT \"ok\""}), "ok\n"},
        // The width is tested before the kind.
        {With_Scene({"3D_CUBE 5, 1", "3D_LINE_WIDTH 5, 201"}), "|3/(121) Value must be greater than 0 and less than 200"},
        {With_Scene({"3D_CUBE 5, 1", "3D_LINE_WIDTH 5, 200"}), "|3/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Scene({"3D_CUBE 1, 1", "3D_COLOR 1, 256, 0, 0"}), "|3/(75) Value must be between 0 and 255"},
        {With_Scene({"3D_CUBE 1, 1", "3D_TRANSPARENT 1, -1"}), "|3/(75) Value must be between 0 and 255"},
        {With_Scene({"3D_CUBE 1, 1", "3D_SCALE 1, 1, 0, 1"}), "|3/(79) Zero or negative value"},
        {With_Scene({"3D_CUBE 1, 1", "3D_TEXT_CHANGE 1, \"A\""}), "|3/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Scene({"3D_PLANE 1", "3D_U_TILE 1, 0"}), "|3/(79) Zero or negative value"},
        {With_Scene({"3D_CUBE 1, 1", "3D_V_TILE 1, 2"}), "|3/(98) Not successful command for this kind of 3D OBJECT"},
        {With_Scene({"FOG_COLOR 0, 300, 0"}), "|2/(75) Value must be between 0 and 255"},
        // Entry 0 counts as defined, with no kind: statements leave it alone.
        {With_Scene({"3D_POSITION 0.4, 1, 2, 3", "3D_HIDE 0.4", "PRINT O3D_OBJECT_TYPE(0)"}), "0\n"},
        {With_Scene({"3D_LINE_WIDTH 0.4, 2"}), "|2/(98) Not successful command for this kind of 3D OBJECT"},
        // The target scene deleted: nothing receives objects until another is chosen.
        {With_Scene({"DELETE 1", "3D_CUBE 1, 1"}), "|3/(80) No SCENE3D to receive this 3D OBJECT"},
        {With_Scene({"DELETE 1", "CAM_POSITION 1, 2, 3"}), "|3/(81) No SCENE3D is created"},
        {With_Scene({"DELETE 1", "AXES_SHOW"}), "|3/(81) No SCENE3D is created"},
        {With_Scene({"SCENE3D 2", "DELETE 1", "PRINT NUMBER_3D_TARGET", "3D_TARGET_IS 2", "3D_CUBE 1, 1",
                     "PRINT NUMBER_3D_TARGET"}),
         "0\n2\n"},
    };
    // Starting from a new runner keeps scenes, the chosen target and printed text from leaking
    // between cases, so they can be reordered or removed freely.
    for (const Case& c : cases) {
        Program_Runner runner;
        EXPECT_EQ(runner.Execute(c.program), c.expected) << c.program.back();
    }
}

TEST(Scene3D, FirstSceneIsTheTargetAndObjectsJoinTheTarget) {
    Program_Runner runner;
    // Creating scene 40 does not take the target away from scene 3, so the first PRINT gives 3 and
    // the cube joins scene 3. The sphere and the text follow 3D_TARGET_IS 40 and join that one.
    // The last number, 3, counts the objects of both scenes together.
    EXPECT_EQ(runner.Execute({"SCENE3D 3", "SCENE3D 40", "PRINT NUMBER_3D_TARGET", "3D_CUBE 1, 1",
                              "3D_TARGET_IS 40", "3D_SPHERE 2, 1", "3D_TEXT 3, \"Hi\"", "PRINT NUMBER_3D_TARGET",
                              "PRINT NUMBER_3D_OBJECTS", "END"}),
              "3\n40\n3\n");
    const Scene3D_State& state = runner.Run.Windows->Scene3D;
    EXPECT_EQ(state.Scene3D_Count, 2);
    EXPECT_EQ(state.Objects_3D.at(1).Scene_Number, 3);
    EXPECT_EQ(state.Objects_3D.at(2).Scene_Number, 40);
    // A text hangs from the scene root, the others from the object holder.
    Scene& scene = *state.Scenes.at(40);
    EXPECT_EQ(Node_Of(runner, 2).Parent, scene.Object_Holder);
    EXPECT_EQ(Node_Of(runner, 3).Parent, &scene.Root);
    // The depth of a new text is compared exactly, as it is a preset value that no calculation has
    // touched.
    EXPECT_EQ(Node_Of(runner, 3).Extrusion, 0.1f);
    EXPECT_TRUE(Node_Of(runner, 2).Material.Texture_Enabled);
}

TEST(Scene3D, CreationRaisesTheRegistryAndRoundsTheNumber) {
    Program_Runner runner;
    // 0.6 rounds to 1, so the cube is found under number 1, with kind 1. Number 30 is deleted
    // before it is read and answers -1, the kind given for a number without an object; printed
    // together this makes "11-1".
    EXPECT_EQ(runner.Execute({"SCENE3D 1", "3D_CUBE 0.6, 1", "3D_CUBE 30, 2", "3D_DELETE 30",
                              "PRINT O3D_OBJECT_EXISTS(1); O3D_OBJECT_TYPE(1); O3D_OBJECT_TYPE(30)", "END"}),
              "11-1\n");
    // Deleting object 30 does not lower the limit again: the capacity stays at the highest number
    // reached in this run.
    EXPECT_EQ(runner.Run.Windows->Scene3D.Max_3D_Number, 30);
    // The next run starts again from the first capacity.
    runner.Host.Printed.clear();
    // A sky box does not raise the limit as a cube does. If the 30 of the previous run were still
    // in force, this statement would be accepted, so the error proves the reset.
    EXPECT_EQ(runner.Execute({"SCENE3D 1", "3D_SKYBOX 30"}), "|2/(76) 3D OBJECT number out of range");
}

TEST(Scene3D, LinesOnOneNumberMakeOnePolyline) {
    Program_Runner runner;
    // The first 3D_LINE on a free number creates the object with one point, and the following ones
    // add a point to it instead of failing as already defined. The count therefore stays at 1
    // after three statements.
    EXPECT_EQ(runner.Execute(With_Scene({"3D_LINE 5, 0, 0, 0", "3D_LINE 5, 1, 2, 3", "3D_LINE 5, -1, 0, 4",
                                         "PRINT NUMBER_3D_OBJECTS", "END"})),
              "1\n");
    const Scene_Node& line = Node_Of(runner, 5);
    // ASSERT stops the test here when the size is wrong, because the lines below index the points
    // and would read past the end of a shorter list.
    ASSERT_EQ(line.Line_Nodes.size(), 3u);
    Expect_Near(line.Line_Nodes[1], {1, 2, 3}, "second point");
    Expect_Near(line.Line_Nodes[2], {-1, 0, 4}, "third point");
    EXPECT_EQ(line.Line_Width, 1);
    EXPECT_FALSE(line.Material.Texture_Enabled);
}

// 3D_MOVE goes along the direction, which starts as +z. A y turn of 90 makes it +x, so moving by 2
// ends at (2, 0, 0). The scale does not stretch the step: from (1, 2, 3) a move of -1 ends at (1,
// 2, 2) even at scale 5. In 3D_ROTATE 90, 90 the pitch first points the cube down; a turn about
// the scene's y axis would leave it there, while one about the pitched up axis brings it to +x.
TEST(Scene3D, MovesFollowTheTurnedDirection) {
    struct Case {
        std::vector<std::string> statements;
        Vec3 position;
        Vec3 direction;
    } cases[] = {
        {{"3D_MOVE 1, 2"}, {0, 0, 2}, {0, 0, 1}},
        {{"3D_Y_ROTATE 1, 90", "3D_MOVE 1, 2"}, {2, 0, 0}, {1, 0, 0}},
        {{"3D_X_ROTATE 1, 90", "3D_MOVE 1, 2"}, {0, -2, 0}, {0, -1, 0}},
        // Angles are absolute: 90 then 180 is a half turn from the start.
        {{"3D_Y_ROTATE 1, 90", "3D_Y_ROTATE 1, 180", "3D_MOVE 1, 1"}, {0, 0, -1}, {0, 0, -1}},
        // A roll leaves the direction as it was.
        {{"3D_Z_ROTATE 1, 90", "3D_MOVE 1, 1"}, {0, 0, 1}, {0, 0, 1}},
        {{"3D_POSITION 1, 1, 2, 3", "3D_SCALE 1, 5, 5, 5", "3D_MOVE 1, -1"}, {1, 2, 2}, {0, 0, 1}},
        // Pitch, then turn about the pitched up axis.
        {{"3D_ROTATE 1, 90, 90, 0", "3D_MOVE 1, 1"}, {1, 0, 0}, {1, 0, 0}},
        {{"3D_X_POSITION 1, 4", "3D_Z_POSITION 1, -1", "3D_Y_POSITION 1, 7"}, {4, 7, -1}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        Program_Runner runner;
        std::vector<std::string> program{"SCENE3D 1", "3D_CUBE 1, 1"};
        // The case's statements follow the creation of a cube at the origin, so the expected
        // positions are counted from (0, 0, 0) and may refer to object 1 without creating it.
        program.insert(program.end(), c.statements.begin(), c.statements.end());
        program.push_back("END");
        EXPECT_EQ(runner.Execute(program), "");
        // The stored values are relative to the parent. The cube is not chained and its holder is
        // not moved, so they can be compared with the table directly.
        Expect_Near(Node_Of(runner, 1).Position, c.position, c.statements.back());
        Expect_Near(Node_Of(runner, 1).Direction, c.direction, c.statements.back());
    }
}

// The camera starts at (0, 0, 5) and looks at the origin. Its turns add up, unlike the absolute
// angles of objects: three turns of 30 and one of -90 cancel out. In the last case the turn points
// it to -x, the move takes it to (-2, 0, 5), and the new position aims it at the origin again,
// along (2, 0, -5), which is the direction (1, 0, -2.5) of the table.
TEST(Scene3D, TheCameraAimsAndTurnsAboutItsOwnAxes) {
    struct Case {
        std::vector<std::string> statements;
        Vec3 direction;
        // Expected at unit length and at right angles to the direction. After a pitch of 90 it is
        // the direction the camera had before, (0, 0, -1) from the start or (-1, 0, 0) after a
        // turn of 90.
        Vec3 up;
    } cases[] = {
        {{}, {0, 0, -1}, {0, 1, 0}},
        {{"CAM_POSITION 3, 4, 0"}, {-0.6f, -0.8f, 0}, {-0.8f, 0.6f, 0}},
        {{"CAM_POSITION 0, 0, 10", "POINT_POSITION 10, 0, 10"}, {1, 0, 0}, {0, 1, 0}},
        {{"POINT_X_POSITION 5", "POINT_Z_POSITION 5"}, {1, 0, 0}, {0, 1, 0}},
        {{"CAM_TURN 90"}, {-1, 0, 0}, {0, 1, 0}},
        {{"CAM_PITCH 90"}, {0, -1, 0}, {0, 0, -1}},
        {{"CAM_ROLL 90"}, {0, 0, -1}, {1, 0, 0}},
        // Each turn is about the axes the previous ones left.
        {{"CAM_TURN 90", "CAM_PITCH 90"}, {0, -1, 0}, {-1, 0, 0}},
        {{"CAM_TURN 90", "CAM_PITCH 90", "CAM_ROLL 90"}, {0, -1, 0}, {0, 0, -1}},
        {{"CAM_TURN 30", "CAM_TURN 30", "CAM_TURN 30", "CAM_TURN -90"}, {0, 0, -1}, {0, 1, 0}},
        // A move goes along the turned direction; a new position re-aims.
        {{"CAM_TURN 90", "CAM_MOVE 2", "CAM_Y_POSITION 0"}, {1, 0, -2.5f}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        Program_Runner runner;
        std::vector<std::string> program{"SCENE3D 1"};
        program.insert(program.end(), c.statements.begin(), c.statements.end());
        program.push_back("END");
        EXPECT_EQ(runner.Execute(program), "");
        const Scene_Node& camera = *runner.Run.Windows->Scene3D.Scenes.at(1)->Camera;
        // The first case has no statements, and back() on an empty list is undefined, so it gets a
        // name of its own.
        const std::string name = c.statements.empty() ? "default" : c.statements.back();
        // Both sides are normalized because the table gives some directions at a convenient
        // length, and aiming need not leave a unit vector in the camera.
        Expect_Near(Normalized(camera.Direction), Normalized(c.direction), name);
        Expect_Near(camera.Up, c.up, name);
    }
}

// Asking whether an object exists, or for its kind, accepts any of the numbers tried here: 99
// answers 0 and -4 answers -1. The functions that read a position, scale or angle stop the program
// instead, with separate messages for a number out of range, a missing object and entry 0, which
// has no kind that could be read.
TEST(Scene3D, FunctionsReadObjectsAndFailClearly) {
    struct Case {
        std::vector<std::string> statements;
        const char* expected;
    } cases[] = {
        {{"PRINT O3D_OBJECT_EXISTS(1); O3D_OBJECT_EXISTS(2); O3D_OBJECT_EXISTS(99)"}, "100\n"},
        {{"PRINT O3D_OBJECT_TYPE(1); O3D_OBJECT_TYPE(2); O3D_OBJECT_TYPE(-4)"}, "1-1-1\n"},
        {{"3D_POSITION 1, 1.5, -2, 3", "PRINT O3D_X_POSITION(1); \" \"; O3D_Y_POSITION(1); \" \"; O3D_Z_POSITION(1)"},
         "1.5 -2 3\n"},
        {{"3D_ROTATE 1, 30, 45, 60", "PRINT O3D_X_ROTATE(1); \" \"; O3D_Y_ROTATE(1); \" \"; O3D_Z_ROTATE(1)"},
         "30 45 60\n"},
        {{"3D_SCALE 1, 2, 0.5, 4", "3D_Y_SCALE 1, 3", "PRINT O3D_X_SCALE(1); \" \"; O3D_Y_SCALE(1); \" \"; O3D_Z_SCALE(1)"},
         "2 3 4\n"},
        {{"PRINT O3D_X_POSITION(26)"}, "|4/(29) Not correct arithmetic expression : 3D OBJECT number out of range"},
        {{"PRINT O3D_X_SCALE(2)"}, "|4/(29) Not correct arithmetic expression : 3D OBJECT does not exist (not created)"},
        {{"PRINT O3D_X_ROTATE(0)"}, "|4/(29) Not correct arithmetic expression : Not successful function for this kind of OBJECT"},
        {{"PRINT O3D_FRAME_COUNT(1)"},
         "|4/(29) Not correct arithmetic expression : Not successful function for this kind of OBJECT"},
    };
    for (const Case& c : cases) {
        Program_Runner runner;
        std::vector<std::string> program{"SCENE3D 1", "3D_CUBE 1, 1", "3D_SPHERE 3, 1"};
        program.insert(program.end(), c.statements.begin(), c.statements.end());
        EXPECT_EQ(runner.Execute(program), c.expected) << c.statements.back();
    }
}

TEST(Scene3D, ShowHideColourAndTransparencyReachTheMaterial) {
    Program_Runner runner;
    // Hiding and moving the sky box are both accepted, but only the hiding takes effect. The tile
    // count 4.6 is rounded to 5, not cut to 4.
    EXPECT_EQ(runner.Execute(With_Scene({"3D_CUBE 1, 1", "3D_SKYBOX 2", "3D_HIDE 1", "3D_HIDE 2", "3D_MOVE 2, 5",
                                         "3D_COLOR 1, 255, 0, 51", "3D_TRANSPARENT 1, 0", "3D_PLANE 3",
                                         "3D_U_TILE 3, 4.6", "END"})),
              "");
    const Scene_Node& cube = Node_Of(runner, 1);
    EXPECT_FALSE(cube.Visible);
    EXPECT_FALSE(Node_Of(runner, 2).Visible);
    Expect_Near(Node_Of(runner, 2).Position, {0, 0, 0}, "a sky box does not move");
    // Colour parts are divided by 255, so 51 becomes 0.2. They go into the emission of the
    // material.
    Expect_Near(cube.Material.Emission, {1, 0, 0.2f}, "emission");
    // The statement gives transparency, the material stores opacity, so the scale is reversed: 0
    // becomes alpha 1 and 255, in the run below, becomes alpha 0. Blending is switched on even by
    // 3D_TRANSPARENT 1, 0, where the cube is still fully opaque.
    EXPECT_EQ(cube.Material.Diffuse_Alpha, 1.0f);
    EXPECT_TRUE(cube.Material.Transparency_Blending);
    EXPECT_EQ(Node_Of(runner, 3).X_Tiles, 5);
    EXPECT_EQ(Node_Of(runner, 3).Plane_Width, 10.0f);
    EXPECT_EQ(runner.Execute(With_Scene({"3D_CUBE 1, 1", "3D_TRANSPARENT 1, 255", "END"})), "");
    EXPECT_EQ(Node_Of(runner, 1).Material.Diffuse_Alpha, 0.0f);
}

TEST(Scene3D, FogBackgroundAndAxesBelongToTheTargetScene) {
    Program_Runner runner;
    // The place of FOG_ON among the statements matters. The minimum of 3 and the red fog colour
    // are set before it and fall back to 1 and white, while the maximum of 20 is set after it and
    // stays. Scene 1 remains the target throughout, so the fog and the axes go there; COLOR names
    // scene 2 itself and does not look at the target.
    EXPECT_EQ(runner.Execute(With_Scene({"SCENE3D 2", "FOG_DISTANCE_MIN 3", "FOG_COLOR 255, 0, 0", "FOG_ON",
                                         "FOG_DISTANCE_MAX 20", "AXES_SHOW", "COLOR 2, 0, 0, 255", "END"})),
              "");
    const Scene& scene = *runner.Run.Windows->Scene3D.Scenes.at(1);
    // FOG_ON starts again from the first settings; the background keeps the fog colour.
    EXPECT_TRUE(scene.Fog.Enabled);
    EXPECT_EQ(scene.Fog.Start, 1.0f);
    EXPECT_EQ(scene.Fog.End, 20.0f);
    Expect_Near(scene.Fog.Colour, {1, 1, 1}, "fog colour");
    Expect_Near(scene.Background, {1, 0, 0}, "background");
    EXPECT_TRUE(scene.Object_Holder->Show_Axes);
    Expect_Near(runner.Run.Windows->Scene3D.Scenes.at(2)->Background, {0, 0, 1}, "COLOR on a SCENE3D");
    // A second run, because the first leaves the fog on. Fog that had not been switched on would
    // make the check for FOG_OFF pass without proving anything, hence the FOG_ON before it.
    EXPECT_EQ(runner.Execute(With_Scene({"FOG_ON", "FOG_OFF", "END"})), "");
    EXPECT_FALSE(runner.Run.Windows->Scene3D.Scenes.at(1)->Fog.Enabled);
}

TEST(Scene3D, DeletingAScene) {
    Program_Runner runner;
    // Scene 1 holds a cube under its object holder and a text under its root, so the deletion has
    // to find both. Scene 2 is the target by then and keeps its cube: one object and target 2
    // print as "12", then only number 2 exists, "010".
    EXPECT_EQ(runner.Execute({"SCENE3D 1", "SCENE3D 2", "3D_CUBE 1, 1", "3D_TEXT 3, \"A\"", "3D_TARGET_IS 2",
                              "3D_CUBE 2, 1", "DELETE 1", "PRINT NUMBER_3D_OBJECTS; NUMBER_3D_TARGET",
                              "PRINT O3D_OBJECT_EXISTS(1); O3D_OBJECT_EXISTS(2); O3D_OBJECT_EXISTS(3)",
                              "3D_DELETE_ALL", "PRINT NUMBER_3D_OBJECTS", "END"}),
              "12\n010\n0\n");
    // 3D_DELETE_ALL has emptied the registry of objects but leaves the remaining scene alone, so
    // one scene is still counted.
    EXPECT_EQ(runner.Run.Windows->Scene3D.Scene3D_Count, 1);
    EXPECT_EQ(runner.Run.Windows->Scene3D.Scenes.count(1), 0u);
}

TEST(Scene3D, OnlyAScenesOnAFormAdvanceByThemselves) {
    Program_Runner runner;
    // The command target decides which form receives a scene: scene 2 goes to form 1, and scene 3,
    // created after the return to 0, goes to form 0.
    EXPECT_EQ(runner.Execute({"FORM 1", "COMMAND_TARGET_IS 1", "SCENE3D 2", "COMMAND_TARGET_IS 0", "SCENE3D 3", "END"}),
              "");
    Scene& on_form = *runner.Run.Windows->Scene3D.Scenes.at(2);
    Scene& on_form0 = *runner.Run.Windows->Scene3D.Scenes.at(3);
    EXPECT_TRUE(on_form.Cadencer_Runs());
    EXPECT_FALSE(on_form0.Cadencer_Runs());
    // Time in the scene moves on while Qt handles events, and the test has to handle them itself.
    // The loop ends at the first advance or after two seconds, so a cadencer that stands still
    // fails the check below instead of hanging the test.
    QElapsedTimer clock;
    clock.start();
    while (on_form.Time() == 0 && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GT(on_form.Time(), 0);
    // The scene on form 0 has gone through the same event handling, so its unchanged time shows
    // that it waits to be advanced by something else.
    EXPECT_EQ(on_form0.Time(), 0);
    // Deleting the scene stops its cadencer before the scene goes.
    on_form.Stop_Cadencer();
    EXPECT_FALSE(on_form.Cadencer_Runs());
}

TEST(Scene3D, PrintPlacesTextsInTheTargetSceneUntilClearPrint) {
    Program_Runner runner;
    // The semicolon after "Hello" does not keep the next text on the same line here. Each PRINT
    // becomes a label and moves the print position down by 14: the labels stand at 20 and 34, and
    // the next one would start at 48.
    EXPECT_EQ(runner.Execute({"SCENE3D 1", "PRINT_TARGET_IS 1", "PRINT_LOCATE 5, 20", "PRINT \"Hello\";",
                              "PRINT \"World\"", "END"}),
              "");
    Scene& scene = *runner.Run.Windows->Scene3D.Scenes.at(1);
    // Stops the test when the number of labels is wrong, since both are read by index right after.
    ASSERT_EQ(scene.Print_Labels.size(), 2u);
    EXPECT_EQ(scene.Print_Labels[0].Text, "Hello");
    EXPECT_EQ(scene.Print_Labels[0].X, 5);
    EXPECT_EQ(scene.Print_Labels[0].Y, 20);
    EXPECT_EQ(scene.Print_Labels[1].Y, 34);
    EXPECT_EQ(runner.Run.Print.Print_Y, 48);
    // Called directly on the state left by the run, after the labels have been checked; a clearing
    // statement inside the program would have removed them too early.
    Clear_Print(runner.Run);
    EXPECT_TRUE(scene.Print_Labels.empty());
}
