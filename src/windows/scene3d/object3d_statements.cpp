// The statements that act on an existing 3D object: place, move, turn,
// scale, show or hide, colour, transparency, and the settings of lines,
// planes and texts. Checks in the language's order: the number and its
// range, the further arguments with their own tests, a scene (for some),
// existence, then the kind; a kind the statement does not act on is left
// alone without an error, except for the kind-bound settings (98).
#include <functional>
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/scene3d_checks.h"
#include "windows/scene3d/scene3d_handlers.h"
#include "windows/scene3d/scene3d_registry.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_values.h"
#include "windows/objects/object_kinds.h"

namespace kestrilon {
namespace {

using namespace Kind_3D;

// Everything but the sky box: what is placed, turned and coloured.
constexpr Kind_Set Placed_Kinds{Cube, Box, Sphere, Cone, Torus, Cylinder, Dodecahedron, Teapot,
                                Text, Line, Mesh, Actor, Plane};
// The sky box can be shown and hidden, but the other rules leave it out.
constexpr Kind_Set Shown_Kinds = Placed_Kinds | Kind_Set{Sky_Box};

// What a further argument must satisfy: Any takes every number, Positive those above 0, Colour
// those from 0 to 255.
enum class Test { Any, Positive, Colour };

// What a statement demands before it acts. The rules below are written by position, such as {3,
// Test::Any, true}, so changing the order of the fields changes their meaning.
struct Object_Rule {
    int Count = 0;            // further numeric arguments
    Test Value_Test = Test::Any;
    bool Needs_Scene = false; // 81 when no SCENE3D exists
    Kind_Set Acts_On = Placed_Kinds;
};

// Filled by Object_Applies and handed to the action. Entries past the rule's Count stay 0.
struct Object_Call {
    int Number = 0;
    int Kind = 0;
    // Borrowed from the registry's entry; the action must not delete it.
    Scene_Node* Node = nullptr;
    float Values[3] = {};
    // The same arguments in double precision, for actions that still calculate with them, such as
    // the division by 255.
    double Raw[3] = {};
};

// i runs from 0 to 2 and skips Argument_1, which holds the object's number.
const std::string& Further_Text(Run_State& run, int i) {
    return i == 0 ? run.Argument_2 : i == 1 ? run.Argument_3 : run.Argument_4;
}

// Runs the checks; true when the statement goes on to act (the object's
// kind is one it acts on).
bool Object_Applies(Run_State& run, const Object_Rule& rule, Object_Call& call) {
    double value = 0;
    if (!Number_3D_In_Range(run, run.Argument_1, value)) return false;
    // All further arguments are checked before the object is looked up, so a bad value is reported
    // even when the object does not exist. The first failure ends the loop with its error raised.
    for (int i = 0; i < rule.Count; ++i) {
        double& raw = call.Raw[i];
        const std::string& text = Further_Text(run, i);
        const bool ok = rule.Value_Test == Test::Positive ? Size_Argument(run, text, raw)
                        : rule.Value_Test == Test::Colour ? Colour_Argument(run, text, raw)
                                                          : Number_Argument(run, text, raw);
        if (!ok) return false;
        call.Values[i] = To_Single(raw);
    }
    // Comes after the arguments: with no scene and a bad coordinate, the coordinate's error is the
    // one raised.
    if (rule.Needs_Scene && run.Windows->Scene3D.Scene3D_Count == 0)
        return !Raise_Error(run, Error::No_Scene3D_Created);
    // Uses the value evaluated at the top, so the expression for the number is evaluated only
    // once.
    if (!Defined_3D_Number(run, value, call.Number)) return false;
    const Entry_3D entry = Entry_Of_3D(run, call.Number);
    call.Kind = entry.Kind;
    call.Node = entry.Node;
    // False without an error: an unsuitable kind, or an entry without a node, makes the statement
    // do nothing.
    return call.Node != nullptr && rule.Acts_On.Has(call.Kind);
}

// The common path of most statements below: check, act, then ask for a repaint. The action runs at
// most once and before this returns, so a rule written in place at the call lives long enough.
void Run_On_Object(Run_State& run, const Object_Rule& rule, const std::function<void(Object_Call&)>& act) {
    Object_Call call;
    if (!Object_Applies(run, rule, call)) return;
    act(call);
    // Asked for after the action, on the scene that holds the object, which need not be the target
    // scene.
    if (Scene* scene = Scene_Of_3D_Object(run, call.Number)) scene->Changed();
}

// The statements that set all three axes require a scene; those for a single axis use the rules
// that do not.
constexpr Object_Rule Three_Numbers_In_Scene{3, Test::Any, true};
constexpr Object_Rule One_Number{1, Test::Any, false};
// Scale factors have to be above 0, so an object cannot be mirrored by a negative one.
constexpr Object_Rule Three_Scales{3, Test::Positive, true};
constexpr Object_Rule One_Scale{1, Test::Positive, false};

// The kind-bound settings: number, the value (rounded where it is a count),
// existence, then the kind (98).
bool Setting_Applies(Run_State& run, int kind, double& setting, int& n, Scene_Node*& node) {
    double value = 0;
    if (!Number_3D_In_Range(run, run.Argument_1, value)) return false;
    if (!Size_Argument(run, run.Argument_2, setting)) return false;
    if (!Defined_3D_Number(run, value, n)) return false;
    const Entry_3D entry = Entry_Of_3D(run, n);
    if (entry.Kind != kind || !entry.Node) return !Raise_Error(run, Error::Command_Not_For_Object_3D_Kind);
    node = entry.Node;
    return true;
}

// tiles names the member to set, which lets both directions share one set of checks.
void Set_Tiles(Run_State& run, int Scene_Node::*tiles) {
    double value = 0;
    int n = 0;
    Scene_Node* node = nullptr;
    if (!Setting_Applies(run, Plane, value, n, node)) return;
    // The value was tested above 0 before this rounding; 2.6 is stored as 3.
    node->*tiles = Real_To_Integer(value);
    if (Scene* scene = Scene_Of_3D_Object(run, n)) scene->Changed();
}

} // namespace

// Replaces the whole position; nothing is added to the old one. The single-axis statements below
// leave the other two coordinates as they are.
void Statement_3D_Position(Run_State& run) {
    Run_On_Object(run, Three_Numbers_In_Scene, [](Object_Call& c) {
        c.Node->Position = {c.Values[0], c.Values[1], c.Values[2]};
    });
}
void Statement_3D_X_Position(Run_State& run) {
    Run_On_Object(run, One_Number, [](Object_Call& c) { c.Node->Position.X = c.Values[0]; });
}
void Statement_3D_Y_Position(Run_State& run) {
    Run_On_Object(run, One_Number, [](Object_Call& c) { c.Node->Position.Y = c.Values[0]; });
}
void Statement_3D_Z_Position(Run_State& run) {
    Run_On_Object(run, One_Number, [](Object_Call& c) { c.Node->Position.Z = c.Values[0]; });
}
void Statement_3D_Move(Run_State& run) {
    // Takes one number but needs a scene, which One_Number does not ask for, so it has a rule of
    // its own.
    Run_On_Object(run, {1, Test::Any, true}, [](Object_Call& c) { c.Node->Move(c.Values[0]); });
}
void Statement_3D_Rotate(Run_State& run) {
    // The arguments come as X, Y, Z and go to pitch, turn and roll, the same pairing the
    // single-axis statements use.
    Run_On_Object(run, Three_Numbers_In_Scene, [](Object_Call& c) {
        c.Node->Set_Pitch_Angle(c.Values[0]);
        c.Node->Set_Turn_Angle(c.Values[1]);
        c.Node->Set_Roll_Angle(c.Values[2]);
    });
}
void Statement_3D_X_Rotate(Run_State& run) {
    Run_On_Object(run, One_Number, [](Object_Call& c) { c.Node->Set_Pitch_Angle(c.Values[0]); });
}
void Statement_3D_Y_Rotate(Run_State& run) {
    Run_On_Object(run, One_Number, [](Object_Call& c) { c.Node->Set_Turn_Angle(c.Values[0]); });
}
void Statement_3D_Z_Rotate(Run_State& run) {
    Run_On_Object(run, One_Number, [](Object_Call& c) { c.Node->Set_Roll_Angle(c.Values[0]); });
}
void Statement_3D_Scale(Run_State& run) {
    // Sets the factors outright, so scaling by 2 twice leaves 2 and not 4.
    Run_On_Object(run, Three_Scales, [](Object_Call& c) {
        c.Node->Scale = {c.Values[0], c.Values[1], c.Values[2]};
    });
}
void Statement_3D_X_Scale(Run_State& run) {
    Run_On_Object(run, One_Scale, [](Object_Call& c) { c.Node->Scale.X = c.Values[0]; });
}
void Statement_3D_Y_Scale(Run_State& run) {
    Run_On_Object(run, One_Scale, [](Object_Call& c) { c.Node->Scale.Y = c.Values[0]; });
}
void Statement_3D_Z_Scale(Run_State& run) {
    Run_On_Object(run, One_Scale, [](Object_Call& c) { c.Node->Scale.Z = c.Values[0]; });
}
void Statement_3D_Show(Run_State& run) {
    // Reads no further argument, and names Shown_Kinds because the default set would leave the sky
    // box out.
    Run_On_Object(run, {0, Test::Any, false, Shown_Kinds}, [](Object_Call& c) { c.Node->Visible = true; });
}
void Statement_3D_Hide(Run_State& run) {
    Run_On_Object(run, {0, Test::Any, false, Shown_Kinds}, [](Object_Call& c) { c.Node->Visible = false; });
}
void Statement_3D_Color(Run_State& run) {
    Run_On_Object(run, {3, Test::Colour, false}, [](Object_Call& c) {
        // The colour is stored as the material's emission, each part brought from 0 .. 255 to 0 ..
        // 1: 51 becomes 0.2 and 255 becomes 1.
        c.Node->Material.Emission = {static_cast<float>(c.Raw[0] / 255), static_cast<float>(c.Raw[1] / 255),
                                     static_cast<float>(c.Raw[2] / 255)};
    });
}
void Statement_3D_Transparent(Run_State& run) {
    Run_On_Object(run, {1, Test::Colour, false}, [](Object_Call& c) {
        // Alpha is the reverse of the argument: 0 gives 1, fully opaque, 51 gives 0.8 and 255
        // gives 0, fully transparent. Blending is switched on even for 0.
        c.Node->Material.Diffuse_Alpha = static_cast<float>(1 - c.Raw[0] / 255);
        c.Node->Material.Transparency_Blending = true;
    });
}

// The width is rounded and must be 1 .. 200 (121) before the kind is looked at.
void Statement_3D_Line_Width(Run_State& run) {
    double value = 0, width = 0;
    if (!Number_3D_In_Range(run, run.Argument_1, value)) return;
    if (!Number_Argument(run, run.Argument_2, width)) return;
    int n = 0;
    // Existence is tested before the width's range here, so an unknown number gives 92 even when
    // the width is out of range as well.
    if (!Defined_3D_Number(run, value, n)) return;
    const int rounded = Real_To_Integer(width);
    // The rounded width is tested: 200.4 counts as 200 and passes, while 0.4 counts as 0 and is
    // refused.
    if (rounded < 1 || rounded > 200) {
        Raise_Error(run, Error::Value_Not_Above_0_And_Below_200);
        return;
    }
    const Entry_3D entry = Entry_Of_3D(run, n);
    if (entry.Kind != Line || !entry.Node) {
        Raise_Error(run, Error::Command_Not_For_Object_3D_Kind);
        return;
    }
    entry.Node->Line_Width = rounded;
    if (Scene* scene = Scene_Of_3D_Object(run, n)) scene->Changed();
}

// U sets the tiles along X and V those along Y; both accept planes only.
void Statement_3D_U_Tile(Run_State& run) { Set_Tiles(run, &Scene_Node::X_Tiles); }
void Statement_3D_V_Tile(Run_State& run) { Set_Tiles(run, &Scene_Node::Y_Tiles); }

void Statement_3D_Text_Change(Run_State& run) {
    double value = 0;
    if (!Number_3D_In_Range(run, run.Argument_1, value)) return;
    std::string text;
    // The string is evaluated before the object is looked up, so an incorrect one is reported
    // first and the old text stays.
    if (!String_Value(run, run.Argument_2, text)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    int n = 0;
    if (!Defined_3D_Number(run, value, n)) return;
    const Entry_3D entry = Entry_Of_3D(run, n);
    if (entry.Kind != Kind_3D::Text || !entry.Node) {
        Raise_Error(run, Error::Command_Not_For_Object_3D_Kind);
        return;
    }
    entry.Node->Text = text;
    if (Scene* scene = Scene_Of_3D_Object(run, n)) scene->Changed();
}

} // namespace kestrilon
