#include "core/run/assertions.h"

#include <cstdio>
#include <cstdlib>

namespace kestrilon {

void Internal_Check_Failed(const char* condition, const char* why, const char* file, int line) {
    // Standard error is unbuffered: the message is out before the abort.
    std::fprintf(stderr, "kestrilon: internal check failed: %s (%s) at %s:%d\n", condition, why, file, line);
    std::abort();
}

} // namespace kestrilon
