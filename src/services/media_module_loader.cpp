// Finds and loads the media module once per process. It is looked for
// beside the running interpreter first (a copied or packed interpreter with
// its module next to it), then where this interpreter was built.
#include <dlfcn.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/running_executable.h"
#include "services/media_playback.h"

namespace kestrilon {
namespace {

struct Loaded_Module {
    Media_Module* Module = nullptr;
    std::string Failure;
};

std::string Own_Folder() {
    const std::string path = Running_Executable_Path();
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::vector<std::string> Candidates() {
    std::vector<std::string> paths;
    const std::string folder = Own_Folder();
    if (!folder.empty()) paths.push_back(folder + "/" + Media_Module_File);
#ifdef KESTRILON_MEDIA_MODULE_PATH
    paths.push_back(KESTRILON_MEDIA_MODULE_PATH);
#endif
    return paths;
}

Loaded_Module Load() {
    Loaded_Module loaded;
    std::string reasons;
    for (const std::string& path : Candidates()) {
        if (access(path.c_str(), R_OK) != 0) continue;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* error = dlerror();
            reasons += (reasons.empty() ? "" : "; ") + std::string(error ? error : path);
            continue;
        }
        auto version = reinterpret_cast<Media_Interface_Version_Entry>(dlsym(handle, Media_Interface_Version_Symbol));
        auto entry = reinterpret_cast<Media_Module_Entry>(dlsym(handle, Media_Module_Symbol));
        if (version == nullptr || entry == nullptr || version() != Media_Interface_Version) {
            reasons += (reasons.empty() ? "" : "; ") + path + " belongs to another version of the interpreter";
            dlclose(handle);
            continue;
        }
        // The module stays loaded for the rest of the process.
        loaded.Module = entry();
        return loaded;
    }
    loaded.Failure = reasons.empty() ? std::string("the media module ") + Media_Module_File + " was not found" : reasons;
    return loaded;
}

const Loaded_Module& Module() {
    static const Loaded_Module loaded = Load();
    return loaded;
}

} // namespace

Media_Module* Media() { return Module().Module; }

const std::string& Media_Module_Failure() { return Module().Failure; }

} // namespace kestrilon
