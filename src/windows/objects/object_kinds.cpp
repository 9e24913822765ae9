/*
 * Turns a kind code into its keyword through a single switch that keeps no state and has an answer
 * for every int.
 */
#include "windows/objects/object_kinds.h"

namespace kestrilon {

// The pointers are to string literals, so they stay valid for the whole run and must not be freed.
// The codes have gaps: 23 gives CONTAINER and 26 gives DLIST, while 24 and 25 reach the default.
const char* Kind_Name(int kind) {
    switch (kind) {
    case Kind::Form0: return "FORM0";
    case Kind::Scene3D: return "SCENE3D";
    case Kind::Button: return "BUTTON";
    case Kind::Edit: return "EDIT";
    case Kind::Memo: return "MEMO";
    case Kind::Combo: return "COMBO";
    case Kind::Alpha: return "ALPHA";
    case Kind::Form: return "FORM";
    case Kind::List: return "LIST";
    case Kind::Picture: return "PICTURE";
    case Kind::Check: return "CHECK";
    case Kind::Option: return "OPTION";
    case Kind::Main_Menu: return "MAIN_MENU";
    case Kind::Sub_Menu: return "SUB_MENU";
    case Kind::Sound: return "SOUND";
    case Kind::Movie: return "MOVIE";
    case Kind::Track_Bar: return "TRACK_BAR";
    case Kind::Open_Dialog: return "OPEN_DIALOG";
    case Kind::Save_Dialog: return "SAVE_DIALOG";
    case Kind::Scroll_Bar: return "SCROLL_BAR";
    case Kind::Progress_Bar: return "PROGRESS_BAR";
    case Kind::Spin: return "SPIN";
    case Kind::Grid: return "GRID";
    case Kind::Container: return "CONTAINER";
    case Kind::Dlist: return "DLIST";
    case Kind::Scene2D: return "SCENE2D";
    case Kind::Timer: return "TIMER";
    case Kind::Panel: return "PANEL";
    case Kind::Container_Option: return "CONTAINER_OPTION";
    case Kind::Image: return "IMAGE";
    // Also taken by negative codes and codes above Highest, so the result is never null.
    default: return "OBJECT";
    }
}

} // namespace kestrilon
