#pragma once
// The plain implementation of the evaluator, kept beside the fast one so
// that tests can compare them: a list of texts and a string of type letters,
// every number converted from its text at each operation, entries deleted
// and inserted one at a time, each rule written the way the language states
// it. It shares the run state's error fields, the variable store and the
// function rules with the fast engine, and nothing else.
#include <string>
#include <string_view>
#include <vector>

namespace kestrilon {

struct Run_State;

struct Reference_Evaluator {
    std::vector<std::string> Token_Values;
    std::string Token_Types;
    bool Changed_Flag = false;
};

double Reference_Evaluate_Numeric(Run_State& run, Reference_Evaluator& state, std::string_view text);
std::string Reference_Evaluate_String(Run_State& run, Reference_Evaluator& state, std::string_view text);
bool Reference_Evaluate_Logical(Run_State& run, Reference_Evaluator& state, std::string_view text);

} // namespace kestrilon
