#pragma once
// The interpreter's modules (the window system, media): shared objects that
// it loads when a program first needs them. Each is looked for beside the
// running interpreter first (a copied or packed interpreter with its modules
// next to it), then inside it (a packed interpreter carries them), then
// where this interpreter was built.
#include <string>

namespace kestrilon {

struct Module_Request {
    const char* Description;      // "media module": what a failure calls it
    const char* File_Name;        // "kestrilon-windows.so"
    const char* Build_Path;       // where the build put it; may be null
    const char* Version_Symbol;   // int (*)(): the interface stamp it was built with
                                  // (generated/interface_stamp.h)
    int Version;
    const char* Entry_Symbol;     // the entry point returned
    int Open_Flags;               // dlopen's
};

// The module's entry point, or null with the reasons in failure. The module
// stays loaded for the rest of the process.
void* Load_Interpreter_Module(const Module_Request& request, std::string& failure);

} // namespace kestrilon
