#pragma once
// PRINT: the list algorithm and the common print operation.
#include <string>
#include <string_view>

namespace kestrilon {

struct Run_State;

// Writes one text on the print target. stay = false ends the line.
void Print_Text(Run_State& run, const std::string& text, bool stay);

// Part of the run reset: the print position back to the top left and the
// INPUT options to their first values.
void Clear_Print(Run_State& run);

// A PRINT item is a text item when it starts with a double quote, or when it
// is longer than one character, does not start with a digit, and a "$" comes
// (from its second character) before any "%" or other non-name character.
bool Is_Text_Item(std::string_view item);

} // namespace kestrilon
