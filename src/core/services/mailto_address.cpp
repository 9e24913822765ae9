/*
 * Builds the address in one pass, appending each text to the same string after its fixed field
 * name. The body first has its line ends made uniform, and every text is then converted to UTF-8
 * and encoded byte by byte.
 */
#include "core/services/mailto_address.h"

#include "core/system/windows1252.h"

namespace kestrilon {
namespace {

bool Is_Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// The delimiters a mailto address may hold unencoded between "mailto:" and "?".
bool Is_Address_Delimiter(unsigned char c) {
    static constexpr std::string_view allowed = "!$'()*+,;:@";
    return allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

// Encodes after the conversion, so one character can give several escapes: 0xE9 becomes the bytes
// C3 A9 and then "%C3%A9". With address false, delimiters such as "," are escaped too.
void Append_Encoded(std::string& out, std::string_view windows_text, bool address) {
    static constexpr char digits[] = "0123456789ABCDEF";
    for (const char byte : Cp1252_To_Utf8(windows_text)) {
        const auto c = static_cast<unsigned char>(byte);
        if (Is_Unreserved(c) || (address && Is_Address_Delimiter(c))) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
}

// A message body's lines end in CR LF whatever the program wrote.
std::string Crlf_Line_Ends(std::string_view text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // Skips the LF of a CR LF pair, which would otherwise count as a second line end;
            // "a\r\nb\r" gives two line ends, not three.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines += "\r\n";
        } else if (text[i] == '\n') {
            lines += "\r\n";
        } else {
            lines += text[i];
        }
    }
    return lines;
}

} // namespace

std::string Mailto_Address(std::string_view address, std::string_view subject, std::string_view body) {
    std::string mailto = "mailto:";
    Append_Encoded(mailto, address, true);
    mailto += "?subject=";
    Append_Encoded(mailto, subject, false);
    mailto += "&body=";
    Append_Encoded(mailto, Crlf_Line_Ends(body), false);
    return mailto;
}

} // namespace kestrilon
