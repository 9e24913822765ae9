/*
 * Turns a program file into a vector of lines: the bytes are read whole, a leading mark is
 * dropped, UTF-8 is converted if needed, and the result is cut at line ends. The lines are copies,
 * so they outlive the buffers they were cut from.
 */
#include "core/program/program_loader.h"


#include "core/system/whole_file.h"
#include "core/system/windows1252.h"

namespace kestrilon {

std::vector<std::string> Split_Line_Ends(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.emplace_back(bytes.substr(start, i - start));
        // CR LF counts as one line end: "A\r\nB" gives "A" and "B", while "A\n\rB" gives "A", ""
        // and "B".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Only text after the last line end makes a further line, so "A\n" gives one line and empty
    // input gives none.
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

std::vector<std::string> Split_Text_Lines(std::string_view bytes) {
    // Editors that save UTF-8 often put a byte-order mark first; it is not program text.
    constexpr std::string_view Byte_Order_Mark = "\xEF\xBB\xBF";
    if (bytes.substr(0, Byte_Order_Mark.size()) == Byte_Order_Mark) bytes.remove_prefix(Byte_Order_Mark.size());
    std::string converted;
    if (Is_Non_Ascii_Utf8(bytes)) {
        converted = Utf8_To_Cp1252(bytes);
        // The view now points into converted, which is declared outside this block so that it
        // lives until the lines are copied out.
        bytes = converted;
    }
    return Split_Line_Ends(bytes);
}

bool Load_Program_File(const std::string& path, std::vector<std::string>& lines, std::string& error) {
    std::string bytes;
    if (!Read_Whole_File(path, bytes, error, "the program file")) return false;
    // Reached only after a successful read; on failure the caller's lines keep their old content.
    lines = Split_Text_Lines(bytes);
    return true;
}

} // namespace kestrilon
