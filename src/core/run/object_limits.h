#pragma once
// The numbers a program gives its user-interface objects: 0 is FORM0, the
// highest is fixed by the language. The core checks them (scripted actions
// name objects) without the window system's object table.

namespace kestrilon {

inline constexpr int Highest_Object_Number = 9999;

} // namespace kestrilon
