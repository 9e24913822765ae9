#pragma once
// Loading a program text into lines, as a text file is loaded: lines end at
// CR LF, LF or CR; a final line end adds no empty line. A text that is valid
// UTF-8 with non-ASCII characters is converted to Windows-1252.
#include <string>
#include <string_view>
#include <vector>

namespace kestrilon {

std::vector<std::string> Split_Text_Lines(std::string_view bytes);
// The lines of a text as they stand, cut at CR LF, LF or CR (no conversion).
std::vector<std::string> Split_Line_Ends(std::string_view bytes);
// false, with a message, when the file cannot be read.
bool Load_Program_File(const std::string& path, std::vector<std::string>& lines, std::string& error);

} // namespace kestrilon
