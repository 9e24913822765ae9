/*
 * Finds a port library, loads it and passes port writes and reads to its Out32 and Inp32 routines.
 * The calls go through Native_Library, whose guard turns a crash into a false result and a signal
 * number. Load comes first, with the folders to search; Unload drops the library and the on state
 * together.
 */
#include "core/services/port_library.h"

#include "core/system/running_executable.h"

namespace kestrilon {
namespace {

constexpr const char* Library_Names[] = {"libinpout32.so", "inpout32.dll"};

// Purely textual: "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".".
std::string Folder_Of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

// Bare names come first, through the loader's own search, then both names in each folder: two
// folders make six candidates. The first one that loads settles the outcome, even if it lacks a
// routine.
Port_Library::Load_Outcome Port_Library::Load(const std::vector<std::string>& folders) {
    Unload();
    std::vector<std::string> candidates(std::begin(Library_Names), std::end(Library_Names));
    for (const std::string& folder : folders)
        for (const char* name : Library_Names) candidates.push_back(folder + "/" + name);
    for (const std::string& candidate : candidates)
        if (Library.Load(candidate)) {
            On = Library.Has_Routine("Out32") && Library.Has_Routine("Inp32");
            return On ? Load_Outcome::Loaded : Load_Outcome::Entry_Missing;
        }
    return Load_Outcome::Not_Found;
}

void Port_Library::Unload() {
    Library.Unload();
    On = false;
}

bool Port_Library::Out(std::int32_t port, std::int32_t value, int& crash_signal) const {
    const std::int32_t arguments[2] = {port, value};
    std::int32_t ignored = 0;
    return Library.Call("Out32", arguments, 2, ignored, crash_signal) != Native_Library::Call_Outcome::Crashed;
}

// After a crash value is left untouched.
bool Port_Library::In(std::int32_t port, std::int32_t& value, int& crash_signal) const {
    const std::int32_t arguments[1] = {port};
    std::int32_t result = 0;
    if (Library.Call("Inp32", arguments, 1, result, crash_signal) == Native_Library::Call_Outcome::Crashed)
        return false;
    value = result & 0xFF; // the routine returns a byte; the rest of the register is not its
    return true;
}

// The program's folder goes before the interpreter's, so its copy of the library is tried first.
std::vector<std::string> Port_Library_Folders(const std::vector<std::string>& program_parameters) {
    std::vector<std::string> folders;
    if (!program_parameters.empty() && !program_parameters.front().empty())
        folders.push_back(Folder_Of(program_parameters.front()));
    // The interpreter's own folder.
    const std::string executable = Running_Executable_Path();
    if (!executable.empty()) folders.push_back(Folder_Of(executable));
    return folders;
}

} // namespace kestrilon
