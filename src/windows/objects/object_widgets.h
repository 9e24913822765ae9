#pragma once
// Makes the component of a new object: the Qt control of its kind with its
// default place, size and settings, inside the window that receives new
// objects, with the events of its kind connected.
#include <memory>

namespace kestrilon {

struct Run_State;
struct Object_Component;

// The kinds that this builds (all but SOUND and MOVIE, made by their own module).
bool Component_Kind_Built(int kind);
std::unique_ptr<Object_Component> Create_Component(Run_State& run, int kind, int n);

} // namespace kestrilon
