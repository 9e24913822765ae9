#include "services/native_library.h"

#include <dlfcn.h>

namespace kestrilon {

bool Native_Library::Load(const std::string& name_utf8) {
    Unload();
    if (name_utf8.empty()) return false;
    Handle = dlopen(name_utf8.c_str(), RTLD_NOW | RTLD_LOCAL);
    return Handle != nullptr;
}

void Native_Library::Unload() {
    if (Handle) dlclose(Handle);
    Handle = nullptr;
}

bool Native_Library::Call(const std::string& routine, const std::int32_t* a, int count, std::int32_t& result) const {
    if (!Handle || routine.empty()) return false;
    void* symbol = dlsym(Handle, routine.c_str());
    if (!symbol) return false;
    using I = std::int32_t;
    switch (count) {
    case 0: result = reinterpret_cast<I (*)()>(symbol)(); break;
    case 1: result = reinterpret_cast<I (*)(I)>(symbol)(a[0]); break;
    case 2: result = reinterpret_cast<I (*)(I, I)>(symbol)(a[0], a[1]); break;
    case 3: result = reinterpret_cast<I (*)(I, I, I)>(symbol)(a[0], a[1], a[2]); break;
    case 4: result = reinterpret_cast<I (*)(I, I, I, I)>(symbol)(a[0], a[1], a[2], a[3]); break;
    case 5: result = reinterpret_cast<I (*)(I, I, I, I, I)>(symbol)(a[0], a[1], a[2], a[3], a[4]); break;
    case 6: result = reinterpret_cast<I (*)(I, I, I, I, I, I)>(symbol)(a[0], a[1], a[2], a[3], a[4], a[5]); break;
    default: return false;
    }
    return true;
}

} // namespace kestrilon
