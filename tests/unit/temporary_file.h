/*
 * Each object owns one uniquely named path under /tmp from constructor to destructor; copying is
 * deleted because two owners would remove the same path.
 */
#pragma once
// A file with the given bytes, or an empty folder, removed when the test is done.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kestrilon {

class Temporary_File {
  public:
    explicit Temporary_File(const std::string& bytes) {
        char pattern[] = "/tmp/kestrilon-test-XXXXXX";
        const int fd = mkstemp(pattern);
        // mkstemp leaves the new file open, but the bytes are written through a stream opened by
        // name.
        if (fd >= 0) close(fd);
        Path = pattern;
        std::ofstream(Path, std::ios::binary) << bytes;
    }
    ~Temporary_File() { unlink(Path.c_str()); }
    Temporary_File(const Temporary_File&) = delete;
    Temporary_File& operator=(const Temporary_File&) = delete;
    std::string Path;
};

class Temporary_Directory {
  public:
    Temporary_Directory() {
        char pattern[] = "/tmp/kestrilon-test-XXXXXX";
        if (mkdtemp(pattern)) Path = pattern;
    }
    ~Temporary_Directory() {
        std::error_code ignored;
        // Path stays empty when mkdtemp fails; the error code keeps a failed removal from throwing
        // in the destructor.
        if (!Path.empty()) std::filesystem::remove_all(Path, ignored);
    }
    Temporary_Directory(const Temporary_Directory&) = delete;
    Temporary_Directory& operator=(const Temporary_Directory&) = delete;
    std::string Path;
};

} // namespace kestrilon
