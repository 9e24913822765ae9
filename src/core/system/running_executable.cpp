/*
 * Asks the system for the path of the running program.
 */
#include "core/system/running_executable.h"

#include <unistd.h>

namespace kestrilon {

std::string Running_Executable_Path() {
    char buffer[4096];
    // readlink adds no closing zero, so the text is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

} // namespace kestrilon
