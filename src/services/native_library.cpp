/*
 * Loads a shared library and calls its exported routines by name. Load fills the handle that the
 * lookups search and Unload closes. Call runs the routine inside a guard, so that a crash comes
 * back as an outcome with its signal number.
 */
#include "services/native_library.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include "services/native_call_guard.h"

namespace kestrilon {

bool Native_Library::Load(const std::string& name_utf8) {
    // The previous library goes first, so a failed load leaves none.
    Unload();
    if (name_utf8.empty()) return false;
    // A name with a slash is a path and must lead to a regular file; a bare name is left to the
    // loader's search.
    if (name_utf8.find('/') != std::string::npos) {
        struct stat info {};
        if (stat(name_utf8.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    }
    // RTLD_NOW makes unresolved functions fail here, not in the middle of a later call.
    Handle = dlopen(name_utf8.c_str(), RTLD_NOW | RTLD_LOCAL);
    return Handle != nullptr;
}

void Native_Library::Unload() {
    if (Handle) dlclose(Handle);
    // Cleared so that a second Unload does not close the handle twice.
    Handle = nullptr;
}

bool Native_Library::Has_Routine(const std::string& routine) const {
    return Handle && !routine.empty() && dlsym(Handle, routine.c_str()) != nullptr;
}

Native_Library::Call_Outcome Native_Library::Call(const std::string& routine, const std::int32_t* a, int count,
                                                  std::int32_t& result, int& crash_signal) const {
    // Call_Symbol has cases for 0 to 6 arguments only; another count would call nothing and give
    // 0.
    if (!Handle || routine.empty() || count < 0 || count > 6) return Call_Outcome::No_Such_Routine;
    void* symbol = dlsym(Handle, routine.c_str());
    if (!symbol) return Call_Outcome::No_Such_Routine;
    // result is assigned only after the routine has returned.
    crash_signal = Run_Guarded_Native_Call([&] { result = Call_Symbol(symbol, a, count); });
    return crash_signal == 0 ? Call_Outcome::Returned : Call_Outcome::Crashed;
}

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
