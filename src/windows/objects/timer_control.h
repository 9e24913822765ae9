#pragma once
// A TIMER's state: enabled or not, and its interval. An interval of 0 keeps
// the timer enabled but it never ticks.
namespace kestrilon {

struct Object_Component;

void Set_Timer_Enabled(Object_Component& timer, bool enabled);
void Set_Timer_Interval(Object_Component& timer, int milliseconds);

} // namespace kestrilon
