// The statements that create 3D objects in the target scene: checks in the
// language's order, then the node under the scene's object holder (3D text
// under the scene root), then its entry in the registry.
#include <memory>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/scene3d_checks.h"
#include "windows/scene3d/scene3d_handlers.h"
#include "windows/scene3d/scene3d_registry.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

// Steps that come before the object's own arguments: a scene to receive it
// (80), the number (53), not below 1 (76), the registry raised to hold it.
// A deleted target scene receives nothing either.
bool New_3D_Number(Run_State& run, int& n) {
    // Tested first, so without a scene the number is not even evaluated. Raise_Error yields true,
    // and its negation is the false on which the callers stop.
    if (run.Windows->Scene3D.Scene3D_Count == 0 || Target_Scene(run) == nullptr)
        return !Raise_Error(run, Error::No_Scene3D_For_Object_3D);
    double value = 0;
    if (!Numeric_Value(run, run.Argument_1, value))
        return !Raise_Error(run, Error::Not_Correct_Object_3D_Number_Expression);
    // The number is rounded before its range is tested, unlike in Number_3D_In_Range: 0.4 becomes
    // 0 and is refused, 2.6 becomes 3.
    n = Real_To_Integer(value);
    if (n < 1) return !Raise_Error(run, Error::Object_3D_Number_Out_Of_Range);
    // The limit grows at once, before the further arguments are checked: with a limit of 10,
    // creating number 25 makes it 25, and it stays 25 even if a size then fails. It is not lowered
    // here.
    if (n > run.Windows->Scene3D.Max_3D_Number) run.Windows->Scene3D.Max_3D_Number = n;
    return true;
}

// Called after a statement's own arguments are checked, so a wrong size is reported ahead of a
// number already in use.
bool Not_Yet_Defined(Run_State& run, int n) {
    if (!Is_3D_Object_Free(run, n)) return !Raise_Error(run, Error::Object_3D_Already_Defined);
    return true;
}

// Puts the node into the target scene and registers it under n.
void Place_New_Object(Run_State& run, int n, int kind, std::unique_ptr<Scene_Node> node) {
    // Dereferenced without a test: each caller must have made sure of a target scene first,
    // through New_3D_Number or its own check.
    Scene& scene = *Target_Scene(run);
    if (kind != Kind_3D::Line) node->Material.Texture_Enabled = true;
    Scene_Node* holder = kind == Kind_3D::Text ? &scene.Root : scene.Object_Holder;
    // The holder takes ownership of the node. The registry below gets a plain pointer to it, so
    // the node has to be in the graph before it is registered.
    Scene_Node& placed = holder->Add_Child(std::move(node));
    Register_3D_Object(run, n, kind, &placed, run.Windows->Scene3D.Target_3D);
    scene.Changed();
}

// The statements whose arguments are all sizes: each above 0 (79).
template <int Count>
bool Sizes(Run_State& run, float (&sizes)[Count]) {
    // Three texts are at hand, so Count may be at most 3. The object's number sits in Argument_1
    // and is not among them.
    const std::string* texts[] = {&run.Argument_2, &run.Argument_3, &run.Argument_4};
    for (int i = 0; i < Count; ++i) {
        double value = 0;
        // Stops at the first size that fails, with its error already raised; the later ones are
        // not evaluated.
        if (!Size_Argument(run, *texts[i], value)) return false;
        sizes[i] = To_Single(value);
    }
    return true;
}

// Kind is what the registry records and Shape is what the node draws; a cube and a box differ in
// the first and share the second. Settings copies the checked sizes into the node and must read no
// more than Count of them. The node is made after the last check, so a refused statement adds
// nothing to the scene.
template <int Count, int Kind, Node_Shape Shape, void (*Settings)(Scene_Node&, const float*)>
void Create_Sized(Run_State& run) {
    int n = 0;
    if (!New_3D_Number(run, n)) return;
    float sizes[Count] = {};
    if (!Sizes<Count>(run, sizes)) return;
    if (!Not_Yet_Defined(run, n)) return;
    auto node = std::make_unique<Scene_Node>(Shape);
    Settings(*node, sizes);
    Place_New_Object(run, n, Kind, std::move(node));
}

// For objects created from their number alone; their dimensions are the node's own defaults,
// except for the plane.
template <int Kind, Node_Shape Shape>
void Create_Plain(Run_State& run) {
    int n = 0;
    if (!New_3D_Number(run, n) || !Not_Yet_Defined(run, n)) return;
    auto node = std::make_unique<Scene_Node>(Shape);
    // A new plane measures 10 by 10 with 2 tiles each way; Set_Tiles can change the tiles later.
    if (Shape == Node_Shape::Plane) {
        node->Plane_Width = 10;
        node->Plane_Height = 10;
        node->X_Tiles = 2;
        node->Y_Tiles = 2;
    }
    Place_New_Object(run, n, Kind, std::move(node));
}

// One size serves for all three edges: 4 gives a 4 by 4 by 4 cube.
void Cube_Settings(Scene_Node& node, const float* s) { node.Cube_Width = node.Cube_Height = node.Cube_Depth = s[0]; }
void Box_Settings(Scene_Node& node, const float* s) {
    node.Cube_Width = s[0];
    node.Cube_Height = s[1];
    node.Cube_Depth = s[2];
}
void Sphere_Settings(Scene_Node& node, const float* s) { node.Radius = s[0]; }
// The order of s is the order of the statement's arguments: height first, then the radius of the
// base.
void Cone_Settings(Scene_Node& node, const float* s) {
    node.Height = s[0];
    node.Bottom_Radius = s[1];
}
// The major radius comes first, then the minor one.
void Torus_Settings(Scene_Node& node, const float* s) {
    node.Major_Radius = s[0];
    node.Minor_Radius = s[1];
}
// Height, bottom radius, top radius; the first two are in the same order as for the cone.
void Cylinder_Settings(Scene_Node& node, const float* s) {
    node.Height = s[0];
    node.Bottom_Radius = s[1];
    node.Top_Radius = s[2];
}

} // namespace

