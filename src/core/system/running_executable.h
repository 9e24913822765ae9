#pragma once
#include <string>

namespace kestrilon {

// The path of the running interpreter (the target of /proc/self/exe), or an
// empty text when the system does not say.
std::string Running_Executable_Path();

} // namespace kestrilon
