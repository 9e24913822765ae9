#pragma once
// A file with the given bytes, removed when the test is done.
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kestrilon {

class Temporary_File {
  public:
    explicit Temporary_File(const std::string& bytes) {
        char pattern[] = "/tmp/kestrilon-test-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd >= 0) close(fd);
        Path = pattern;
        std::ofstream(Path, std::ios::binary) << bytes;
    }
    ~Temporary_File() { unlink(Path.c_str()); }
    Temporary_File(const Temporary_File&) = delete;
    Temporary_File& operator=(const Temporary_File&) = delete;
    std::string Path;
};

} // namespace kestrilon