void Statement_3D_Cube(Run_State& run) { Create_Sized<1, Kind_3D::Cube, Node_Shape::Cube, Cube_Settings>(run); }
void Statement_3D_Box(Run_State& run) { Create_Sized<3, Kind_3D::Box, Node_Shape::Cube, Box_Settings>(run); }
void Statement_3D_Sphere(Run_State& run) {
    Create_Sized<1, Kind_3D::Sphere, Node_Shape::Sphere, Sphere_Settings>(run);
}
void Statement_3D_Cone(Run_State& run) { Create_Sized<2, Kind_3D::Cone, Node_Shape::Cone, Cone_Settings>(run); }
void Statement_3D_Torus(Run_State& run) {
    Create_Sized<2, Kind_3D::Torus, Node_Shape::Torus, Torus_Settings>(run);
}
void Statement_3D_Cylinder(Run_State& run) {
    Create_Sized<3, Kind_3D::Cylinder, Node_Shape::Cylinder, Cylinder_Settings>(run);
}
void Statement_3D_Dodecahedron(Run_State& run) {
    Create_Plain<Kind_3D::Dodecahedron, Node_Shape::Dodecahedron>(run);
}
void Statement_3D_Teapot(Run_State& run) { Create_Plain<Kind_3D::Teapot, Node_Shape::Teapot>(run); }
// Meshes and actors start without a model here; Statement_3D_Load_Object gives them one.
void Statement_3D_Mesh(Run_State& run) { Create_Plain<Kind_3D::Mesh, Node_Shape::Free_Form>(run); }
void Statement_3D_Actor(Run_State& run) { Create_Plain<Kind_3D::Actor, Node_Shape::Actor>(run); }
void Statement_3D_Plane(Run_State& run) { Create_Plain<Kind_3D::Plane, Node_Shape::Plane>(run); }

void Statement_3D_Text(Run_State& run) {
    int n = 0;
    if (!New_3D_Number(run, n)) return;
    std::string text;
    if (!String_Value(run, run.Argument_2, text)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    // Comes after the string is evaluated, so an incorrect string is reported before a number
    // already in use.
    if (!Not_Yet_Defined(run, n)) return;
    auto node = std::make_unique<Scene_Node>(Node_Shape::Space_Text);
    // Starting look of a new text: Arial with a depth of 0.1.
    node->Font_Name = "Arial";
    node->Extrusion = 0.1f;
    node->Text = text;
    Place_New_Object(run, n, Kind_3D::Text, std::move(node));
}

// A new number starts a line at its point; each further 3D_LINE on that
// number adds a point, drawing a polyline.
void Statement_3D_Line(Run_State& run) {
    int n = 0;
    // Runs for a further point as well, so extending a line also needs a target scene, although
    // the point goes to the scene the line is already in.
    if (!New_3D_Number(run, n)) return;
    double coordinates[3] = {};
    const std::string* texts[] = {&run.Argument_2, &run.Argument_3, &run.Argument_4};
    // All three coordinates are evaluated before the number is looked up, so a bad coordinate adds
    // no point and creates no line.
    for (int i = 0; i < 3; ++i)
        if (!Number_Argument(run, *texts[i], coordinates[i])) return;
    const Vec3 point{To_Single(coordinates[0]), To_Single(coordinates[1]), To_Single(coordinates[2])};
    // A number in use is no error here, as it is in the other creating statements, provided it
    // belongs to a line. Points (0,0,0), (1,0,0) and (1,1,0) given to one number make a line of
    // three nodes.
    if (!Is_3D_Object_Free(run, n)) {
        const Entry_3D entry = Entry_Of_3D(run, n);
        if (entry.Kind != Kind_3D::Line || !entry.Node) {
            Raise_Error(run, Error::Command_Not_For_Object_3D_Kind);
            return;
        }
        entry.Node->Line_Nodes.push_back(point);
        if (Scene* scene = Scene_Of_3D_Object(run, n)) scene->Changed();
        return;
    }
    auto node = std::make_unique<Scene_Node>(Node_Shape::Lines);
    // A new line is black and 1 wide; later points do not alter either.
    node->Line_Colour = {0, 0, 0};
    node->Line_Width = 1;
    node->Line_Nodes.push_back(point);
    Place_New_Object(run, n, Kind_3D::Line, std::move(node));
}

// The sky box keeps the registry's capacity: its number must already fit.
void Statement_3D_Sky_Box(Run_State& run) {
    double value = 0;
    // The range comes before the test for a scene, the reverse of New_3D_Number, so with no scene
    // a number beyond the limit gives 76 and not 80.
    if (!Number_3D_In_Range(run, run.Argument_1, value)) return;
    if (run.Windows->Scene3D.Scene3D_Count == 0 || Target_Scene(run) == nullptr) {
        Raise_Error(run, Error::No_Scene3D_For_Object_3D);
        return;
    }
    const int n = Real_To_Integer(value);
    if (!Not_Yet_Defined(run, n)) return;
    Place_New_Object(run, n, Kind_3D::Sky_Box, std::make_unique<Scene_Node>(Node_Shape::Sky_Box));
}

} // namespace kestrilon
