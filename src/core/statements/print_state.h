#pragma once
// The print position of PRINT and the options of INPUT; they belong to the
// run, not to a print target.
#include <cstddef>
#include <string>
#include <vector>

namespace kestrilon {

inline constexpr int Print_Line_Step = 14; // a text step of 7 plus a spacing of 7

struct Print_State {
    double Print_X = 0;
    double Print_Y = 0;
    bool Input_Mark = false;
    bool Input_Redo = false;
    bool Input_Visible = true;
    // FORM0's texts printed while a console run has no window yet, in
    // order, with whether each kept the line open: they are drawn, and the
    // print position moved, once the window exists.
    struct Kept_Text {
        std::string Text;
        bool Stay = false;
    };
    std::vector<Kept_Text> Kept_For_Form0;
    std::size_t Kept_Bytes = 0;
};

} // namespace kestrilon
