#pragma once
// The code of every statement by its keyword's name, as the handler
// bindings and the statements that share a handler spell it: Code::GOTO,
// Code::END_IF, Code::K2D_CLEAR (see keyword_list.h for the names).
// Keywords that share a code have a name each, of the same value.

namespace kestrilon::Code {

#define KESTRILON_KEYWORD(name, text, code, form) inline constexpr int name = code;
#include "core/statements/keyword_list.h"
#undef KESTRILON_KEYWORD

// IF with THEN and its statement on the same line: recognised as IF, then
// run by a handler of its own.
inline constexpr int IF_THEN = 2002;

} // namespace kestrilon::Code
