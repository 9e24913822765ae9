#pragma once
// The attributes that files have on Windows. Read-only is the file's write
// permission: set when its owner may not write it. Hidden, system and archive
// are kept in the file's extended attribute "user.DOSATTRIB", as a
// hexadecimal text ("0x22"), the form that other Linux tools (file servers,
// Windows emulators) read and write.
#include <string>

namespace kestrilon {

namespace Dos_Attribute {
inline constexpr unsigned Read_Only = 0x1, Hidden = 0x2, System = 0x4, Archive = 0x20;
}

enum class Attribute_Access {
    Done,
    Unsupported, // the file system keeps no extended attributes
    Refused,     // the system refused (permission, a special file ...)
};

// Path is a file-system path. A file without the attribute has none set.
Attribute_Access Read_Dos_Attributes(const std::string& path, unsigned& attributes);
Attribute_Access Write_Dos_Attributes(const std::string& path, unsigned attributes);

// Read-only through the permission bits: setting it takes every write
// permission away, clearing it gives the owner write permission back.
bool Is_Read_Only(const std::string& path, bool& read_only);
bool Set_Read_Only(const std::string& path, bool read_only);

} // namespace kestrilon
