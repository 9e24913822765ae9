#pragma once
// The print position of PRINT and the options of INPUT; they belong to the
// run, not to a print target.
namespace kestrilon {

inline constexpr int Print_Line_Step = 14; // a text step of 7 plus a spacing of 7

struct Print_State {
    double Print_X = 0;
    double Print_Y = 0;
    bool Input_Mark = false;
    bool Input_Redo = false;
    bool Input_Visible = true;
};

} // namespace kestrilon
