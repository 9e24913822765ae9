// SCENE2D and the sprite statements: the sprite target, SPRITE, the loads of
// a sprite's picture, its place, scale and visibility, the deletions and the
// setting of new sprites' visibility.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/run/statement_fault.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "windows/drawing/drawing_surface.h"
#include "windows/objects/object_checks.h"
#include "windows/objects/object_statements.h"
#include "windows/sprites/sprite_table.h"

namespace kestrilon {

namespace {

constexpr int Sprite_Kind = 1; // the only kind: a sprite made by SPRITE

// ---- checks shared by the statements on one sprite

// The sprite number: evaluated (54), then 0 < value <= Max_Sprites before
// rounding (77); the two loads accept 0.
bool Sprite_Number_Value(Run_State& run, bool zero_accepted, double& value) {
    if (!Numeric_Value(run, run.Argument_1, value)) {
        Raise_Error(run, Error::Not_Correct_Sprite_Number_Expression);
        return false;
    }
    const bool above_floor = zero_accepted ? value >= 0 : value > 0;
    if (!(above_floor && value <= run.Windows->Sprites.Max_Sprites)) {
        Raise_Error(run, Error::Sprite_Number_Out_Of_Range);
        return false;
    }
    return true;
}

// A further numeric argument (29).
bool Number_Argument(Run_State& run, const std::string& text, double& value) {
    if (!Numeric_Value(run, text, value)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return false;
    }
    return true;
}

// A scale factor: a number (29) above 0 (79).
bool Factor_Argument(Run_State& run, const std::string& text, double& factor) {
    if (!Number_Argument(run, text, factor)) return false;
    if (!(factor > 0)) {
        Raise_Error(run, Error::Zero_Or_Negative_Value);
        return false;
    }
    return true;
}

// The rounded number names an existing sprite (114).
bool Existing_Sprite(Run_State& run, double value, Sprite_Entry*& entry) {
    entry = Sprite_Entry_Of(run.Windows->Sprites, Real_To_Integer(value));
    if (!entry) {
        Raise_Error(run, Error::Sprite_Does_Not_Exist);
        return false;
    }
    return true;
}

// The common checks of a statement with no further argument.
bool Sprite_Argument(Run_State& run, Sprite_Entry*& entry) {
    double value = 0;
    return Sprite_Number_Value(run, false, value) && Existing_Sprite(run, value, entry);
}

// The sprite acts only when it is of kind 1 (every sprite is).
Sprite_Picture* Control_Of(Sprite_Entry& entry) {
    return entry.Kind == Sprite_Kind ? entry.Control.get() : nullptr;
}

// After a load the sprite is at the top left of its box, shown or not as
// new sprites are.
void Loaded(Run_State& run, Sprite_Picture& sprite, const QImage& picture) {
    sprite.Set_Picture(picture, run.Windows->Sprites.Sprite_Transparent_Colour);
    sprite.Move_To(0, 0);
    sprite.Set_Enabled(run.Windows->Sprites.Sprite_Create_Visible);
}

// ---- the scene and the target

void Statement_Scene2D(Run_State& run) {
    int n = 0;
    if (!Create_Object(run, Kind::Scene2D, n)) return;
    if (run.Windows->Sprites.Target_Sprite == 0 && !Is_Object_Free(run, n)) run.Windows->Sprites.Target_Sprite = n;
}

void Statement_Sprite_Target_Is(Run_State& run) {
    int n = 0;
    if (!Defined_Object_Argument(run, run.Argument_1, n)) return;
    if (Kind_Of(run, n) != Kind::Scene2D) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return;
    }
    run.Windows->Sprites.Target_Sprite = n;
}

// ---- creation and deletion

void Statement_Sprite(Run_State& run) {
    double value = 0;
    if (!Numeric_Value(run, run.Argument_1, value)) {
        Raise_Error(run, Error::Not_Correct_Sprite_Number_Expression);
        return;
    }
    const int n = Real_To_Integer(value);
    if (n < 1) {
        Raise_Error(run, Error::Sprite_Number_Out_Of_Range);
        return;
    }
    Sprite_State& sprites = run.Windows->Sprites;
    if (n > sprites.Max_Sprites) sprites.Max_Sprites = n; // stays raised whatever follows
    // No SCENE2D, or the target scene was deleted and none chosen since.
    if (run.Windows->Objects.Kind_Tables[Kind::Scene2D].Live_Count == 0 || sprites.Target_Sprite == 0) {
        Raise_Error(run, Error::No_Scene2D_For_Sprite);
        return;
    }
    if (!Is_Sprite_Free(sprites, n)) {
        Raise_Error(run, Error::Sprite_Number_Already_Defined);
        return;
    }
    Sprite_Entry& entry = Register_Sprite(sprites, n, Sprite_Kind);
    entry.Scene_Number = sprites.Target_Sprite;
}

void Statement_Sprite_Delete(Run_State& run) {
    Sprite_Entry* entry = nullptr;
    if (!Sprite_Argument(run, entry)) return;
    // The control leaves its box, which composes the area it covered again.
    run.Windows->Sprites.Sprite_Table.erase(entry->Number);
    run.Windows->Sprites.Count_Sprites -= 1;
}

void Statement_Sprite_Delete_All(Run_State& run) {
    if (run.Windows->Sprites.Count_Sprites == 0) return;
    Delete_All_Sprites(run);
    Redraw_All_Scenes(run);
}

// ---- pictures

void Statement_Sprite_File_Load(Run_State& run) {
    double value = 0;
    if (!Sprite_Number_Value(run, true, value)) return;
    std::string name;
    if (!String_Value(run, run.Argument_2, name)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    Sprite_Entry* entry = nullptr;
    if (!Existing_Sprite(run, value, entry)) return;
    Sprite_Picture* sprite = Control_Of(*entry);
    if (!sprite) return;
    // Placed in its box before the picture is read: a failed load leaves it
    // there with its previous picture.
    sprite->Place_In(Scene_Box(run, entry->Scene_Number));
    QImage picture;
    if (!Read_Bitmap_Resource_First(name, picture)) {
        Raise_Error(run, Error::Impossible_To_Load_File);
        return;
    }
    Loaded(run, *sprite, picture);
}

void Statement_Sprite_Image_Load(Run_State& run) {
    double value = 0;
    if (!Sprite_Number_Value(run, true, value)) return;
    double object = 0;
    if (!Object_Number_Value(run, run.Argument_2, object)) return;
    Sprite_Entry* entry = nullptr;
    if (!Existing_Sprite(run, value, entry)) return;
    const int m = Real_To_Integer(object);
    Sprite_Picture* sprite = Control_Of(*entry);
    if (!sprite) return;
    sprite->Place_In(Scene_Box(run, entry->Scene_Number));
    // Any object but a defined IMAGE gives an empty picture.
    QImage picture;
    if (m >= 1 && m <= run.Windows->Objects.Max_Object_Number && !Is_Object_Free(run, m) &&
        Kind_Of(run, m) == Kind::Image)
        if (const Object_Component* image = Component_Of(run, m)) picture = image->Bitmap;
    Loaded(run, *sprite, picture);
    // No memory for the copy.
    if (!picture.isNull() && sprite->Or_Image.isNull()) Raise_Error(run, Error::Impossible_To_Load_File);
}

// ---- place

void Statement_Sprite_Position(Run_State& run) {
    double value = 0, x = 0, y = 0;
    if (!Sprite_Number_Value(run, false, value)) return;
    if (!Number_Argument(run, run.Argument_2, x) || !Number_Argument(run, run.Argument_3, y)) return;
    const int left = Real_To_Integer(x), top = Real_To_Integer(y);
    Sprite_Entry* entry = nullptr;
    if (!Existing_Sprite(run, value, entry)) return;
    if (Sprite_Picture* sprite = Control_Of(*entry)) sprite->Move_To(left, top);
}

template <bool Horizontal> void Statement_Sprite_Axis_Position(Run_State& run) {
    double value = 0, v = 0;
    if (!Sprite_Number_Value(run, false, value)) return;
    if (!Number_Argument(run, run.Argument_2, v)) return;
    const int place = Real_To_Integer(v);
    Sprite_Entry* entry = nullptr;
    if (!Existing_Sprite(run, value, entry)) return;
    if (Sprite_Picture* sprite = Control_Of(*entry))
        Horizontal ? sprite->Move_To(place, sprite->Top) : sprite->Move_To(sprite->Left, place);
}

// ---- scale

// round(size x factor), nearest with halves to even.
double Scaled_Size(int size, double factor) { return std::nearbyint(static_cast<double>(size) * factor); }

std::string Size_Text(double size) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", size);
    return text;
}

// The current picture stretched over a new size (nearest pixel), the mask
// rebuilt from it. A picture with a side of 0 pixels is empty; so is one
// scaled from an empty picture, whose sides stay 0 as 0 times any factor.
void Scale_Sprite(Run_State& run, Sprite_Picture& sprite, double width, double height, const char* statement) {
    if (!(width <= Largest_Window_Surface && height <= Largest_Window_Surface))
        Raise_Fault(std::string(statement) + ": a sprite of " + Size_Text(width) + " x " + Size_Text(height) +
                    " pixels is larger than " + std::to_string(Largest_Window_Surface) + " pixels each way");
    const QSize size(static_cast<int>(width), static_cast<int>(height));
    const QImage current = sprite.Or_Image; // the working copy T
    QImage scaled;
    if (!size.isEmpty() && !current.isNull()) {
        scaled = current.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (scaled.isNull()) Raise_Fault(std::string(statement) + ": no memory for the scaled sprite");
    }
    sprite.Set_Picture(scaled, run.Windows->Sprites.Sprite_Transparent_Colour, size);
}

void Statement_Sprite_Scale(Run_State& run) {
    double value = 0, sx = 0, sy = 0;
    if (!Sprite_Number_Value(run, false, value)) return;
    if (!Factor_Argument(run, run.Argument_2, sx) || !Factor_Argument(run, run.Argument_3, sy)) return;
    Sprite_Entry* entry = nullptr;
    if (!Existing_Sprite(run, value, entry)) return;
    Sprite_Picture* sprite = Control_Of(*entry);
    if (!sprite) return;
    Scale_Sprite(run, *sprite, Scaled_Size(sprite->Size.width(), sx), Scaled_Size(sprite->Size.height(), sy),
                 "SPRITE_SCALE");
}

template <bool Horizontal> void Statement_Sprite_Axis_Scale(Run_State& run) {
    double value = 0, s = 0;
    if (!Sprite_Number_Value(run, false, value)) return;
    if (!Factor_Argument(run, run.Argument_2, s)) return;
    Sprite_Entry* entry = nullptr;
    if (!Existing_Sprite(run, value, entry)) return;
    Sprite_Picture* sprite = Control_Of(*entry);
    if (!sprite) return;
    const QSize size = sprite->Size;
    if (Horizontal)
        Scale_Sprite(run, *sprite, Scaled_Size(size.width(), s), size.height(), "SPRITE_X_SCALE");
    else
        Scale_Sprite(run, *sprite, size.width(), Scaled_Size(size.height(), s), "SPRITE_Y_SCALE");
}

// ---- visibility

template <bool Shown> void Statement_Sprite_Show_Or_Hide(Run_State& run) {
    Sprite_Entry* entry = nullptr;
    if (!Sprite_Argument(run, entry)) return;
    if (Sprite_Picture* sprite = Control_Of(*entry)) sprite->Set_Enabled(Shown);
}

template <bool Shown> void Statement_Sprite_Show_Or_Hide_All(Run_State& run) {
    if (run.Windows->Sprites.Count_Sprites == 0) return;
    for (auto& [number, entry] : run.Windows->Sprites.Sprite_Table)
        if (Sprite_Picture* sprite = Control_Of(entry)) sprite->Set_Enabled(Shown);
    Redraw_All_Scenes(run);
}

template <bool Visible> void Statement_Sprite_Create_Visibility(Run_State& run) {
    run.Windows->Sprites.Sprite_Create_Visible = Visible;
}

constexpr Handler_Binding Bindings[] = {
    {Code::SCENE2D, Statement_Scene2D},
    {Code::SPRITE_TARGET_IS, Statement_Sprite_Target_Is},
    {Code::SPRITE, Statement_Sprite},
    {Code::SPRITE_FILE_LOAD, Statement_Sprite_File_Load},
    {Code::SPRITE_IMAGE_LOAD, Statement_Sprite_Image_Load},
    {Code::SPRITE_POSITION, Statement_Sprite_Position},
    {Code::SPRITE_X_POSITION, Statement_Sprite_Axis_Position<true>},
    {Code::SPRITE_Y_POSITION, Statement_Sprite_Axis_Position<false>},
    {Code::SPRITE_SCALE, Statement_Sprite_Scale},
    {Code::SPRITE_X_SCALE, Statement_Sprite_Axis_Scale<true>},
    {Code::SPRITE_Y_SCALE, Statement_Sprite_Axis_Scale<false>},
    {Code::SPRITE_SHOW, Statement_Sprite_Show_Or_Hide<true>},
    {Code::SPRITE_HIDE, Statement_Sprite_Show_Or_Hide<false>},
    {Code::SPRITE_SHOW_ALL, Statement_Sprite_Show_Or_Hide_All<true>},
    {Code::SPRITE_HIDE_ALL, Statement_Sprite_Show_Or_Hide_All<false>},
    {Code::SPRITE_DELETE, Statement_Sprite_Delete},
    {Code::SPRITE_DELETE_ALL, Statement_Sprite_Delete_All},
    {Code::SPRITE_CREATE_SHOW, Statement_Sprite_Create_Visibility<true>},
    {Code::SPRITE_CREATE_HIDE, Statement_Sprite_Create_Visibility<false>},
};

} // namespace

std::span<const Handler_Binding> Sprite_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
