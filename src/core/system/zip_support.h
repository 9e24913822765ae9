#pragma once
// What packing and unpacking zip archives share: messages and descriptors.
#include <cstring>
#include <string>
#include <unistd.h>

#include "core/system/zip_library.h"

namespace kestrilon::zip_support {

inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

inline std::string System_Error_Text(int number) { return std::strerror(number); }

inline std::string Zip_Error_Text(const Zip_Library& libzip, int code) {
    zip_error_t error;
    libzip.Error_Init_With_Code(&error, code);
    std::string text = libzip.Error_Strerror(&error);
    libzip.Error_Fini(&error);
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
