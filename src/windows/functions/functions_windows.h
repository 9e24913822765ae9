#pragma once
// The bodies of the functions that read windows, objects, sprites and 3D
// scenes, which live with the window system; the core's function table
// names them (see Function_In_Window_System).
#include <string_view>

#include "core/values/function_rules.h"

namespace kestrilon {

// The body of the window system's function of this name; null when it has none.
Function_Body Window_Function_Body_Of(std::string_view name);

} // namespace kestrilon
