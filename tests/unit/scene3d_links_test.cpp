// Chains, aiming and collisions of 3D objects, run as whole programs: the
// checks of each statement in their order, the registry and the scene graph
// kept in step, transforms relative to a father, and the collision check.
#include <gtest/gtest.h>

#include "windows/objects/window_state.h"
#include "program_runner.h"
#include "windows/scene3d/scene3d_registry.h"

using namespace kestrilon;

namespace {

std::vector<std::string> With_Scene(std::vector<std::string> lines) {
    lines.insert(lines.begin(), "SCENE3D 1");
    return lines;
}

// Looks the number up with at(), which throws for a number that is not in the registry, so a
// missing entry fails the test instead of being created by the lookup. The reference points into
// the state of the last run: take it again after another Execute, because a new run builds its
// objects afresh.
const Entry_3D& Entry(Program_Runner& runner, int n) { return runner.Run.Windows->Scene3D.Objects_3D.at(n); }
// Follows the registry entry to its node in the scene graph without testing the pointer, so call
// it for numbers of created objects and not for entry 0.
const Scene_Node& Node_Of(Program_Runner& runner, int n) { return *Entry(runner, n).Node; }

// Compares axis by axis with a tolerance of 1e-4, since rotations and normalizing leave rounding
// errors that an exact comparison would reject. EXPECT rather than ASSERT lets one failure show
// the other two axes as well, with the context telling which step was being checked.
void Expect_Near(Vec3 actual, Vec3 expected, const std::string& context) {
    EXPECT_NEAR(actual.X, expected.X, 1e-4) << context;
    EXPECT_NEAR(actual.Y, expected.Y, 1e-4) << context;
    EXPECT_NEAR(actual.Z, expected.Z, 1e-4) << context;
}

// The direction a node faces, in scene coordinates.
Vec3 Absolute_Direction(const Scene_Node& node) {
    // A node's Direction is relative to its father, so it goes through the father's absolute
    // matrix first. The matrix may also scale, which changes the length; normalizing afterwards
    // makes the result comparable with a unit vector. A node without a parent is already in scene
    // coordinates.
    const Vec3 direction = node.Parent ? Transform_Vector(node.Parent->Absolute_Matrix(), node.Direction) : node.Direction;
    return Normalized(direction);
}

} // namespace

