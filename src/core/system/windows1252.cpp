/*
 * Converts between single bytes of the code page and Unicode, with one table for the range where
 * the two differ. Whole texts go through the single-character functions, with UTF-8 written and
 * parsed by the two helpers here. Invalid UTF-8 is treated in two ways: conversion carries the
 * byte over, while the detection function rejects the whole text.
 */
#include "core/system/windows1252.h"

#include <array>

namespace kestrilon {
namespace {

// Code points of bytes 0x80..0x9F; the five bytes the code page leaves
// undefined map to the C1 control of the same value, as the platform does.
constexpr std::array<char16_t, 32> High_Controls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough because the caller passes only 16-bit code points from the code page:
// 0x20AC becomes E2 82 AC.
void Append_Utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Decodes one UTF-8 sequence at position i; returns its length, 0 if invalid.
std::size_t Decode_Utf8(std::string_view bytes, std::size_t i, char32_t& code) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    // The lead byte's top bits give the length; a continuation byte (10xxxxxx) or 0xF8 and above
    // gives 0. A sequence cut off by the end of the text is refused before its missing bytes are
    // read.
    std::size_t length = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > bytes.size()) return 0;
    code = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(bytes[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    // Smallest code point allowed for each length, so that overlong forms fail: C0 80 decodes to
    // 0, below 0x80. Surrogates and values above 0x10FFFF are refused too.
    static constexpr char32_t Minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Minimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

} // namespace

char16_t Byte_To_Unicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return High_Controls[byte - 0x80];
    return byte;
}

char Unicode_To_Byte(char32_t code) {
    // Outside 0x80 to 0x9F a byte equals its code point. Inside, the table decides: 0x81 finds its
    // own entry, but the code point 0x80 has none and becomes '?'.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    for (std::size_t i = 0; i < High_Controls.size(); ++i)
        if (High_Controls[i] == code) return static_cast<char>(0x80 + i);
    return '?';
}

std::string Cp1252_To_Utf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) Append_Utf8(result, Byte_To_Unicode(static_cast<unsigned char>(c)));
    return result;
}

std::string Utf8_To_Cp1252(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = 0;
        std::size_t length = Decode_Utf8(utf8, i, code);
        // Only one byte is skipped, so decoding picks up again at the next: a lone E9 between
        // ASCII letters stays E9.
        if (length == 0) { // not UTF-8 here: keep the byte as it is
            result += utf8[i++];
            continue;
        }
        result += Unicode_To_Byte(code);
        i += length;
    }
    return result;
}

bool Is_Non_Ascii_Utf8(std::string_view bytes) {
    bool non_ascii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        std::size_t length = Decode_Utf8(bytes, i, code);
        if (length == 0) return false;
        // Plain ASCII and empty input end up false; they read the same in both encodings and need
        // no conversion.
        non_ascii |= length > 1;
        i += length;
    }
    return non_ascii;
}

} // namespace kestrilon
