#pragma once
// Cutting statement texts into argument fields.
#include <string>
#include <string_view>

#include "core/values/text_basics.h"

namespace kestrilon {

struct Run_State;

// The text from a 1-based position to its end (empty past the end).
std::string Extract_Right_From(std::string_view text, int position);
// The same part, as a view into text.
std::string_view Right_From_View(std::string_view text, int position);

// 1-based position of the first comma outside quotes and parentheses, 0 if none.
int Position_Virgule_Entre_Parametres(std::string_view text);

// Split at top-level commas (parentheses only; a comma inside a string literal
// also separates) into Argument_1 .. Argument_N, untrimmed. Too few commas set
// Parameter_Count_Error; extra commas stay in the last argument.
void Separe_Expression2(Run_State& run, std::string_view text);
void Separe_Expression3(Run_State& run, std::string_view text);
void Separe_Expression4(Run_State& run, std::string_view text);
void Separe_Expression5(Run_State& run, std::string_view text);

// Takes the first item of a PRINT list: 1 when a comma ended it, 2 for a
// semicolon (list keeps the rest), 0 when it is the last item (list unchanged).
int Extrait_Gauche_PRINT(std::string& list, std::string& item);


} // namespace kestrilon