// Many cases hold two errors at once, so that the one reported proves the order. "3D_CHAIN 5, 26"
// names a missing object and a number out of range, and must give (76), not (92). In "3D_CHAIN
// 0.4, 1" the value passes the range test because it is above zero and then rounds to entry 0,
// whereas a plain 0 is refused as out of range.
TEST(Scene3DLinks, StatementErrorsComeInTheirOrder) {
    struct Case {
        std::vector<std::string> program;
        // The whole result of the run. Text before the bar was printed; after it come the program
        // line, the error number in brackets and the message. "1\n" therefore means one printed
        // line and no error, which is how the accepted chains and deletions are told from the
        // refused ones.
        const char* expected;
    } cases[] = {
        // The first number completely, then the second, then existence.
        {With_Scene({"3D_CHAIN 1 +, 2"}), "|2/(53) Not correct expression in 3D OBJECT number : "},
        {With_Scene({"3D_CHAIN 0, 2"}), "|2/(76) 3D OBJECT number out of range"},
        {With_Scene({"3D_CHAIN 1, 2 +"}), "|2/(53) Not correct expression in 3D OBJECT number : "},
        {With_Scene({"3D_CHAIN 5, 26"}), "|2/(76) 3D OBJECT number out of range"},
        {With_Scene({"3D_CHAIN 1, 1"}), "|2/(92) 3D OBJECT does not exist (not created)"},
        {With_Scene({"3D_CUBE 1, 1", "3D_CHAIN 1, 2"}), "|3/(92) 3D OBJECT does not exist (not created)"},
        {With_Scene({"3D_CUBE 1, 1", "3D_CHAIN 1, 1"}), "|3/(100) A 3D OBJECT cannot be chained To Itself"},
        {With_Scene({"3D_CUBE 1, 1", "3D_CUBE 2, 1", "3D_CUBE 3, 1", "3D_CHAIN 1, 2", "3D_CHAIN 1, 3"}),
         "|6/(101) 3D OBJECT is already chained"},
        // A loop, short or long, and two scenes are refused.
        {With_Scene({"3D_CUBE 1, 1", "3D_CUBE 2, 1", "3D_CHAIN 1, 2", "3D_CHAIN 2, 1"}), "|5/(89) Impossible to link"},
        {With_Scene({"3D_CUBE 1, 1", "3D_CUBE 2, 1", "3D_PLANE 3", "3D_CHAIN 1, 2", "3D_CHAIN 2, 3", "3D_CHAIN 3, 1"}),
         "|7/(89) Impossible to link"},
        {With_Scene({"SCENE3D 2", "3D_CUBE 1, 1", "3D_TARGET_IS 2", "3D_CUBE 2, 1", "3D_CHAIN 1, 2"}),
         "|6/(89) Impossible to link"},
        // Entry 0 belongs to no scene.
        {With_Scene({"3D_CUBE 1, 1", "3D_CHAIN 0.4, 1"}), "|3/(89) Impossible to link"},
        // 3D_CHAIN_BREAK tests the pair before existence.
        {With_Scene({"3D_CHAIN_BREAK 1, 1"}), "|2/(100) A 3D OBJECT cannot be chained To Itself"},
        {With_Scene({"3D_CHAIN_BREAK 1, 1 +"}), "|2/(53) Not correct expression in 3D OBJECT number : "},
        {With_Scene({"3D_CUBE 1, 1", "3D_CHAIN_BREAK 1, 3"}), "|3/(92) 3D OBJECT does not exist (not created)"},
        {With_Scene({"3D_CUBE 1, 1", "3D_CUBE 2, 1", "3D_CHAIN_BREAK 1, 2"}),
         "|4/(124) 3D OBJECT has no father or not this father"},
        {With_Scene({"3D_CUBE 1, 1", "3D_CUBE 2, 1", "3D_CUBE 3, 1", "3D_CHAIN 1, 2", "3D_CHAIN_BREAK 1, 3"}),
         "|6/(124) 3D OBJECT has no father or not this father"},
        {With_Scene({"3D_CUBE 1, 1", "3D_CUBE 2, 1", "3D_CHAIN 1, 2", "3D_DELETE 2"}),
         "|5/(104) 3D OBJECT cannot be deleted : it has one or several children"},
        {With_Scene({"3D_CUBE 1, 1", "3D_CUBE 2, 1", "3D_CHAIN 1, 2", "3D_CHAIN_BREAK 1, 2", "3D_DELETE 2",
                     "PRINT NUMBER_3D_OBJECTS"}),
         "1\n"},
        {With_Scene({"3D_CUBE 1, 1", "3D_CUBE 2, 1", "3D_CHAIN 1, 2", "3D_DELETE 1", "3D_DELETE 2",
                     "PRINT NUMBER_3D_OBJECTS"}),
         "0\n"},
        // Aiming: existence of both, then the pair.
        {With_Scene({"3D_POINT_OBJECT 1, 1"}), "|2/(92) 3D OBJECT does not exist (not created)"},
        {With_Scene({"3D_CUBE 1, 1", "3D_POINT_OBJECT 1, 2"}), "|3/(92) 3D OBJECT does not exist (not created)"},
        {With_Scene({"3D_CUBE 1, 1", "3D_POINT_OBJECT 1, 1"}), "|3/(123) A 3D OBJECT cannot point itself"},
        {With_Scene({"3D_POINT_OBJECT 1, 26"}), "|2/(76) 3D OBJECT number out of range"},
        {With_Scene({"POINT_OBJECT 26"}), "|2/(76) 3D OBJECT number out of range"},
        {With_Scene({"POINT_OBJECT 2"}), "|2/(92) 3D OBJECT does not exist (not created)"},
        {With_Scene({"SCENE3D 2", "3D_TARGET_IS 2", "3D_CUBE 1, 1", "3D_TARGET_IS 1", "DELETE 1", "POINT_OBJECT 1"}),
         "|7/(81) No SCENE3D is created"},
        // Collision shapes and the function.
        {With_Scene({"3D_COLLISION_AS_SPHERE 2"}), "|2/(92) 3D OBJECT does not exist (not created)"},
        {With_Scene({"3D_COLLISION_AS_FACES 0"}), "|2/(76) 3D OBJECT number out of range"},
        {With_Scene({"3D_COLLISION_AS_POINT 1 +"}), "|2/(53) Not correct expression in 3D OBJECT number : "},
        {With_Scene({"3D_CUBE 1, 1", "PRINT O3D_COLLISION(1, 26)"}),
         "|3/(29) Not correct arithmetic expression : 3D OBJECT number out of range"},
        {With_Scene({"3D_CUBE 1, 1", "PRINT O3D_COLLISION(3, 1)"}),
         "|3/(29) Not correct arithmetic expression : 3D OBJECT does not exist (not created)"},
    };
    // A new runner for each case keeps objects, chains and printed text of one program out of the
    // next. The last statement labels a failure, so a case needs at least one.
    for (const Case& c : cases) {
        Program_Runner runner;
        EXPECT_EQ(runner.Execute(c.program), c.expected) << c.program.back();
    }
}

