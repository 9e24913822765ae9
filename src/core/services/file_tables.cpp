/*
 * Keeps text and binary files in two separate maps from number to open stream, and opens, looks up
 * and closes them there. Check_File_Number and Check_File_Slot raise the error themselves and
 * return null, so a caller only has to return. An erased entry is a free number. Each table's
 * capacity limits the lookups, grows when a higher number is opened and drops back in the reset,
 * which closes whatever lies above it.
 */
#include "core/services/file_tables.h"

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/system/file_names.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

File_Slots& Slots_Of(File_State& files, File_Table_Kind table) {
    return table == File_Table_Kind::Text ? files.Text_Files : files.Binary_Files;
}

int& Capacity_Of(File_State& files, File_Table_Kind table) {
    return table == File_Table_Kind::Text ? files.Max_Text_Files : files.Max_Binary_Files;
}

// Compares names as the program gave them, within one table: "a.txt" and "./a.txt" count as
// different.
bool Name_In_Use(const File_Slots& open_slots, const std::string& name) {
    for (const auto& [number, slot] : open_slots)
        if (slot.Record.File_Name == name) return true;
    return false;
}

// Closes the slots above the capacity; false with the first failure.
bool Close_Slots_Above(File_Slots& open_slots, int capacity, std::string& failure) {
    bool ok = true;
    // upper_bound gives the first number beyond the capacity, so 5 keeps slots 1 to 5, and 0
    // closes all, as numbers start at 1. A slot is erased even when its close fails, and the loop
    // goes on.
    for (auto slot = open_slots.upper_bound(capacity); slot != open_slots.end();
         slot = open_slots.erase(slot)) {
        std::string error;
        if (slot->second.Stream->Close(error)) continue;
        // The first message is kept, also across two calls that share the string.
        if (failure.empty()) failure = error;
        ok = false;
    }
    return ok;
}

} // namespace

// The range is tested first: with capacity 5, number 6 is out of range while a free 3 is not
// defined. On any error slot stays null.
std::optional<Error> File_Slot_Error(File_State& files, File_Table_Kind table, int n, Slot_Use use,
                                     File_Slot*& slot) {
    slot = nullptr;
    if (n < 1 || n > Capacity_Of(files, table)) return Error::File_Number_Out_Of_Range;
    File_Slots& open_slots = Slots_Of(files, table);
    const auto found = open_slots.find(n);
    if (found == open_slots.end()) return Error::File_Number_Not_Defined;
    if (use == Slot_Use::Reading && found->second.Record.Mode != "R") return Error::File_Number_Not_For_Reading;
    if (use == Slot_Use::Writing && found->second.Record.Mode != "W") return Error::File_Number_Not_For_Writing;
    slot = &found->second;
    return std::nullopt;
}

File_Slot* Check_File_Slot(Run_State& run, File_Table_Kind table, int n, Slot_Use use) {
    File_Slot* slot = nullptr;
    if (const std::optional<Error> error = File_Slot_Error(run.Files, table, n, use, slot))
        Raise_Error(run, *error);
    return slot;
}

File_Slot* Check_File_Number(Run_State& run, File_Table_Kind table, std::string_view number_text,
                             Slot_Use use) {
    double value = 0;
    if (!Numeric_Value(run, number_text, value)) {
        Raise_Error(run, Error::Not_Correct_File_Number_Expression);
        return nullptr;
    }
    return Check_File_Slot(run, table, Real_To_Integer(value), use);
}

void Open_File_Statement(Run_State& run, File_Table_Kind table, File_Opening how) {
    double value = 0;
    if (!Numeric_Value(run, run.Argument_1, value)) {
        Raise_Error(run, Error::Not_Correct_File_Number_Expression);
        return;
    }
    const int n = Real_To_Integer(value);
    if (n < 1) {
        Raise_Error(run, Error::File_Number_Out_Of_Range);
        return;
    }
    int& capacity = Capacity_Of(run.Files, table);
    // The capacity grows before the remaining checks, so number 8 raises 5 to 8 even when the open
    // then fails.
    if (n > capacity) capacity = n;
    File_Slots& open_slots = Slots_Of(run.Files, table);
    if (open_slots.contains(n)) {
        Raise_Error(run, Error::File_Already_Used);
        return;
    }
    std::string name;
    if (!String_Value(run, run.Argument_2, name)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    if (Name_In_Use(open_slots, name)) {
        Raise_Error(run, Error::File_Already_Used);
        return;
    }
    auto stream = std::make_unique<File_Stream>();
    std::string error;
    if (!stream->Open(File_System_Path(name), name, how, error)) {
        if (table == File_Table_Kind::Text && how == File_Opening::Read) {
            Raise_Error(run, Error::File_Does_Not_Exist);
            return;
        }
        const char* doing = how == File_Opening::Create ? "Cannot create file \"" : "Cannot open file \"";
        Raise_Fault(doing + name + "\": " + error);
    }
    // operator[] creates the entry, so it waits until the stream is open; an error return above
    // leaves the number free.
    File_Slot& slot = open_slots[n];
    slot.Number = n;
    slot.Record.Mode = how == File_Opening::Read ? "R" : "W";
    slot.Record.File_Name = name;
    slot.Stream = std::move(stream);
}

void Close_File_Statement(Run_State& run, File_Table_Kind table) {
    File_Slot* slot = Check_File_Number(run, table, run.Argument_1, Slot_Use::Open);
    if (!slot) return;
    // The stream leaves the table before it is closed, so the number is free again even when the
    // close fails. The slot pointer must not be used after the erase.
    std::unique_ptr<File_Stream> stream = std::move(slot->Stream);
    Slots_Of(run.Files, table).erase(slot->Number);
    std::string failure;
    if (!stream->Close(failure)) Raise_Fault(failure);
}

std::string Hexadecimal_Text(std::string_view bytes) {
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would give a negative index without the cast;
        // 0xE9 gives 14 and 9, so "E9".
        const auto byte = static_cast<unsigned char>(c);
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

void Reset_File_Capacities(Run_State& run) {
    File_State& files = run.Files;
    files.Max_Text_Files = Initial_Text_Files;
    files.Max_Binary_Files = Initial_Binary_Files;
    std::string failure;
    // Both tables are closed before either result is tested, so a failure among the text files
    // does not keep the binary ones open.
    const bool text_ok = Close_Slots_Above(files.Text_Files, files.Max_Text_Files, failure);
    const bool binary_ok = Close_Slots_Above(files.Binary_Files, files.Max_Binary_Files, failure);
    if (!text_ok || !binary_ok) Report_Fault(run, failure);
}

bool Close_All_Files(File_State& files, std::string& failure) {
    const bool text_ok = Close_Slots_Above(files.Text_Files, 0, failure);
    const bool binary_ok = Close_Slots_Above(files.Binary_Files, 0, failure);
    return text_ok && binary_ok;
}

} // namespace kestrilon
