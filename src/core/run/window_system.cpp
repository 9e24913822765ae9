/*
 * Loads the window system module on demand and keeps the one instance that the process uses.
 * Load_Window_System returns the registered instance, or loads the module, registers what its
 * entry function gives and adds its statement handlers. Window_System_Loaded only looks and may
 * return null. Function bodies are found by name through the same loading path and then
 * remembered.
 */
#include "core/run/window_system.h"

#include <dlfcn.h>
#include <unordered_map>

#include "core/run/statement_fault.h"
#include "core/system/interpreter_modules.h"
#include "core/system/platform_services.h"
#include "generated/interface_stamp.h"

namespace kestrilon {
namespace {

Window_System* Registered = nullptr;

Window_System* Load_Module(std::string& failure) {
    // Bound lazily, as the interpreter's own calls are: a window run then
    // resolves only the functions it calls.
    const Module_Request request{"window system module", Windows_Module_File, KESTRILON_WINDOWS_MODULE_PATH,
                                 Windows_Interface_Version_Symbol, Interface_Stamp, Windows_Module_Symbol,
                                 RTLD_LAZY | RTLD_LOCAL};
    void* entry = Load_Interpreter_Module(request, failure);
    if (entry == nullptr) return nullptr;
    using Entry = Window_System* (*)();
    return reinterpret_cast<Entry>(entry)();
}

} // namespace

void Register_Window_System(Window_System* system) {
    // The first registration stands, so a later one cannot replace an instance already in use.
    if (Registered == nullptr) Registered = system;
}

Window_System* Window_System_Loaded() { return Registered; }

Window_System& Load_Window_System() {
    if (Registered != nullptr) return *Registered;
    std::string failure;
    Window_System* loaded = Load_Module(failure);
    // Nothing is registered at this point, so a later call tries the load again.
    if (loaded == nullptr) Raise_Fault("The window system could not be started: " + failure);
    if (Library_Messages_Quiet()) loaded->Quiet_Library_Messages();
    Register_Window_System(loaded);
    Add_Window_System_Handlers(*Registered);
    return *Registered;
}

bool Function_In_Window_System(Run_State&, const Function_Value*, Function_Result&) {
    Raise_Fault("A function of the window system was called before the windows were made");
}

Function_Body Window_System_Function_Body(const Function_Entry& entry) {
    // Keyed by the entry's address, which spares repeated calls the lookup by name but relies on
    // each entry staying where it is.
    static std::unordered_map<const Function_Entry*, Function_Body> found;
    const auto known = found.find(&entry);
    if (known != found.end()) return known->second;
    const Function_Body body = Load_Window_System().Function_Body_Of(entry.Name);
    if (body == nullptr) Raise_Function_Not_Built(entry);
    found.emplace(&entry, body);
    return body;
}

} // namespace kestrilon