TEST(Scene3DLinks, AChainedCubeMovesTurnsAndScalesWithItsSphere) {
    Program_Runner runner;
    // The sphere faces +z, so moving it by 3 puts it at z 3. The position functions still read the
    // cube's own numbers, x 2 and z 0, and the semicolon joins them into "20". Only the absolute
    // position, (2, 0, 3), shows the father's move.
    EXPECT_EQ(runner.Execute(With_Scene({"3D_SPHERE 1, 1", "3D_CUBE 2, 0.5", "3D_POSITION 2, 2, 0, 0", "3D_CHAIN 2, 1",
                                         "3D_MOVE 1, 3", "PRINT O3D_X_POSITION(2); O3D_Z_POSITION(2)", "END"})),
              "20\n");
    // The cube keeps its own numbers, now taken from the sphere.
    Expect_Near(Node_Of(runner, 2).Absolute_Position(), {2, 0, 3}, "moved with its father");
    // The link is kept twice: as the node's Parent in the scene graph and as Chained, Father and
    // Child_Count in the registry. Both sides are checked because drawing follows the first and
    // the statements' refusals follow the second.
    EXPECT_EQ(Node_Of(runner, 2).Parent, Entry(runner, 1).Node);
    EXPECT_EQ(Entry(runner, 2).Chained, 1);
    EXPECT_EQ(Entry(runner, 2).Father, 1);
    EXPECT_EQ(Entry(runner, 1).Child_Count, 1);

    // The text printed by the first run is removed, so that "20" cannot turn up in the result of
    // the next one, which must be empty.
    runner.Host.Printed.clear();
    // Worked through: the cube's own (2, 0, 0) is doubled by the father's scale to (4, 0, 0), the
    // quarter turn about y takes +x to -z and gives (0, 0, -4), and the father's position (0, 0,
    // 3) is added last, which leaves (0, 0, -1). Another order of scale, turn and shift would end
    // elsewhere.
    EXPECT_EQ(runner.Execute(With_Scene({"3D_SPHERE 1, 1", "3D_CUBE 2, 0.5", "3D_POSITION 2, 2, 0, 0", "3D_CHAIN 2, 1",
                                         "3D_POSITION 1, 0, 0, 3", "3D_Y_ROTATE 1, 90", "3D_SCALE 1, 2, 2, 2", "END"})),
              "");
    Expect_Near(Node_Of(runner, 2).Absolute_Position(), {0, 0, -1}, "turned and scaled with its father");

    // Broken away, it hangs from the object holder with the same numbers:
    // it is drawn where those numbers put it in the scene.
    runner.Host.Printed.clear();
    // The sphere moves once before the break and once after it, to tell three outcomes apart. A
    // link still alive would leave the cube at z 6, a break that kept its place in the scene would
    // leave it at z 3, and a break that keeps its own numbers leaves it at z 0.
    EXPECT_EQ(runner.Execute(With_Scene({"3D_SPHERE 1, 1", "3D_CUBE 2, 0.5", "3D_POSITION 2, 2, 0, 0", "3D_CHAIN 2, 1",
                                         "3D_MOVE 1, 3", "3D_CHAIN_BREAK 2, 1", "3D_MOVE 1, 3", "END"})),
              "");
    Expect_Near(Node_Of(runner, 2).Absolute_Position(), {2, 0, 0}, "after the break");
    // The break has to undo both sides of the link. A Child_Count left at 1 would make a later
    // 3D_DELETE of the sphere fail with error (104).
    EXPECT_EQ(Node_Of(runner, 2).Parent, runner.Run.Windows->Scene3D.Scenes.at(1)->Object_Holder);
    EXPECT_EQ(Entry(runner, 2).Chained, 0);
    EXPECT_EQ(Entry(runner, 1).Child_Count, 0);
}

