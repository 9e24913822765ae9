#pragma once
// The tables of open files: text files and binary files, each addressed by
// its own numbers from 1 up to its capacity. A slot is free, "R" (open for
// reading) or "W" (open for writing). Open files outlive END and the run
// reset; the run reset brings the capacities back to their first values, and
// the interpreter closes every file, writing what is pending, when it ends.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/run/error_list.h"
#include "core/services/file_stream.h"
#include "core/values/variable_sources.h"

namespace kestrilon {

struct Run_State;

inline constexpr int Initial_Text_Files = 5;
inline constexpr int Initial_Binary_Files = 5;

struct Tableau_Fichiers {
    std::string Mode;      // "R", "W"; empty: the slot is free
    std::string File_Name; // exactly as the program gave it
};

struct File_Slot {
    int Number = 0;
    Tableau_Fichiers Record;
    std::unique_ptr<File_Stream> Stream;
};

// The slots in use, by number; a number up to the capacity that is not
// here is free. Kept sparse so that a large number costs nothing.
using File_Slots = std::map<int, File_Slot>;

struct File_State {
    File_Slots Text_Files;
    int Max_Text_Files = Initial_Text_Files;
    File_Slots Binary_Files;
    int Max_Binary_Files = Initial_Binary_Files;
    // The directory search of FILE_FIND_FIRST$ and FILE_FIND_NEXT$.
    File_Find_State File_Search;
};

enum class File_Table_Kind { Text, Binary };

// What a statement needs of the slot it names.
enum class Slot_Use { Open, Reading, Writing };

// The tests of a rounded file number: 1 .. capacity (78), then the slot as
// the statement needs it: in use (108), open for reading (103) or for
// writing (109). No error and the slot when they pass, else the error.
std::optional<Error> File_Slot_Error(File_State& files, File_Table_Kind table, int n, Slot_Use use,
                                     File_Slot*& slot);
// The file number check of the statements: evaluates the number text (55),
// rounds it, then the tests above. Raises the error and answers null when
// one fails.
File_Slot* Check_File_Number(Run_State& run, File_Table_Kind table, std::string_view number_text,
                             Slot_Use use);
// The tests alone, raising the error, for a number already evaluated and rounded.
File_Slot* Check_File_Slot(Run_State& run, File_Table_Kind table, int n, Slot_Use use);

// The five open statements: n and the name as arguments 1 and 2.
void Open_File_Statement(Run_State& run, File_Table_Kind table, File_Opening how);
// FILE_CLOSE and FILEBIN_CLOSE.
void Close_File_Statement(Run_State& run, File_Table_Kind table);

// Bytes as FILEBIN_HEXA_READ gives them: two upper-case hexadecimal digits each.
std::string Hexadecimal_Text(std::string_view bytes);

// Part of the run reset: the capacities come back to their first values; a
// file open above them is closed, its pending output written.
void Reset_File_Capacities(Run_State& run);
// Closes every open file; false with the first failure's message when
// output was lost.
bool Close_All_Files(File_State& files, std::string& failure);

} // namespace kestrilon
