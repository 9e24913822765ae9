#include "core/system/dos_attributes.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace kestrilon {
namespace {

constexpr const char* Attribute_Name = "user.DOSATTRIB";

Attribute_Access Access_Failure(int errno_value) {
    return errno_value == ENOTSUP ? Attribute_Access::Unsupported : Attribute_Access::Refused;
}

} // namespace

Attribute_Access Read_Dos_Attributes(const std::string& path, unsigned& attributes) {
    attributes = 0;
    char value[256];
    const ssize_t length = getxattr(path.c_str(), Attribute_Name, value, sizeof value - 1);
    if (length < 0) {
        if (errno == ENODATA) return Attribute_Access::Done;
        // A value longer than any hexadecimal text is some other tool's form: no attribute we know.
        if (errno == ERANGE) return Attribute_Access::Done;
        return Access_Failure(errno);
    }
    value[length] = '\0';
    // The text may be followed by other data (a zero byte, then a binary
    // record); only the leading hexadecimal number counts.
    if (length > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
        attributes = static_cast<unsigned>(std::strtoul(value + 2, nullptr, 16));
    return Attribute_Access::Done;
}

Attribute_Access Write_Dos_Attributes(const std::string& path, unsigned attributes) {
    char value[16];
    const int length = std::snprintf(value, sizeof value, "0x%x", attributes);
    if (setxattr(path.c_str(), Attribute_Name, value, static_cast<std::size_t>(length), 0) == 0)
        return Attribute_Access::Done;
    return Access_Failure(errno);
}

bool Is_Read_Only(const std::string& path, bool& read_only) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return false;
    read_only = (status.st_mode & S_IWUSR) == 0;
    return true;
}

bool Set_Read_Only(const std::string& path, bool read_only) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return false;
    const mode_t permissions = status.st_mode & 07777;
    const mode_t changed =
        read_only ? permissions & ~mode_t{S_IWUSR | S_IWGRP | S_IWOTH} : permissions | S_IWUSR;
    return chmod(path.c_str(), changed) == 0;
}

} // namespace kestrilon