TEST(Scene3DLinks, ChainsWithAPlaneLiveOnlyInTheRegistry) {
    Program_Runner runner;
    // The statement is accepted and the plane does move, yet the cube must stay at the origin,
    // because a chain to a plane does not hang one node under the other.
    EXPECT_EQ(runner.Execute(With_Scene({"3D_CUBE 1, 1", "3D_PLANE 2", "3D_CHAIN 1, 2", "3D_MOVE 2, 1", "END"})), "");
    // The holder is the parent of cubes that are not chained. Finding it still above the cube
    // while Father is 2 and Child_Count is 1 shows that the registry changed and the graph did
    // not, so code that needs the real parent cannot rely on Father.
    const Scene_Node* holder = runner.Run.Windows->Scene3D.Scenes.at(1)->Object_Holder;
    EXPECT_EQ(Node_Of(runner, 1).Parent, holder);
    Expect_Near(Node_Of(runner, 1).Absolute_Position(), {0, 0, 0}, "not moved with the plane");
    EXPECT_EQ(Entry(runner, 1).Father, 2);
    EXPECT_EQ(Entry(runner, 2).Child_Count, 1);
}

TEST(Scene3DLinks, ABreakIntoAnotherTargetSceneAndThatScenesDeletion) {
    // The cube of scene 1 goes to the holder of the target, scene 2; the
    // plane of scene 1 stays chained to it in the registry. Deleting scene 2
    // takes the cube with the graph that holds it and frees the plane.
    Program_Runner runner;
    // The three objects are made while scene 1, the first created, is the target. The break comes
    // after 3D_TARGET_IS 2, and that order is what sends the cube to scene 2. After DELETE 2 the
    // last PRINT joins 0 for the cube, 1 for the sphere, 1 for the plane and a count of 2 into
    // "0112".
    EXPECT_EQ(runner.Execute({"SCENE3D 1", "SCENE3D 2", "3D_CUBE 1, 1", "3D_SPHERE 2, 1", "3D_PLANE 3",
                              "3D_CHAIN 1, 2", "3D_TARGET_IS 2", "3D_CHAIN_BREAK 1, 2", "3D_CHAIN 3, 1",
                              "PRINT O3D_OBJECT_EXISTS(1)", "DELETE 2",
                              "PRINT O3D_OBJECT_EXISTS(1); O3D_OBJECT_EXISTS(2); O3D_OBJECT_EXISTS(3); NUMBER_3D_OBJECTS",
                              "END"}),
              "1\n0112\n");
    // The plane outlives its father, so its link must be cleared too; otherwise it would name a
    // number that no longer has an object.
    EXPECT_EQ(Entry(runner, 3).Chained, 0);
    EXPECT_EQ(Entry(runner, 3).Father, 0);
    runner.Host.Printed.clear();
    // The same break without the deletion, so that the cube still exists when its node and entry
    // are read.
    EXPECT_EQ(runner.Execute({"SCENE3D 1", "SCENE3D 2", "3D_CUBE 1, 1", "3D_SPHERE 2, 1", "3D_CHAIN 1, 2",
                              "3D_TARGET_IS 2", "3D_CHAIN_BREAK 1, 2", "END"}),
              "");
    EXPECT_EQ(Node_Of(runner, 1).Parent, runner.Run.Windows->Scene3D.Scenes.at(2)->Object_Holder);
    // The entry keeps the number of the scene the cube was made in, even though its node now hangs
    // in scene 2. The scene that draws an object therefore cannot be taken from Scene_Number, as
    // the next check shows.
    EXPECT_EQ(Entry(runner, 1).Scene_Number, 1);
    // Its changes are shown by the scene that now draws it.
    EXPECT_EQ(Scene_Of_3D_Object(runner.Run, 1), runner.Run.Windows->Scene3D.Scenes.at(2).get());
}

