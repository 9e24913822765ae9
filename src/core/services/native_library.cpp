#include "core/services/native_library.h"

#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>

#include "core/services/native_call_guard.h"

namespace kestrilon {

namespace {

bool Names_Regular_File(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A bare name is looked for in the folders of LD_LIBRARY_PATH before the
// system's own: the first of those that holds the name must hold a regular
// file, or the loader would open a pipe or a device found there. An empty
// entry stands for the current folder, as the loader reads it.
bool Search_Path_Holds_Only_Files(const std::string& name) {
    const char* search = std::getenv("LD_LIBRARY_PATH");
    if (!search) return true;
    const std::string folders(search);
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find_first_of(":;", start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0) return S_ISREG(info.st_mode);
        start = end + 1;
    }
    return true;
}

} // namespace

bool Native_Library::Load(const std::string& name_utf8) {
    Unload();
    if (name_utf8.empty()) return false;
    const bool is_path = name_utf8.find('/') != std::string::npos;
    if (is_path ? !Names_Regular_File(name_utf8) : !Search_Path_Holds_Only_Files(name_utf8)) return false;
    Handle = dlopen(name_utf8.c_str(), RTLD_NOW | RTLD_LOCAL);
    return Handle != nullptr;
}

void Native_Library::Unload() {
    if (Handle) dlclose(Handle);
    Handle = nullptr;
}

bool Native_Library::Has_Routine(const std::string& routine) const {
    return Handle && !routine.empty() && dlsym(Handle, routine.c_str()) != nullptr;
}

Native_Library::Call_Outcome Native_Library::Call(const std::string& routine, const std::int32_t* a, int count,
                                                  std::int32_t& result, int& crash_signal) const {
    if (!Handle || routine.empty() || count < 0 || count > 6) return Call_Outcome::No_Such_Routine;
    void* symbol = dlsym(Handle, routine.c_str());
    if (!symbol) return Call_Outcome::No_Such_Routine;
    crash_signal = Run_Guarded_Native_Call([&] { result = Call_Symbol(symbol, a, count); });
    return crash_signal == 0 ? Call_Outcome::Returned : Call_Outcome::Crashed;
}

// A routine found by name has no known type: it is called as one taking and
// returning 32-bit integers, which is what the language passes. Clang's check
// of indirect call types would refuse every such call.
#if defined(__clang__)
__attribute__((no_sanitize("function")))
#endif
std::int32_t Native_Library::Call_Symbol(void* symbol, const std::int32_t* a, int count) {
    using I = std::int32_t;
    I result = 0;
    switch (count) {
    case 0: result = reinterpret_cast<I (*)()>(symbol)(); break;
    case 1: result = reinterpret_cast<I (*)(I)>(symbol)(a[0]); break;
    case 2: result = reinterpret_cast<I (*)(I, I)>(symbol)(a[0], a[1]); break;
    case 3: result = reinterpret_cast<I (*)(I, I, I)>(symbol)(a[0], a[1], a[2]); break;
    case 4: result = reinterpret_cast<I (*)(I, I, I, I)>(symbol)(a[0], a[1], a[2], a[3]); break;
    case 5: result = reinterpret_cast<I (*)(I, I, I, I, I)>(symbol)(a[0], a[1], a[2], a[3], a[4]); break;
    case 6: result = reinterpret_cast<I (*)(I, I, I, I, I, I)>(symbol)(a[0], a[1], a[2], a[3], a[4], a[5]); break;
    default: break;
    }
    return result;
}

} // namespace kestrilon
