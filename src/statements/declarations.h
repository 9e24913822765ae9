#pragma once
// Pieces of DIM, READ and the assignment shared with DIM_LOCAL, the SUB
// definitions and recognition.
#include <string>

namespace kestrilon {

struct Run_State;

// Takes the first declaration of a DIM list: cut at the first comma met while
// no "(" is open (a ")" closes, without counting nesting). False when the
// trimmed list is empty.
bool Extrait_Gauche_DIM(std::string& list, std::string& declaration);
// The first DATA item: the text up to the first comma outside double quotes,
// not trimmed, or the whole text. rest keeps what follows that comma; whole
// is true when the item was the whole text.
std::string Extrait_Gauche_READ(const std::string& data, std::string& rest, bool& whole);

// The kind a name's last character gives a simple variable: 1 "%", 2 "$", else 3.
int Simple_Kind_Of(const std::string& name);

enum class Declaration_Scope { Global, Local };
// One declaration of DIM or DIM_LOCAL; false when an error was raised.
bool Declare_Variable(Run_State& run, const std::string& declaration, Declaration_Scope scope);


} // namespace kestrilon
