/*
 * Holds the one set of platform services of the process and loads its module when it is first
 * asked for. Services that are already registered are returned at once, without touching the
 * module. The quiet flag is kept here until a load passes it on.
 */
#include "core/system/platform_services.h"

#include <dlfcn.h>

#include "core/run/statement_fault.h"
#include "core/system/interpreter_modules.h"
#include "generated/interface_stamp.h"

namespace kestrilon {
namespace {

Platform_Services* Registered = nullptr;
bool Quiet_Messages = false;

} // namespace

void Register_Platform_Services(Platform_Services* services) {
    // The first registration stays; later ones are ignored.
    if (Registered == nullptr) Registered = services;
}

Platform_Services& Load_Platform_Services() {
    if (Registered != nullptr) return *Registered;
    const Module_Request request{"platform module",
                                 Platform_Module_File,
                                 KESTRILON_PLATFORM_MODULE_PATH,
                                 Platform_Interface_Version_Symbol,
                                 Interface_Stamp,
                                 Platform_Module_Symbol,
                                 RTLD_LAZY | RTLD_LOCAL};
    std::string failure;
    void* entry = Load_Interpreter_Module(request, failure);
    // Raise_Fault must not return, because the null entry would be called next.
    if (entry == nullptr) Raise_Fault("The platform services could not be started: " + failure);
    using Entry = Platform_Services* (*)();
    Platform_Services* loaded = reinterpret_cast<Entry>(entry)();
    if (Quiet_Messages) loaded->Quiet_Library_Messages();
    Register_Platform_Services(loaded);
    return *Registered;
}

void Set_Library_Messages_Quiet(bool quiet) {
    // Only stores the flag: services loaded earlier are not told, so it has to be set before the
    // first load.
    Quiet_Messages = quiet;
}
bool Library_Messages_Quiet() {
    return Quiet_Messages;
}

} // namespace kestrilon
