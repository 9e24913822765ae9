// The zip archiver: ARCHIVER_ON and ARCHIVER_OFF make and free it;
// ARCHIVER_ADD packs a folder into an archive and ARCHIVER_EXTRACT unpacks
// one into a folder. A statement used without ARCHIVER_ON makes the
// archiver itself. Each archive is complete and closed when its statement
// ends. Failures (a missing archive, an unreadable file, an entry that would
// land outside the destination) escape the statement with their reason.
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/system/file_names.h"
#include "core/system/windows1252.h"
#include "core/system/zip_archive.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

// Two names evaluated in order (52 each).
bool Two_Names(Run_State& run, std::string& first, std::string& second) {
    if (!String_Value(run, run.Argument_1, first) || !String_Value(run, run.Argument_2, second)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return false;
    }
    return true;
}

[[noreturn]] void Archiver_Failed(const char* statement, const std::string& failure_utf8) {
    Raise_Fault(std::string(statement) + ": " + Utf8_To_Cp1252(failure_utf8));
}

void Statement_Archiver_On(Run_State& run) { run.Office.Archiver_Created = true; }
void Statement_Archiver_Off(Run_State& run) { run.Office.Archiver_Created = false; }

void Statement_Archiver_Add(Run_State& run) {
    std::string folder, archive;
    if (!Two_Names(run, folder, archive)) return;
    run.Office.Archiver_Created = true;
    std::string failure;
    if (!Pack_Folder(File_System_Path(folder), File_System_Path(archive), failure))
        Archiver_Failed("ARCHIVER_ADD", failure);
}

void Statement_Archiver_Extract(Run_State& run) {
    std::string archive, folder;
    if (!Two_Names(run, archive, folder)) return;
    run.Office.Archiver_Created = true;
    std::string failure;
    if (!Unpack_Archive(File_System_Path(archive), File_System_Path(folder), failure))
        Archiver_Failed("ARCHIVER_EXTRACT", failure);
}

constexpr Handler_Binding Bindings[] = {
    {Code::ARCHIVER_ON, Statement_Archiver_On},
    {Code::ARCHIVER_OFF, Statement_Archiver_Off},
    {Code::ARCHIVER_ADD, Statement_Archiver_Add},
    {Code::ARCHIVER_EXTRACT, Statement_Archiver_Extract},
};

} // namespace

std::span<const Handler_Binding> Archiver_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