TEST(Scene3DLinks, ObjectsAndTheCameraTurnToFaceAnObject) {
    Program_Runner runner;
    // The turn of sphere 7 and the chain of cube 8 come before the aiming, so cube 8 is aimed from
    // its carried place, (0, 0, -1), and not from its own (1, 0, 0). Cube 1 looks from the origin
    // to (3, 0, 4), a distance of 5, hence (0.6, 0, 0.8). The text looks from (0, 3, 4) back to
    // the origin, hence (0, -0.6, -0.8).
    EXPECT_EQ(runner.Execute(With_Scene({"3D_CUBE 1, 1", "3D_CUBE 2, 1", "3D_POSITION 2, 3, 0, 4", "3D_TEXT 5, \"A\"",
                                         "3D_POSITION 5, 0, 3, 4", "3D_PLANE 6", "3D_SPHERE 7, 1", "3D_CUBE 8, 1",
                                         "3D_Y_ROTATE 7, 90", "3D_POSITION 8, 1, 0, 0", "3D_CHAIN 8, 7",
                                         "3D_POINT_OBJECT 1, 2", "3D_POINT_OBJECT 5, 1", "3D_POINT_OBJECT 8, 2",
                                         "3D_POINT_OBJECT 2, 6", "POINT_OBJECT 2", "END"})),
              "");
    Expect_Near(Absolute_Direction(Node_Of(runner, 1)), {0.6f, 0, 0.8f}, "cube toward cube");
    Expect_Near(Node_Of(runner, 1).Up, {0, 1, 0}, "its up kept");
    Expect_Near(Absolute_Direction(Node_Of(runner, 5)), {0, -0.6f, -0.8f}, "text toward cube");
    // A chained cube turns in its father's frame to face the point in the scene.
    const Vec3 from = Node_Of(runner, 8).Absolute_Position();
    Expect_Near(Absolute_Direction(Node_Of(runner, 8)), Normalized(Vec3{3, 0, 4} - from), "chained cube");
    // Aiming at a plane raises no error but changes nothing: cube 2 keeps the +z direction it was
    // created with, although the plane lies at the origin and the cube at (3, 0, 4).
    Expect_Near(Node_Of(runner, 2).Direction, {0, 0, 1}, "a plane is not faced");
    // The camera starts at (0, 0, 5), so the way to cube 2 at (3, 0, 4) is (3, 0, -1). Both sides
    // are normalized because only the direction counts here, not its length.
    const Scene_Node& camera = *runner.Run.Windows->Scene3D.Scenes.at(1)->Camera;
    Expect_Near(Normalized(camera.Direction), Normalized(Vec3{3, 0, -1}), "camera toward cube");
    Expect_Near(camera.Up, {0, 1, 0}, "camera up");
}

