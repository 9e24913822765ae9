// Finds and loads the media module once per process.
#include <dlfcn.h>
#include <string>

#include "core/system/interpreter_modules.h"
#include "core/services/media_playback.h"
#include "generated/interface_stamp.h"

namespace kestrilon {
namespace {

struct Loaded_Module {
    Media_Module* Module = nullptr;
    std::string Failure;
};

// Failure is filled by the loader through the reference; the entry function is called only when a
// symbol was found, so Module stays null after a failed load.
Loaded_Module Load() {
    const Module_Request request{"media module", Media_Module_File, KESTRILON_MEDIA_MODULE_PATH,
                                 Media_Interface_Version_Symbol, Interface_Stamp, Media_Module_Symbol,
                                 RTLD_NOW | RTLD_LOCAL};
    Loaded_Module loaded;
    void* entry = Load_Interpreter_Module(request, loaded.Failure);
    if (entry != nullptr) loaded.Module = reinterpret_cast<Media_Module_Entry>(entry)();
    return loaded;
}

// The static is initialised once, even with several threads calling, and a failed load is kept as
// well: later calls return the same null and reason without trying again.
const Loaded_Module& Module() {
    static const Loaded_Module loaded = Load();
    return loaded;
}

} // namespace

Media_Module* Media() { return Module().Module; }

const std::string& Media_Module_Failure() { return Module().Failure; }

} // namespace kestrilon
