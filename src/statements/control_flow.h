#pragma once
// Shared pieces of the control flow: jumps, the GOSUB / event return stack.
namespace kestrilon {

struct Run_State;

inline constexpr int Max_Gosub_Depth = 999;
inline constexpr int Max_Sub_Call_Depth = 1000;

void Jump_To(Run_State& run, int index);
// Pushes Current_Index on the GOSUB stack; false (second-catalogue error 27
// raised) past the nesting limit.
bool Push_Gosub(Run_State& run);
// Runs the handlers of the events queued while the program was idle, each
// until its RETURN (event routing).
void Drain_Pending_Events(Run_State& run);

} // namespace kestrilon
