#pragma once
// The statements that change an object's properties: place and size, bars,
// texts, windows, fonts, colours, cursors, marks and dialog settings. Each
// runs the checks of property_checks.h with its own rule, then changes the
// object's component (the main window for object 0).
#include "windows/objects/object_kinds.h"
#include "windows/objects/property_checks.h"

namespace kestrilon {

struct Run_State;

namespace Property_Kinds {
using namespace Kind;
// Objects that are not windows: menus, dialogs, sound, string lists.
inline constexpr Kind_Set Windowless{Main_Menu, Sub_Menu, Sound, Open_Dialog, Save_Dialog, Dlist};
// The same with TIMER: what has no place nor size.
inline constexpr Kind_Set Not_Placed = Windowless | Kind_Set{Timer};
// Objects without a font of their own.
inline constexpr Kind_Set Without_Font{Scene3D,     Main_Menu,   Sub_Menu,   Sound,        Movie, Track_Bar,
                                       Open_Dialog, Save_Dialog, Scroll_Bar, Progress_Bar, Dlist};
} // namespace Property_Kinds

// A rule for a statement that acts on these kinds only: every other kind,
// FORM0 included, is refused.
constexpr Property_Rule Only(Kind_Set kinds) {
    return {kinds, kinds.Complement(), false};
}

// Place and size.
void Statement_Top(Run_State& run);
void Statement_Left(Run_State& run);
void Statement_Width(Run_State& run);
void Statement_Height(Run_State& run);
void Statement_Full_Space(Run_State& run);
// Bars: range, position, orientation; scroll bars of memos and grids.
void Statement_Min(Run_State& run);
void Statement_Max(Run_State& run);
void Statement_Position(Run_State& run);
void Statement_Vertical(Run_State& run);
void Statement_Horizontal(Run_State& run);
void Statement_Scroll_Bars(Run_State& run); // BAR_BOTH, BAR_NONE, BAR_VERTICAL, BAR_HORIZONTAL
// Texts.
void Statement_Caption(Run_State& run);
void Statement_Text(Run_State& run);
void Statement_Hint(Run_State& run);
void Statement_Hint_Hide(Run_State& run);
void Statement_Secret_On(Run_State& run);
void Statement_Secret_Off(Run_State& run);
void Statement_Caret_Position(Run_State& run);
void Statement_Select_Text(Run_State& run);
void Statement_Filter(Run_State& run);
void Statement_Dir_Dialog(Run_State& run);
void Statement_Message(Run_State& run);
void Statement_Application_Title(Run_State& run);
// Visibility, focus, enabled state and windows.
void Statement_Set_Focus(Run_State& run);
void Statement_Show(Run_State& run);
void Statement_Hide(Run_State& run);
void Statement_Active(Run_State& run);
void Statement_Inactive(Run_State& run);
void Statement_Window_State(Run_State& run); // MINIMIZE, MAXIMIZE, NORMAL
void Statement_To_Background(Run_State& run);
void Statement_To_Foreground(Run_State& run);
void Statement_Border(Run_State& run); // BORDER_HIDE, BORDER_SMALL, BORDER_NORMAL
// The run reset's part for the main window: no alignment, normal state and
// border, enabled, default font, cursor and hints.
void Restore_Form0_Defaults(Run_State& run);
// Colours and fonts.
void Statement_Color(Run_State& run);
void Statement_Font_Size(Run_State& run);
void Statement_Font_Name(Run_State& run);
void Statement_Font_Style(Run_State& run); // FONT_BOLD ... FONT_STRIKE_OFF
void Statement_Font_Color(Run_State& run);
// Cursors, marks, stretching.
void Statement_Cursor(Run_State& run); // the nine CURSOR_ statements
void Statement_Mark_On(Run_State& run);
void Statement_Mark_Off(Run_State& run);
void Statement_Stretch_On(Run_State& run);
void Statement_Stretch_Off(Run_State& run);

} // namespace kestrilon
