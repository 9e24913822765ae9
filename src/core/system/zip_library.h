#pragma once
// libzip's entry points for the archive statements. The library (with
// libcrypto, libbz2 and the rest it pulls in) is loaded at the first archive
// statement, so that programs without archives do not pay at start-up for
// resolving its symbols; zip.h gives only the types and constants.
#include <zip.h>

#include <string>

namespace kestrilon {

// Named as libzip's functions without their zip_ prefix; nothing but entry
// points (a unit test checks that every member was found).
struct Zip_Library {
    decltype(&zip_open) Open;
    decltype(&zip_close) Close;
    decltype(&zip_discard) Discard;
    decltype(&zip_strerror) Strerror;
    decltype(&zip_error_init_with_code) Error_Init_With_Code;
    decltype(&zip_error_strerror) Error_Strerror;
    decltype(&zip_error_fini) Error_Fini;
    decltype(&zip_get_num_entries) Get_Num_Entries;
    decltype(&zip_get_name) Get_Name;
    decltype(&zip_stat_init) Stat_Init;
    decltype(&zip_stat_index) Stat_Index;
    decltype(&zip_file_get_external_attributes) File_Get_External_Attributes;
    decltype(&zip_file_set_external_attributes) File_Set_External_Attributes;
    decltype(&zip_dir_add) Dir_Add;
    decltype(&zip_file_add) File_Add;
    decltype(&zip_source_file) Source_File;
    decltype(&zip_source_free) Source_Free;
    decltype(&zip_fopen_index) Fopen_Index;
    decltype(&zip_fread) Fread;
    decltype(&zip_fclose) Fclose;
    decltype(&zip_file_strerror) File_Strerror;
};

// Loaded at the first call and kept for the rest of the process. Null, with
// the reason in failure, when libzip cannot be loaded.
const Zip_Library* Load_Zip_Library(std::string& failure);

} // namespace kestrilon
