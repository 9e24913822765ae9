// The statements on files and directories by name: copy, move, rename,
// delete, the Windows attributes, making, changing and removing directories,
// and the end of a directory search. When the system refuses an operation
// the statement raises its error; nothing fails silently.
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/system/dos_attributes.h"
#include "core/system/file_names.h"
#include "core/services/file_copy.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

// A name evaluated as a string expression (52) and its file-system path.
bool Path_Argument(Run_State& run, std::string_view text, std::string& path) {
    std::string name;
    if (!String_Value(run, text, name)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return false;
    }
    path = File_System_Path(name);
    return true;
}

bool Two_Path_Arguments(Run_State& run, std::string& first, std::string& second) {
    return Path_Argument(run, run.Argument_1, first) && Path_Argument(run, run.Argument_2, second);
}

// A file, as FILE_EXISTS sees it: anything but a directory.
bool File_Exists(const std::string& path) {
    struct stat status {};
    return !path.empty() && stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

// Any entry of that name, even a directory or a dangling link.
bool Entry_Exists(const std::string& path) {
    struct stat status {};
    return !path.empty() && lstat(path.c_str(), &status) == 0;
}

// Renames without ever replacing an existing entry.
bool Rename_No_Replace(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return false;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot refuse by itself: test, then rename.
    return !Entry_Exists(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

// FILE_COPY s, d: d exists (113); s is no file (93); the copy fails (113).
void Statement_File_Copy(Run_State& run) {
    std::string source, destination;
    if (!Two_Path_Arguments(run, source, destination)) return;
    if (Entry_Exists(destination)) {
        Raise_Error(run, Error::File_Already_Exists);
        return;
    }
    switch (Copy_File(source, destination)) {
    case Copy_Result::Copied:
        return;
    case Copy_Result::Source_Missing:
        Raise_Error(run, Error::File_Does_Not_Exist);
        return;
    case Copy_Result::Failed:
        Raise_Error(run, Error::File_Already_Exists);
        return;
    }
}

// FILE_MOVE s, d: renamed, or copied and deleted across file systems; an
// existing d is never replaced. Any refusal: 63.
void Statement_File_Move(Run_State& run) {
    std::string source, destination;
    if (!Two_Path_Arguments(run, source, destination)) return;
    if (Rename_No_Replace(source, destination)) return;
    if (errno != EXDEV || Copy_File(source, destination) != Copy_Result::Copied) {
        Raise_Error(run, Error::File_Error);
        return;
    }
    if (::unlink(source.c_str()) != 0) {
        ::unlink(destination.c_str()); // the file stays where it was, once
        Raise_Error(run, Error::File_Error);
    }
}

// FILE_RENAME a, b: b exists (113), a is no file (93), the rename fails (63).
void Statement_File_Rename(Run_State& run) {
    std::string old_name, new_name;
    if (!Two_Path_Arguments(run, old_name, new_name)) return;
    if (Entry_Exists(new_name)) {
        Raise_Error(run, Error::File_Already_Exists);
        return;
    }
    if (!File_Exists(old_name)) {
        Raise_Error(run, Error::File_Does_Not_Exist);
        return;
    }
    if (!Rename_No_Replace(old_name, new_name)) Raise_Error(run, Error::File_Error);
}

// FILE_DELETE f: f is no file (93); a read-only file is kept, as Windows
// keeps it, and a refusal of the system is reported (63).
void Statement_File_Delete(Run_State& run) {
    std::string path;
    if (!Path_Argument(run, run.Argument_1, path)) return;
    if (!File_Exists(path)) {
        Raise_Error(run, Error::File_Does_Not_Exist);
        return;
    }
    bool read_only = false;
    if (!Is_Read_Only(path, read_only) || read_only || ::unlink(path.c_str()) != 0)
        Raise_Error(run, Error::File_Error);
}

// The attribute statements: set or clear one attribute when it is not so
// already; a file that does not exist is left alone.
struct Attribute_Rule {
    unsigned Attribute;
    bool Set;
};

void Change_Attribute(Run_State& run, Attribute_Rule rule) {
    std::string path;
    if (!Path_Argument(run, run.Argument_1, path)) return;
    if (!Entry_Exists(path)) return;
    if (rule.Attribute == Dos_Attribute::Read_Only) {
        bool read_only = false;
        if (!Is_Read_Only(path, read_only)) return; // a dangling link: no file
        if (read_only != rule.Set && !Set_Read_Only(path, rule.Set)) Raise_Error(run, Error::File_Error);
        return;
    }
    unsigned attributes = 0;
    const Attribute_Access read = Read_Dos_Attributes(path, attributes);
    // Where no attribute can be kept, none is set: there is nothing to clear.
    if (read == Attribute_Access::Unsupported && !rule.Set) return;
    if (read != Attribute_Access::Done) {
        Raise_Error(run, Error::File_Error);
        return;
    }
    if (((attributes & rule.Attribute) != 0) == rule.Set) return;
    const unsigned changed = rule.Set ? attributes | rule.Attribute : attributes & ~rule.Attribute;
    if (Write_Dos_Attributes(path, changed) != Attribute_Access::Done) Raise_Error(run, Error::File_Error);
}

template <unsigned Attribute, bool Set> void Statement_Attribute(Run_State& run) {
    Change_Attribute(run, {Attribute, Set});
}

void Statement_Dir_Make(Run_State& run) {
    std::string path;
    if (!Path_Argument(run, run.Argument_1, path)) return;
    if (path.empty() || ::mkdir(path.c_str(), 0777) != 0)
        Raise_Error(run, Error::Impossible_To_Create_Directory);
}

void Statement_Dir_Change(Run_State& run) {
    std::string path;
    if (!Path_Argument(run, run.Argument_1, path)) return;
    if (path.empty() || ::chdir(path.c_str()) != 0) Raise_Error(run, Error::Unknown_Directory);
}

void Statement_Dir_Remove(Run_State& run) {
    std::string path;
    if (!Path_Argument(run, run.Argument_1, path)) return;
    if (path.empty() || ::rmdir(path.c_str()) != 0) Raise_Error(run, Error::Impossible_To_Remove_Directory);
}

void Statement_File_Find_Close(Run_State& run) {
    run.Files.File_Search = File_Find_State{};
}

using namespace Dos_Attribute;

constexpr Handler_Binding Bindings[] = {
    {Code::FILE_COPY, Statement_File_Copy},
    {Code::FILE_MOVE, Statement_File_Move},
    {Code::FILE_RENAME, Statement_File_Rename},
    {Code::FILE_DELETE, Statement_File_Delete},
    {Code::FILE_HIDE, Statement_Attribute<Hidden, true>},
    {Code::FILE_HIDE_OFF, Statement_Attribute<Hidden, false>},
    {Code::FILE_READ_ONLY, Statement_Attribute<Read_Only, true>},
    {Code::FILE_READ_ONLY_OFF, Statement_Attribute<Read_Only, false>},
    {Code::FILE_SYSTEM, Statement_Attribute<System, true>},
    {Code::FILE_SYSTEM_OFF, Statement_Attribute<System, false>},
    {Code::FILE_ARCHIVE, Statement_Attribute<Archive, true>},
    {Code::FILE_ARCHIVE_OFF, Statement_Attribute<Archive, false>},
    {Code::DIR_MAKE, Statement_Dir_Make},
    {Code::DIR_CHANGE, Statement_Dir_Change},
    {Code::DIR_REMOVE, Statement_Dir_Remove},
    {Code::FILE_FIND_CLOSE, Statement_File_Find_Close},
};

} // namespace

std::span<const Handler_Binding> File_System_Statement_Handlers() {
    return Bindings;
}

} // namespace kestrilon