// The distances lie close to the limit on either side. Two unit spheres touch at 2: 1.9 apart
// collides, while (1.5, 1.5, 0) is about 2.12 away and does not, though the boxes around them
// overlap. With half axes 3, 1, 1 the point (2.5, 0.9, 0) gives 0.69 + 0.81, more than 1, and so
// lies outside the ellipsoid.
TEST(Scene3DLinks, CollisionPairsForEachShape) {
    // For cubes, a side of 2 turned by 45 degrees reaches about 1.414 along x instead of 1, so a
    // point at 1.35 is hit only when the cube is turned, and two cubes part between 2.3 and 2.5. A
    // unit sphere at (1.6, 1.6, 0) is 0.85 from the edge at (1, 1) and collides; at (1.8, 1.8, 0)
    // it is 1.13 away. The small cube wholly inside a larger one collides although no faces cross.
    struct Case {
        std::vector<std::string> statements; // objects 1 and 2, made in scene 1
        const char* expected;                // O3D_COLLISION(1, 2) then (2, 1)
    } cases[] = {
        // No shape, no collision.
        {{"3D_SPHERE 1, 1", "3D_SPHERE 2, 1", "3D_X_POSITION 2, 1"}, "00"},
        {{"3D_SPHERE 1, 1", "3D_SPHERE 2, 1", "3D_X_POSITION 2, 1", "3D_COLLISION_AS_SPHERE 1"}, "00"},
        // Spheres: their radius, not the box around them.
        {{"3D_SPHERE 1, 1", "3D_SPHERE 2, 1", "3D_X_POSITION 2, 1.9", "3D_COLLISION_AS_SPHERE 1", "3D_COLLISION_AS_SPHERE 2"}, "11"},
        {{"3D_SPHERE 1, 1", "3D_SPHERE 2, 1", "3D_POSITION 2, 1.5, 1.5, 0", "3D_COLLISION_AS_SPHERE 1", "3D_COLLISION_AS_SPHERE 2"}, "00"},
        // A point against a sphere.
        {{"3D_SPHERE 1, 1", "3D_CUBE 2, 0.1", "3D_X_POSITION 2, 0.9", "3D_COLLISION_AS_SPHERE 1", "3D_COLLISION_AS_POINT 2"}, "11"},
        {{"3D_SPHERE 1, 1", "3D_CUBE 2, 0.1", "3D_X_POSITION 2, 1.1", "3D_COLLISION_AS_SPHERE 1", "3D_COLLISION_AS_POINT 2"}, "00"},
        // A sphere stretched into an ellipsoid, against a point and a sphere.
        {{"3D_SPHERE 1, 1", "3D_X_SCALE 1, 3", "3D_CUBE 2, 0.1", "3D_X_POSITION 2, 2.9", "3D_COLLISION_AS_ELLIPSOID 1",
          "3D_COLLISION_AS_POINT 2"}, "11"},
        {{"3D_SPHERE 1, 1", "3D_X_SCALE 1, 3", "3D_CUBE 2, 0.1", "3D_POSITION 2, 2.5, 0.9, 0", "3D_COLLISION_AS_ELLIPSOID 1",
          "3D_COLLISION_AS_POINT 2"}, "00"},
        {{"3D_SPHERE 1, 1", "3D_X_SCALE 1, 3", "3D_SPHERE 2, 1", "3D_X_POSITION 2, 3.9", "3D_COLLISION_AS_ELLIPSOID 1",
          "3D_COLLISION_AS_SPHERE 2"}, "11"},
        {{"3D_SPHERE 1, 1", "3D_X_SCALE 1, 3", "3D_SPHERE 2, 1", "3D_POSITION 2, 2.4, 1.8, 0", "3D_COLLISION_AS_ELLIPSOID 1",
          "3D_COLLISION_AS_SPHERE 2"}, "00"},
        {{"3D_SPHERE 1, 1", "3D_X_SCALE 1, 3", "3D_SPHERE 2, 1", "3D_Z_SCALE 2, 3", "3D_POSITION 2, 2.5, 0, 2.5",
          "3D_COLLISION_AS_ELLIPSOID 1", "3D_COLLISION_AS_ELLIPSOID 2"}, "11"},
        // A turned cube reaches further along x than a straight one.
        {{"3D_CUBE 1, 2", "3D_Y_ROTATE 1, 45", "3D_CUBE 2, 0.1", "3D_X_POSITION 2, 1.35", "3D_COLLISION_AS_CUBE 1",
          "3D_COLLISION_AS_POINT 2"}, "11"},
        {{"3D_CUBE 1, 2", "3D_CUBE 2, 0.1", "3D_X_POSITION 2, 1.35", "3D_COLLISION_AS_CUBE 1", "3D_COLLISION_AS_POINT 2"}, "00"},
        {{"3D_CUBE 1, 2", "3D_Y_ROTATE 1, 45", "3D_CUBE 2, 2", "3D_X_POSITION 2, 2.3", "3D_COLLISION_AS_CUBE 1",
          "3D_COLLISION_AS_CUBE 2"}, "11"},
        {{"3D_CUBE 1, 2", "3D_Y_ROTATE 1, 45", "3D_CUBE 2, 2", "3D_X_POSITION 2, 2.5", "3D_COLLISION_AS_CUBE 1",
          "3D_COLLISION_AS_CUBE 2"}, "00"},
        // A sphere near a cube's edge: the box's corner is rounded off.
        {{"3D_CUBE 1, 2", "3D_SPHERE 2, 1", "3D_POSITION 2, 1.6, 1.6, 0", "3D_COLLISION_AS_CUBE 1", "3D_COLLISION_AS_SPHERE 2"}, "11"},
        {{"3D_CUBE 1, 2", "3D_SPHERE 2, 1", "3D_POSITION 2, 1.8, 1.8, 0", "3D_COLLISION_AS_CUBE 1", "3D_COLLISION_AS_SPHERE 2"}, "00"},
        // Faces: the hole of a torus is empty, its tube is not.
        {{"3D_TORUS 1, 1, 0.25", "3D_CUBE 2, 0.1", "3D_COLLISION_AS_FACES 1", "3D_COLLISION_AS_POINT 2"}, "00"},
        {{"3D_TORUS 1, 1, 0.25", "3D_CUBE 2, 0.1", "3D_COLLISION_AS_CUBE 1", "3D_COLLISION_AS_POINT 2"}, "11"},
        {{"3D_TORUS 1, 1, 0.25", "3D_CUBE 2, 0.1", "3D_X_POSITION 2, 1", "3D_COLLISION_AS_FACES 1", "3D_COLLISION_AS_POINT 2"}, "11"},
        {{"3D_TORUS 1, 1, 0.25", "3D_SPHERE 2, 0.2", "3D_X_POSITION 2, 0.6", "3D_COLLISION_AS_FACES 1", "3D_COLLISION_AS_SPHERE 2"}, "11"},
        {{"3D_TORUS 1, 1, 0.25", "3D_SPHERE 2, 0.2", "3D_COLLISION_AS_FACES 1", "3D_COLLISION_AS_SPHERE 2"}, "00"},
        // Faces against faces: crossing, apart, one inside the other.
        {{"3D_CUBE 1, 1", "3D_CUBE 2, 1", "3D_POSITION 2, 0.9, 0.3, 0.2", "3D_COLLISION_AS_FACES 1", "3D_COLLISION_AS_FACES 2"}, "11"},
        {{"3D_CUBE 1, 1", "3D_CUBE 2, 1", "3D_POSITION 2, 1.1, 0.3, 0.2", "3D_COLLISION_AS_FACES 1", "3D_COLLISION_AS_FACES 2"}, "00"},
        {{"3D_CUBE 1, 2", "3D_CUBE 2, 0.5", "3D_COLLISION_AS_FACES 1", "3D_COLLISION_AS_FACES 2"}, "11"},
        // A later statement changes the shape.
        {{"3D_SPHERE 1, 1", "3D_SPHERE 2, 1", "3D_X_POSITION 2, 1.9", "3D_COLLISION_AS_SPHERE 1", "3D_COLLISION_AS_SPHERE 2",
          "3D_COLLISION_AS_POINT 1", "3D_COLLISION_AS_POINT 2"}, "00"},
        // A plane takes no collision shape.
        {{"3D_PLANE 1", "3D_SPHERE 2, 1", "3D_COLLISION_AS_CUBE 1", "3D_COLLISION_AS_SPHERE 2"}, "00"},
        // Chained: the cube collides where its father has carried it.
        {{"3D_SPHERE 1, 1", "3D_SPHERE 3, 1", "3D_CUBE 2, 1", "3D_POSITION 2, 5, 0, 0", "3D_CHAIN 2, 3",
          "3D_COLLISION_AS_SPHERE 1", "3D_COLLISION_AS_CUBE 2"}, "00"},
        {{"3D_SPHERE 1, 1", "3D_POSITION 1, 5, 0, 3", "3D_SPHERE 3, 1", "3D_CUBE 2, 1", "3D_POSITION 2, 5, 0, 0",
          "3D_CHAIN 2, 3", "3D_MOVE 3, 3", "3D_COLLISION_AS_SPHERE 1", "3D_COLLISION_AS_CUBE 2"}, "11"},
    };
    for (const Case& c : cases) {
        Program_Runner runner;
        std::vector<std::string> program = With_Scene(c.statements);
        // The question comes after the shapes and moves have been set, and is asked both ways
        // round, so a pair handled in one order only would show as "10" or "01".
        program.push_back("PRINT O3D_COLLISION(1, 2); O3D_COLLISION(2, 1)");
        // Many cases end in the same statement, so the third one is added to tell them apart. A
        // case therefore needs at least three statements, or the index would run past the end of
        // the list.
        EXPECT_EQ(runner.Execute(program), std::string(c.expected) + "\n") << c.statements.back() << " / " << c.statements[2];
    }
}

TEST(Scene3DLinks, OnlyObjectsOfOneSceneCollideAndNeverWithThemselves) {
    Program_Runner runner;
    // The three spheres share the origin and have a shape, so distance cannot explain a 0. Spheres
    // 1 and 2 are in different scenes, 2 and 3 are both in scene 2, and 3 is asked against itself,
    // which gives "010".
    EXPECT_EQ(runner.Execute({"SCENE3D 1", "SCENE3D 2", "3D_SPHERE 1, 1", "3D_COLLISION_AS_SPHERE 1", "3D_TARGET_IS 2",
                              "3D_SPHERE 2, 1", "3D_COLLISION_AS_SPHERE 2", "3D_SPHERE 3, 1", "3D_COLLISION_AS_SPHERE 3",
                              "PRINT O3D_COLLISION(1, 2); O3D_COLLISION(2, 3); O3D_COLLISION(3, 3)", "END"}),
              "010\n");
}
