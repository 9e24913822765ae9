#pragma once
// Pieces of DIM, READ and the assignment shared with DIM_LOCAL, the SUB
// definitions and recognition.
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrilon {

struct Run_State;

// Takes the first declaration of a DIM list: cut at the first comma met while
// no "(" is open (a ")" closes, without counting nesting). False when the
// trimmed list is empty. The list is a view that moves past what was taken,
// so a long list is cut in linear time.
bool Extrait_Gauche_DIM(std::string_view& list, std::string& declaration);
// The first DATA item of data from offset on: the text up to the first comma
// outside double quotes, not trimmed, or all the rest. offset moves past that
// comma, or to the end when the item was all the rest.
std::string_view Extrait_Gauche_READ(std::string_view data, std::size_t& offset);

// The kind a name's last character gives a simple variable: Kind_Integer for
// "%", Kind_String for "$", else Kind_Real.
int Simple_Kind_Of(const std::string& name);

enum class Declaration_Scope { Global, Local };
// One declaration of DIM or DIM_LOCAL; false when an error was raised.
bool Declare_Variable(Run_State& run, const std::string& declaration, Declaration_Scope scope);


} // namespace kestrilon
