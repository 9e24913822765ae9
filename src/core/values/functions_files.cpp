/*
 * Disk queries, existence tests and file name splitting for programs that use Windows-style names.
 * Disk queries go through Disk_Function, which maps drive C to the root file system. Existence
 * tests translate the name with File_System_Path before asking the system. The Extract functions
 * work on the characters alone and never touch the disk; path, name and extension rest on
 * Name_Start, so they agree on where the file name begins.
 */
#include "core/values/functions_files.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include "core/run/run_state.h"
#include "core/system/file_names.h"
#include "core/values/function_rules_messages.h"

namespace kestrilon {
namespace {

bool Is_Separator(char c) { return c == '\\' || c == '/'; }
bool Is_Path_Delimiter(char c) { return Is_Separator(c) || c == ':'; }

// Position after the last separator or drive colon; 0 when there is none.
std::size_t Name_Start(std::string_view name) {
    // Scans backwards, with i one past the character tested, so the unsigned index never drops
    // below 0. For "C:\A\B.TXT" it stops at the second backslash and returns 5, the index of B.
    for (std::size_t i = name.size(); i > 0; --i)
        if (Is_Path_Delimiter(name[i - 1])) return i;
    return 0;
}

enum class Disk_Query { Exists, Free, Size };

// The drive letter, trimmed and upper-cased, must be one letter A-Z. An
// invalid one is reported and still gives 0, so the call is reduced.
bool Disk_Function(Run_State& run, std::string_view text, Disk_Query query, Function_Result& result) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    // Set before any check, so every early return below leaves 0 as the answer.
    result.Number = 0;
    // Anything but a single character becomes 0 and fails the letter test, so "C:" is reported as
    // invalid just as an empty text is.
    char letter = text.size() == 1 ? text.front() : 0;
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (!(letter >= 'A' && letter <= 'Z')) {
        Fail_Expression(run, Function_Error_Message);
        return true;
    }
    struct statvfs disk {};
    // Other letters return before the system is asked. A file system reporting no blocks counts as
    // a missing drive.
    if (letter != 'C' || statvfs("/", &disk) != 0 || disk.f_blocks == 0) return true;
    const long double unit = static_cast<long double>(disk.f_frsize);
    switch (query) {
    case Disk_Query::Exists: result.Number = 1; break;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. A kilobyte is 1000
    // bytes here: 250 free blocks of 4096 bytes give 1024.
    case Disk_Query::Free: result.Number = static_cast<long double>(disk.f_bavail) * unit / 1000.0L; break;
    case Disk_Query::Size: result.Number = static_cast<long double>(disk.f_blocks) * unit / 1000.0L; break;
    }
    return true;
}

// An empty translated path counts as not found. As stat follows symbolic links, a link is judged
// by its target, and a broken one does not exist. Read status only after a true return.
bool Status_Of(std::string_view name, struct stat& status) {
    const std::string path = File_System_Path(name);
    return !path.empty() && stat(path.c_str(), &status) == 0;
}

} // namespace

// Keeps the final separator or colon, so this path followed by Extract_File_Name gives back the
// whole name.
std::string Extract_File_Path(std::string_view name) { return std::string(name.substr(0, Name_Start(name))); }

std::string Extract_File_Name(std::string_view name) { return std::string(name.substr(Name_Start(name))); }

// "C:" for a drive; "\\server\share" for a network path; otherwise empty.
std::string Extract_File_Disk(std::string_view name) {
    // Only the colon is checked; whatever character stands before it is returned as the drive.
    if (name.size() >= 2 && name[1] == ':') return std::string(name.substr(0, 2));
    if (name.size() >= 2 && Is_Separator(name[0]) && Is_Separator(name[1])) {
        std::size_t i = 2;
        int separators = 0;
        // Starts past the two leading separators and stops at the second one after them:
        // "\\srv\doc\a.txt" ends at index 9 and gives "\\srv\doc". With fewer separators the whole
        // name is returned.
        for (; i < name.size(); ++i)
            if (Is_Separator(name[i]) && ++separators == 2) break;
        return std::string(name.substr(0, i));
    }
    return {};
}

// From the last dot of the file name on, when the name has a dot.
std::string Extract_File_Extension(std::string_view name) {
    // Searching the file name alone keeps a dot in a directory from counting: "A.B\README" has no
    // extension.
    const std::string_view file = name.substr(Name_Start(name));
    const std::size_t dot = file.rfind('.');
    // The dot is kept, and only the last one matters: "A.TAR.GZ" gives ".GZ".
    return dot == std::string_view::npos ? std::string() : std::string(file.substr(dot));
}

bool Function_Disk_Exists(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Disk_Function(run, a[0].Text, Disk_Query::Exists, result);
}
bool Function_Disk_Kilo_Free(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Disk_Function(run, a[0].Text, Disk_Query::Free, result);
}
bool Function_Disk_Kilo_Size(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Disk_Function(run, a[0].Text, Disk_Query::Size, result);
}

bool Function_Dir_Exists(Run_State&, const Function_Value* a, Function_Result& result) {
    struct stat status {};
    result.Number = Status_Of(a[0].Text, status) && S_ISDIR(status.st_mode) ? 1 : 0;
    return true;
}

bool Function_File_Exists(Run_State&, const Function_Value* a, Function_Result& result) {
    struct stat status {};
    // Whatever exists and is not a directory counts as a file, devices included. The && keeps
    // st_mode from being read when the lookup failed.
    result.Number = Status_Of(a[0].Text, status) && !S_ISDIR(status.st_mode) ? 1 : 0;
    return true;
}

bool Function_File_Extract_Path(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Text = Extract_File_Path(a[0].Text);
    return true;
}
bool Function_File_Extract_Name(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Text = Extract_File_Name(a[0].Text);
    return true;
}
bool Function_File_Extract_Disk(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Text = Extract_File_Disk(a[0].Text);
    return true;
}
bool Function_File_Extract_Extension(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Text = Extract_File_Extension(a[0].Text);
    return true;
}

} // namespace kestrilon
