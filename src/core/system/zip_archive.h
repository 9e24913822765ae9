#pragma once
// Zip archives through libzip. A folder is packed with the paths of its
// files and folders relative to it (hidden ones too, empty folders kept); an
// archive is unpacked into a folder, replacing files of the same name.
// Unpacking never writes outside the destination: every entry is checked
// before anything is written, and an entry that names an absolute path, has
// a ".." part or is a symbolic link refuses the whole archive. Paths are
// file-system paths (UTF-8).
#include <string>
#include <string_view>

namespace kestrilon {

// Creates (or replaces) the archive with everything under the folder. False
// with a message naming what failed (a missing folder, an unreadable file).
bool Pack_Folder(const std::string& folder, const std::string& archive_path, std::string& failure);

// Unpacks every entry into the folder, made when missing. False with a
// message when the archive cannot be read, an entry is refused (nothing is
// written then) or a file cannot be written.
bool Unpack_Archive(const std::string& archive_path, const std::string& folder, std::string& failure);

// The path inside the destination that an entry name stands for ("\" is a
// separator as well as "/"; "." parts and doubled separators dropped), or
// false with the reason the name is refused.
bool Entry_Path_Inside(std::string_view entry_name, std::string& path, std::string& reason);

} // namespace kestrilon
