#pragma once
// What packing and unpacking zip archives share: messages and descriptors.
#include <zip.h>

#include <cstring>
#include <string>
#include <unistd.h>

namespace kestrilon::zip_support {

inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

inline std::string System_Error_Text(int number) { return std::strerror(number); }

inline std::string Zip_Error_Text(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int Number = -1;
    explicit Descriptor(int number) : Number(number) {}
    ~Descriptor() {
        if (Number >= 0) ::close(Number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

} // namespace kestrilon::zip_support
