/*
 * Checks the path's type first, then reads the content through a string buffer; the caller's bytes
 * are replaced only on success.
 */
#include "core/system/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace kestrilon {

bool Read_Whole_File(const std::string& path, std::string& bytes, std::string& error, const std::string& what) {
    const std::string cannot = "cannot read " + (what.empty() ? std::string() : what + " ") + "'" + path + "'";
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        error = cannot + ": " + std::strerror(errno);
        return false;
    }
    // Tested before opening, since opening a pipe for reading could wait for a writer. A link to a
    // regular file passes, as stat follows links.
    if (!S_ISREG(info.st_mode)) {
        error = cannot + ": " + (S_ISDIR(info.st_mode) ? "it is a directory" : "not a regular file");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = cannot + ": " + std::strerror(errno);
        return false;
    }
    std::ostringstream content;
    // An empty file sets the fail state on content, not on file, so it still succeeds with empty
    // bytes.
    content << file.rdbuf();
    if (file.bad()) {
        error = cannot;
        return false;
    }
    bytes = content.str();
    return true;
}

} // namespace kestrilon
