/*
 * Loads a shared library at run time and returns the address of its entry symbol. Candidates lists
 * the executable's own folder first, then the build path if there is one; the first library that
 * opens, has both symbols and reports the requested version wins. Rejected libraries leave their
 * reasons in failure, which is cleared on success.
 */
#include "platform/interpreter_modules.h"

#include <dlfcn.h>
#include <unistd.h>
#include <vector>

#include "platform/running_executable.h"

namespace kestrilon {
namespace {

std::string Own_Folder() {
    const std::string path = Running_Executable_Path();
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::vector<std::string> Candidates(const Module_Request& request) {
    std::vector<std::string> paths;
    const std::string folder = Own_Folder();
    if (!folder.empty()) paths.push_back(folder + "/" + request.File_Name);
    if (request.Build_Path != nullptr) paths.push_back(request.Build_Path);
    return paths;
}

void Add_Reason(std::string& reasons, const std::string& reason) {
    reasons += (reasons.empty() ? "" : "; ") + reason;
}

} // namespace

void* Load_Interpreter_Module(const Module_Request& request, std::string& failure) {
    std::string reasons;
    for (const std::string& path : Candidates(request)) {
        // A path that cannot be read is passed over without a reason, so if none is readable the
        // not-found message results.
        if (access(path.c_str(), R_OK) != 0) continue;
        void* handle = dlopen(path.c_str(), request.Open_Flags);
        if (handle == nullptr) {
            const char* error = dlerror();
            Add_Reason(reasons, error ? error : path);
            continue;
        }
        using Version_Entry = int (*)();
        auto version = reinterpret_cast<Version_Entry>(dlsym(handle, request.Version_Symbol));
        void* entry = dlsym(handle, request.Entry_Symbol);
        // The version function is called only when both symbols exist.
        if (version == nullptr || entry == nullptr || version() != request.Version) {
            Add_Reason(reasons, path + " belongs to another version of the interpreter");
            dlclose(handle);
            continue;
        }
        failure.clear();
        // The handle is not closed here: entry points into the library, which has to stay loaded.
        return entry;
    }
    failure = reasons.empty() ? std::string("the ") + request.Description + " " + request.File_Name + " was not found" : reasons;
    return nullptr;
}

} // namespace kestrilon
