/*
 * Reads a program file whole and cuts it into lines of Windows-1252 text. Load_Program_File checks
 * the path, reads the bytes and passes them to Split_Text_Lines; on failure it sets error and
 * leaves lines untouched.
 */
#include "host/program_loader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "platform/windows1252.h"

namespace kestrilon {

std::vector<std::string> Split_Text_Lines(std::string_view bytes) {
    std::string converted;
    if (Is_Non_Ascii_Utf8(bytes)) {
        converted = Utf8_To_Cp1252(bytes);
        bytes = converted;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.emplace_back(bytes.substr(start, i - start));
        // CR, LF and CR LF each end one line; without this skip, CR LF would add an empty line.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A final line break adds no empty line: A, LF, B, LF gives two lines.
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

bool Load_Program_File(const std::string& path, std::vector<std::string>& lines, std::string& error) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        error = "cannot read the program file '" + path + "': " + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = "cannot read the program file '" + path + "': it is a directory";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the program file '" + path + "': " + std::strerror(errno);
        return false;
    }
    std::ostringstream content;
    // An empty file sets the fail bit of content, not of file, and so loads as no lines.
    content << file.rdbuf();
    if (file.bad()) {
        error = "cannot read the program file '" + path + "'";
        return false;
    }
    lines = Split_Text_Lines(content.str());
    return true;
}

} // namespace kestrilon
