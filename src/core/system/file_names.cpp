/*
 * Turns a program's Windows-1252 file name into a UTF-8 path with forward slashes.
 */
#include "core/system/file_names.h"

#include "core/system/windows1252.h"

namespace kestrilon {

std::string File_System_Path(std::string_view name_as_written) {
    if (name_as_written.find('\0') != std::string_view::npos) return {};
    std::string path = Cp1252_To_Utf8(name_as_written);
    // Replacing bytes after the conversion is sound, because UTF-8 never uses the backslash byte
    // inside a longer character.
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

} // namespace kestrilon
