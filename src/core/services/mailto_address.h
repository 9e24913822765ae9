#pragma once
// The "mailto:" address of a new message with its subject and body, encoded
// so that every character reaches the mail program as written: texts are
// taken to UTF-8 and percent-encoded, line ends in the body become CR LF.
// The address part keeps "@" and the other characters allowed there (","
// separates several addresses), so that "?" or "&" in it cannot add fields.
#include <string>
#include <string_view>

namespace kestrilon {

// The texts are Windows-1252; the address is ASCII.
std::string Mailto_Address(std::string_view address, std::string_view subject, std::string_view body);

} // namespace kestrilon
