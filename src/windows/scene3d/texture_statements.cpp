// 3D_LOAD_TEXTURE, the six sky box face statements and 3D_IMAGE_TEXTURE.
// Checks in the language's order: the 3D number, the picture name and its
// ending (or the IMAGE's number), then the kind. A sky box takes no
// texture of its own, only face pictures.
#include <memory>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/scene3d_checks.h"
#include "windows/scene3d/scene3d_registry.h"
#include "windows/scene3d/texture_model_handlers.h"
#include "windows/scene3d/texture_pictures.h"
#include "core/statements/statement_values.h"
#include "windows/objects/object_checks.h"
#include "windows/objects/object_kinds.h"
#include "windows/objects/object_table.h"

namespace kestrilon {
namespace {

using namespace Kind_3D;

// What shows a material texture: all but the line and the sky box.
constexpr Kind_Set Textured_Kinds{Cube, Box, Sphere, Cone, Torus, Cylinder, Dodecahedron, Teapot,
                                  Text, Mesh, Actor, Plane};

// The 3D number (53, 76, 92), the name (52), its ending (128).
bool Picture_Arguments(Run_State& run, int& n, std::string& name, Picture_Type& type) {
    if (!Check_Existing_3D_Object(run, run.Argument_1, n)) return false;
    if (!String_Value(run, run.Argument_2, name))
        return !Raise_Error(run, Error::Not_Correct_String_Expression);
    type = Picture_Type_Of(name);
    if (type == Picture_Type::Refused) return !Raise_Error(run, Error::Not_Correct_File_Format);
    return true;
}

void Changed(Run_State& run, int n) {
    if (Scene* scene = Scene_Of_3D_Object(run, n)) scene->Changed();
}

void Load_Face(Run_State& run, Sky_Face face) {
    int n = 0;
    std::string name;
    Picture_Type type{};
    if (!Picture_Arguments(run, n, name, type)) return;
    const Entry_3D entry = Entry_Of_3D(run, n);
    if (entry.Kind != Sky_Box || !entry.Node) {
        Raise_Error(run, Error::Command_Not_For_Object_3D_Kind);
        return;
    }
    if (!entry.Node->Sky_Box_Materials) entry.Node->Sky_Box_Materials = std::make_unique<Material_Library>();
    Material_Library& library = *entry.Node->Sky_Box_Materials;
    // A second picture for a face joins the library under a changed name;
    // the face keeps showing the material of its own name, the first one.
    library.Add(Sky_Face_Name(face), Load_Texture_Picture(name, type));
    library.Face_Material[static_cast<std::size_t>(face)] = Sky_Face_Name(face);
    Changed(run, n);
}

} // namespace

void Statement_3D_Load_Texture(Run_State& run) {
    int n = 0;
    std::string name;
    Picture_Type type{};
    if (!Picture_Arguments(run, n, name, type)) return;
    const Entry_3D entry = Entry_Of_3D(run, n);
    if (entry.Kind == Sky_Box) return;
    if (!Textured_Kinds.Has(entry.Kind) || !entry.Node) {
        Raise_Error(run, Error::Command_Not_For_Object_3D_Kind);
        return;
    }
    entry.Node->Material.Texture_Picture = Load_Texture_Picture(name, type);
    Changed(run, n);
}

void Statement_3D_Load_Texture_Top(Run_State& run) { Load_Face(run, Sky_Face::Top); }
void Statement_3D_Load_Texture_Bottom(Run_State& run) { Load_Face(run, Sky_Face::Bottom); }
void Statement_3D_Load_Texture_Left(Run_State& run) { Load_Face(run, Sky_Face::Left); }
void Statement_3D_Load_Texture_Right(Run_State& run) { Load_Face(run, Sky_Face::Right); }
void Statement_3D_Load_Texture_Front(Run_State& run) { Load_Face(run, Sky_Face::Front); }
void Statement_3D_Load_Texture_Back(Run_State& run) { Load_Face(run, Sky_Face::Back); }

// The IMAGE's picture is copied: drawing on the IMAGE later does not
// change the texture. Another kind of object has no picture to give (50).
void Statement_3D_Image_Texture(Run_State& run) {
    int n = 0, m = 0;
    if (!Check_Existing_3D_Object(run, run.Argument_1, n)) return;
    if (!Defined_Object_Argument(run, run.Argument_2, m)) return;
    const Entry_3D entry = Entry_Of_3D(run, n);
    if (entry.Kind == Sky_Box) return;
    if (!Textured_Kinds.Has(entry.Kind) || !entry.Node) {
        Raise_Error(run, Error::Command_Not_For_Object_3D_Kind);
        return;
    }
    const Object_Component* image = Kind_Of(run, m) == Kind::Image ? Component_Of(run, m) : nullptr;
    if (!image) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return;
    }
    entry.Node->Material.Texture_Picture = image->Bitmap.copy();
    Changed(run, n);
}

} // namespace kestrilon
