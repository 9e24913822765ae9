/*
 * Finds a shared object in up to three places, loads it and returns its entry point once its
 * version stamp matches. Each place is tried only when the earlier ones gave nothing, and their
 * reasons collect in one text. A carried copy is first written to an anonymous file, so that it
 * passes through the same loading and checking as a file on disk.
 */
#include "core/system/interpreter_modules.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include "core/system/executable_resources.h"
#include "core/system/running_executable.h"

namespace kestrilon {
namespace {

std::string Own_Folder() {
    const std::string path = Running_Executable_Path();
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Joins reasons as "first; second", with no separator before the first.
void Add_Reason(std::string& reasons, const std::string& reason) {
    reasons += (reasons.empty() ? "" : "; ") + reason;
}

// The module's entry point from the file at path, or null with the reason
// added; a file that is not there adds none.
void* Try_Path(const std::string& path, const Module_Request& request, std::string& reasons) {
    // Testing first keeps a place without the file out of the reasons, since dlopen would report
    // it as an error.
    if (access(path.c_str(), R_OK) != 0) return nullptr;
    void* handle = dlopen(path.c_str(), request.Open_Flags);
    if (handle == nullptr) {
        const char* error = dlerror();
        Add_Reason(reasons, error ? error : path);
        return nullptr;
    }
    using Version_Entry = int (*)();
    auto version = reinterpret_cast<Version_Entry>(dlsym(handle, request.Version_Symbol));
    void* entry = dlsym(handle, request.Entry_Symbol);
    // Both symbols must exist before version is called. The entry point is given out only on an
    // equal stamp, as caller and module must agree on the interface.
    if (version == nullptr || entry == nullptr || version() != request.Version) {
        Add_Reason(reasons, path + " belongs to another version of the interpreter");
        dlclose(handle);
        return nullptr;
    }
    // The handle is deliberately left open: closing it could unload the code that entry points to.
    return entry;
}

// The copy of the module that the running executable carries (a packed
// one), loaded from an anonymous file; null when it carries none.
void* Try_Carried(const Module_Request& request, std::string& reasons) {
    std::string bytes;
    if (!Own_Resources().Find(request.File_Name, Resource_Type_Module, bytes)) return nullptr;
    // dlopen wants a path, so the bytes get a descriptor, and descriptor 5 is opened as
    // "/proc/self/fd/5". The close-on-exec flag keeps it out of programs started later.
    const int descriptor = memfd_create(request.File_Name, MFD_CLOEXEC);
    if (descriptor < 0) {
        Add_Reason(reasons, std::string("the copy of ") + request.File_Name + " inside the executable cannot be read");
        return nullptr;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // One write may take only part of the bytes, so the loop goes on from where it stopped.
        // Ending early leaves written below the full size, which is tested next.
        const ssize_t n = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    void* entry = nullptr;
    if (written == bytes.size())
        entry = Try_Path("/proc/self/fd/" + std::to_string(descriptor), request, reasons);
    else
        Add_Reason(reasons, std::string("the copy of ") + request.File_Name + " inside the executable cannot be read");
    // The loaded module keeps its own mapping of the file.
    close(descriptor);
    return entry;
}

} // namespace

void* Load_Interpreter_Module(const Module_Request& request, std::string& failure) {
    std::string reasons;
    void* entry = nullptr;
    if (const std::string folder = Own_Folder(); !folder.empty())
        entry = Try_Path(folder + "/" + request.File_Name, request, reasons);
    if (entry == nullptr) entry = Try_Carried(request, reasons);
    if (entry == nullptr && request.Build_Path != nullptr) entry = Try_Path(request.Build_Path, request, reasons);
    if (entry != nullptr) {
        // A later place may succeed after an earlier one failed, so failure is emptied for the
        // caller.
        failure.clear();
        return entry;
    }
    // No reasons at all means that no place held the file, which needs a message of its own.
    failure = reasons.empty() ? std::string("the ") + request.Description + " " + request.File_Name + " was not found"
                              : reasons;
    return nullptr;
}

} // namespace kestrilon
