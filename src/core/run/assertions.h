#pragma once
// Internal checks of what the interpreter's own code guarantees (a table's
// spare slot, a stack's depth), never of a program's input: a program's
// mistake is a numbered error, a failed check is a fault of this code. They
// are compiled in where KESTRILON_ASSERTIONS is defined to 1 (debug and
// instrumented builds, see the top CMakeLists.txt); elsewhere a check
// compiles to nothing and its condition is not evaluated, so that the
// measured build pays nothing for them.

#if defined(KESTRILON_ASSERTIONS) && KESTRILON_ASSERTIONS
#define KESTRILON_ASSERT(condition, why)                                                                     \
    (static_cast<bool>(condition) ? static_cast<void>(0)                                                     \
                                  : ::kestrilon::Internal_Check_Failed(#condition, why, __FILE__, __LINE__))
#else
// The condition stays an unevaluated operand: names used only in checks are
// still seen as used, and nothing runs.
#define KESTRILON_ASSERT(condition, why) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif

namespace kestrilon {

// Whether this build compiles the checks in.
#if defined(KESTRILON_ASSERTIONS) && KESTRILON_ASSERTIONS
inline constexpr bool Internal_Checks_On = true;
#else
inline constexpr bool Internal_Checks_On = false;
#endif

// Writes "kestrilon: internal check failed: CONDITION (WHY) at FILE:LINE" to
// standard error and aborts.
[[noreturn]] void Internal_Check_Failed(const char* condition, const char* why, const char* file, int line);

} // namespace kestrilon
