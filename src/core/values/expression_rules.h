#pragma once
// The rewriting engine over the evaluator's token records (run.Evaluator):
// preparation of a tokenized expression, the arithmetic rules with the
// function rules, and the logical rules. Each rule rewrites at most the first
// occurrence of its pattern and sets Changed_Flag when it does.
#include <cstddef>
#include <string_view>

namespace kestrilon {

struct Run_State;

// Longest expression evaluated, in entries (values, names and operators).
// Reduction takes n log n time, but each entry costs some 120 bytes while it
// is reduced: beyond this (a line of some 2 MB) the expression is refused
// rather than let a program take memory without bound.
inline constexpr std::size_t Max_Expression_Entries = 1000000;

// Empties the work state and tokenizes text; on a bad character, or beyond
// Max_Expression_Entries, sets Error_Detail and Expression_Error and returns false. Then runs
// Resolve_Adr, Substitute_Variables, Strip_Quotes and Normalise_Number_Text.
bool Prepare_Expression(Run_State& run, std::string_view text);

void Resolve_Adr(Run_State& run);
void Substitute_Variables(Run_State& run);
void Strip_Quotes(Run_State& run);
void Normalise_Number_Text(Run_State& run);

// Runs the passes until nothing changes or a pass ends with Expression_Error.
void Arithmetic_Rules(Run_State& run);
void Logical_Rules(Run_State& run);

} // namespace kestrilon
