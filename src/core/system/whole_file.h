#pragma once
// Reading a whole regular file into bytes, with a message that names the file
// and the reason when it cannot be read.
#include <string>

namespace kestrilon {

// False, with error set to "cannot read WHAT 'PATH': reason" ("cannot read
// 'PATH': reason" without a description), for a missing, unreadable or
// non-regular file.
bool Read_Whole_File(const std::string& path, std::string& bytes, std::string& error,
                     const std::string& what = std::string());

} // namespace kestrilon
