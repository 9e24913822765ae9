#pragma once
// Shared pieces of the control flow: jumps, the GOSUB / event return stack.
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrilon {

struct Run_State;
struct Prepared_Statement;

inline constexpr int Max_Gosub_Depth = 999;
inline constexpr int Max_Sub_Call_Depth = 1000;

void Jump_To(Run_State& run, int index);
// Pushes Current_Index on the GOSUB stack; false (second-catalogue error 27
// raised) past the nesting limit.
bool Push_Gosub(Run_State& run);

// A one-line IF's parts, from the statement as written and the 0-based
// position of its THEN: the condition text, and the statement after THEN.
std::string If_Condition_Text(std::string_view written, std::size_t then);
std::string_view If_Then_Part(std::string_view written, std::size_t then);

// Runners of kept statements (prepared_statements.h): a one-line IF from its
// condition and THEN part, WHILE from its condition, NEXT from its name and
// GOSUB from its label, each kept.
bool Run_Kept_If_Then(Run_State& run, Prepared_Statement& kept);
bool Run_Kept_While(Run_State& run, Prepared_Statement& kept);
bool Run_Kept_Next(Run_State& run, Prepared_Statement& kept);
bool Run_Kept_Gosub(Run_State& run, Prepared_Statement& kept);

} // namespace kestrilon
