#pragma once
// Windows-1252 text at the edges of the interpreter. Inside, every text is a
// byte string in this code page; Qt, the console and file names use Unicode.
#include <string>
#include <string_view>

namespace kestrilon {

// One character: a byte's code point, and a code point's byte. Characters
// outside the code page become '?'.
char16_t Byte_To_Unicode(unsigned char byte);
char Unicode_To_Byte(char32_t code);

std::string Cp1252_To_Utf8(std::string_view text);
std::string Utf8_To_Cp1252(std::string_view utf8);

// True when the bytes are valid UTF-8 and hold at least one non-ASCII character:
// such a file was written by a Unicode editor and is converted on load.
bool Is_Non_Ascii_Utf8(std::string_view bytes);

} // namespace kestrilon
