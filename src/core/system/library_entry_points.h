#pragma once
// The entry points of a shared library opened at its first use: each is
// looked up by name, and the first one missing makes the library unusable
// (it is closed again). A library whose entry points were all found stays
// loaded for the life of the process.
#include <dlfcn.h>

namespace kestrilon {

class Library_Entry_Points {
  public:
    explicit Library_Entry_Points(const char* soname) : Handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}
    Library_Entry_Points(const Library_Entry_Points&) = delete;
    Library_Entry_Points& operator=(const Library_Entry_Points&) = delete;

    bool Opened() const { return Handle != nullptr; }

    template <class Function> void Find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(Handle, name));
        if (!function && !Missing) Missing = name;
    }

    // The first entry point not found (the library is then closed), or null.
    const char* Finish() {
        if (Missing && Handle) {
            dlclose(Handle);
            Handle = nullptr;
        }
        return Missing;
    }

  private:
    void* Handle;
    const char* Missing = nullptr;
};

} // namespace kestrilon
