#pragma once
// File names as programs write them, turned into names for the file system:
// programs written for Windows separate directories with "\", which is
// accepted here as well as "/"; a drive letter ("C:\data") has no meaning on
// Linux and stays part of a relative name. Names are Windows-1252 inside the
// interpreter and UTF-8 on disk.
#include <string>
#include <string_view>

namespace kestrilon {

// The file-system path of a name as written. A name holding a zero byte
// names no file: it gives the empty path, which every file operation refuses.
std::string File_System_Path(std::string_view name_as_written);

} // namespace kestrilon
