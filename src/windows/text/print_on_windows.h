#pragma once
// PRINT on the window system's targets (see Print_Text).
#include <string>

namespace kestrilon {

struct Run_State;

// Writes one text on the print target, which the windows show. stay = false ends the line.
void Print_On_Target(Run_State& run, const std::string& text, bool stay);

// Draws FORM0's texts kept while the run had no window, as PRINT would
// have drawn them (their output was written when they were printed).
void Draw_Kept_Form0_Texts(Run_State& run);

} // namespace kestrilon
