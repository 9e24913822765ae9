/*
 * Maps the names of the window system's functions to their bodies, and holds the body of
 * HANDLE_FORM itself. The other bodies come from the included function headers and meet here in
 * one constant table. Window_Function_Body_Of searches that table by halves and hands back a plain
 * function pointer, which the caller then runs with its own state and arguments. The search
 * depends on the order of the rows, and nothing here checks that order.
 */
#include "windows/functions/functions_windows.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/shared/qstring_cp1252.h"
#include "windows/functions/functions_3d.h"
#include "windows/functions/functions_3d_actors.h"
#include "windows/functions/functions_collision.h"
#include "windows/functions/functions_drawing.h"
#include "windows/functions/functions_lists.h"
#include "windows/functions/functions_object_texts.h"
#include "windows/functions/functions_objects.h"
#include "windows/functions/functions_sprites.h"

namespace kestrilon {
namespace {

// Only the interpreter's own top-level windows are searched; the handle is
// the native window id (the X window id on X11) in 32 bits.
bool Function_Handle_Form(Run_State&, const Function_Value* a, Function_Result& result) {
    // Zero is the answer for "no such window"; a caption that matches nothing is not a failure, so
    // every path returns true.
    result.Number = 0;
    // Widgets exist only under a QApplication. With no application object, or one without widgets,
    // the cast gives null and the list of windows is not touched.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
    const QString caption = Cp1252_To_QString(a[0].Text);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The caption must match exactly, upper and lower case included. When several windows
        // share it, the first in Qt's list wins, and that list has no promised order.
        if (!widget->isWindow() || widget->windowTitle() != caption) continue;
        // Asking for winId makes Qt create the native window if the widget has none yet, so this
        // read can have an effect. The cast keeps the low 32 bits: 0x100000005 would become 5.
        result.Number = static_cast<std::uint32_t>(widget->winId());
        return true;
    }
    return true;
}

// One row of the table. Name views a string literal, which lives as long as the program, so the
// row owns nothing.
struct Named_Body {
    std::string_view Name;
    Function_Body Body;
};

// Sorted by name.
constexpr Named_Body Bodies[] = {
    {"ACTIVE", Function_Active},
    {"CAPTION$", Function_Caption},
    {"CARET_POSITION", Function_Caret_Position},
    {"CHECKED", Function_Checked},
    {"CLICKED", Function_Clicked},
    {"COLOR_PIXEL_BLUE", Function_Color_Pixel_Blue},
    {"COLOR_PIXEL_GREEN", Function_Color_Pixel_Green},
    {"COLOR_PIXEL_RED", Function_Color_Pixel_Red},
    {"COUNT", Function_Count},
    {"DOUBLE_CLICKED", Function_Double_Clicked},
    {"FILE_NAME$", Function_File_Name},
    {"GRID_READ$", Function_Grid_Read},
    {"GRID_X_TO_COLUMN", Function_Grid_X_To_Column},
    {"GRID_Y_TO_ROW", Function_Grid_Y_To_Row},
    {"HANDLE", Function_Handle},
    {"HANDLE_CANVAS", Function_Handle_Canvas},
    {"HANDLE_FORM", Function_Handle_Form},
    {"HEIGHT", Function_Height},
    {"HIDE", Function_Hide},
    {"INACTIVE", Function_Inactive},
    {"ITEM_INDEX", Function_Item_Index},
    {"ITEM_INDEX$", Function_Item_Index_Text},
    {"ITEM_READ$", Function_Item_Read},
    {"LEFT", Function_Left_Of_Object},
    {"MOUSE_LEFT_DOWN", Function_Mouse_Left_Down},
    {"MOUSE_LEFT_UP", Function_Mouse_Left_Up},
    {"MOUSE_RIGHT_DOWN", Function_Mouse_Right_Down},
    {"MOUSE_RIGHT_UP", Function_Mouse_Right_Up},
    {"MOUSE_X_LEFT_DOWN", Function_Mouse_X_Left_Down},
    {"MOUSE_X_LEFT_UP", Function_Mouse_X_Left_Up},
    {"MOUSE_X_POSITION", Function_Mouse_X_Position},
    {"MOUSE_X_RIGHT_DOWN", Function_Mouse_X_Right_Down},
    {"MOUSE_X_RIGHT_UP", Function_Mouse_X_Right_Up},
    {"MOUSE_Y_LEFT_DOWN", Function_Mouse_Y_Left_Down},
    {"MOUSE_Y_LEFT_UP", Function_Mouse_Y_Left_Up},
    {"MOUSE_Y_POSITION", Function_Mouse_Y_Position},
    {"MOUSE_Y_RIGHT_DOWN", Function_Mouse_Y_Right_Down},
    {"MOUSE_Y_RIGHT_UP", Function_Mouse_Y_Right_Up},
    {"O3D_ANIMATION_COUNT", Function_O3D_Animation_Count},
    {"O3D_ANIMATION_FRAME_COUNT", Function_O3D_Animation_Frame_Count},
    {"O3D_ANIMATION_FRAME_END", Function_O3D_Animation_Frame_End},
    {"O3D_ANIMATION_FRAME_START", Function_O3D_Animation_Frame_Start},
    {"O3D_COLLISION", Function_O3D_Collision},
    {"O3D_FRAME_COUNT", Function_O3D_Frame_Count},
    {"O3D_OBJECT_EXISTS", Function_O3D_Object_Exists},
    {"O3D_OBJECT_TYPE", Function_O3D_Object_Type},
    {"O3D_X_POSITION", Function_O3D_X_Position},
    {"O3D_X_ROTATE", Function_O3D_X_Rotate},
    {"O3D_X_SCALE", Function_O3D_X_Scale},
    {"O3D_Y_POSITION", Function_O3D_Y_Position},
    {"O3D_Y_ROTATE", Function_O3D_Y_Rotate},
    {"O3D_Y_SCALE", Function_O3D_Y_Scale},
    {"O3D_Z_POSITION", Function_O3D_Z_Position},
    {"O3D_Z_ROTATE", Function_O3D_Z_Rotate},
    {"O3D_Z_SCALE", Function_O3D_Z_Scale},
    {"OBJECT_EXISTS", Function_Object_Exists},
    {"OBJECT_INTERNAL", Function_Object_Internal},
    {"OBJECT_PARENT", Function_Object_Parent},
    {"OBJECT_TYPE", Function_Object_Type},
    {"POSITION", Function_Position},
    {"SELECT_READ$", Function_Select_Read},
    {"SHOW", Function_Show},
    {"SPRITE_EXISTS", Function_Sprite_Exists},
    {"SPRITE_HEIGHT", Function_Sprite_Height},
    {"SPRITE_WIDTH", Function_Sprite_Width},
    {"SPRITE_X_POSITION", Function_Sprite_X_Position},
    {"SPRITE_Y_POSITION", Function_Sprite_Y_Position},
    {"TEXT$", Function_Text},
    {"TEXT_HEIGHT", Function_Text_Height},
    {"TEXT_WIDTH", Function_Text_Width},
    {"TOP", Function_Top},
    {"WIDTH", Function_Width}};

} // namespace

Function_Body Window_Function_Body_Of(std::string_view name) {
    // The order is that of character codes: digits come before capitals, capitals before the
    // underscore, and $ before all of these. So O3D_Z_SCALE stands before OBJECT_EXISTS, TEXT$
    // before TEXT_HEIGHT, and ITEM_INDEX before the longer ITEM_INDEX$. A row out of place can
    // make its own name or others impossible to find.
    const auto found = std::lower_bound(std::begin(Bodies), std::end(Bodies), name,
                                        [](const Named_Body& body, std::string_view key) { return body.Name < key; });
    // The search gives the first row not less than the name, which need not be equal to it: TEXT
    // lands on TEXT$ and must yield null. A name past the last row, such as lower-case width,
    // lands on the end, which has to be tested before the row is read.
    return found != std::end(Bodies) && found->Name == name ? found->Body : nullptr;
}

} // namespace kestrilon
