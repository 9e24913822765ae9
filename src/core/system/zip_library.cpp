/*
 * Fills a table of libzip function pointers once per process and hands out either that table or
 * the reason it cannot be used. A single missing function makes the whole table unavailable, so a
 * caller that gets a pointer can use every member without testing it.
 */
#include "core/system/zip_library.h"

#include <string>

#include "core/system/library_entry_points.h"

namespace kestrilon {
namespace {

// The soname of the libzip whose zip.h this file is built with.
constexpr const char* Soname = "libzip.so.4";

// Empty when every entry point was found, else why the library is unusable.
std::string Find_Entry_Points(Zip_Library& l) {
    Library_Entry_Points library(Soname);
    if (!library.Opened()) return std::string("the archive library ") + Soname + " is not installed";
    // Generic because each member has its own function pointer type. The lookups are not checked
    // one by one; Finish reports a missing name after the last of them.
    const auto find = [&](auto& function, const char* name) { library.Find(function, name); };
    find(l.Open, "zip_open");
    find(l.Close, "zip_close");
    find(l.Discard, "zip_discard");
    find(l.Strerror, "zip_strerror");
    find(l.Error_Init_With_Code, "zip_error_init_with_code");
    find(l.Error_Strerror, "zip_error_strerror");
    find(l.Error_Fini, "zip_error_fini");
    find(l.Get_Num_Entries, "zip_get_num_entries");
    find(l.Get_Name, "zip_get_name");
    find(l.Stat_Init, "zip_stat_init");
    find(l.Stat_Index, "zip_stat_index");
    find(l.File_Get_External_Attributes, "zip_file_get_external_attributes");
    find(l.File_Set_External_Attributes, "zip_file_set_external_attributes");
    find(l.Dir_Add, "zip_dir_add");
    find(l.File_Add, "zip_file_add");
    find(l.Source_File, "zip_source_file");
    find(l.Source_Free, "zip_source_free");
    find(l.Fopen_Index, "zip_fopen_index");
    find(l.Fread, "zip_fread");
    find(l.Fclose, "zip_fclose");
    find(l.File_Strerror, "zip_file_strerror");
    if (const char* missing = library.Finish())
        return std::string("the archive library ") + Soname + " has no function " + missing;
    return {};
}

} // namespace

const Zip_Library* Load_Zip_Library(std::string& failure) {
    static Zip_Library library{};
    // The initializer runs once, even with several threads calling, and fills the table declared
    // above it. A failure is remembered as well: later calls return the same reason without trying
    // to load again.
    static const std::string reason = Find_Entry_Points(library);
    if (reason.empty()) return &library;
    failure = reason;
    return nullptr;
}

} // namespace kestrilon
