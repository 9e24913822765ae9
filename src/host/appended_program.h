#pragma once
// The program (and data resources) carried at the end of a stand-alone
// executable. See docs/stand-alone-executables.md for the layout.
#include <string>
#include <vector>

namespace kestrilon {

// Reads the program block at the end of the file. Returns false when the file
// carries none (no trailer tag), or when the block is truncated or corrupt:
// lines is then left empty.
bool Read_Appended_Program(const std::string& executable_path, std::vector<std::string>& lines);

} // namespace kestrilon
