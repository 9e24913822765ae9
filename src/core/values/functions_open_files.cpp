/*
 * Reads and queries the files a program has open, found by number in a text table or a binary
 * table. Each function first passes the number through Checked_File, which yields the stream or
 * fills in the failure, and then works on that stream. Failure texts come from the error catalogue
 * and are kept until the process ends, since a result holds only a pointer to its message.
 */
#include "core/values/functions_open_files.h"

#include <map>
#include <optional>
#include <string>

#include "core/run/error_catalogue.h"
#include "core/run/run_state.h"
#include "core/services/file_tables.h"

namespace kestrilon {
namespace {

// A function fails with the text of the error a statement would raise.
const Message_Pair* Catalogue_Message(Error error) {
    // The map is static because results point into it, and std::map does not move its elements
    // when others are added. try_emplace puts in an empty pair at the first use of an error, and
    // only then is the catalogue read.
    static std::map<Error, Message_Pair> messages;
    auto [message, added] = messages.try_emplace(error);
    if (added) {
        const Catalogue_Entry& entry = Catalogue_Entry_Of(error);
        message->second = {entry.English, entry.French};
    }
    return &message->second;
}

// The file check: the number in 1 .. capacity, the slot open, and open for
// reading when the function reads.
File_Stream* Checked_File(Run_State& run, File_Table_Kind table, std::int32_t n, Slot_Use use,
                          Function_Result& result) {
    // The slot is followed only after the check has found no error. The caller gets a borrowed
    // pointer: the slot's Stream still owns the object.
    File_Slot* slot = nullptr;
    if (const std::optional<Error> error = File_Slot_Error(run.Files, table, n, use, slot)) {
        result.Failure = Catalogue_Message(*error);
        return nullptr;
    }
    return slot->Stream.get();
}

constexpr auto Text = File_Table_Kind::Text;
constexpr auto Binary = File_Table_Kind::Binary;

} // namespace

bool Function_File_Eof(Run_State& run, const Function_Value* a, Function_Result& result) {
    File_Stream* file = Checked_File(run, Text, a[0].Integer, Slot_Use::Reading, result);
    if (!file) return false;
    result.Number = file->At_End() ? 1 : 0;
    return true;
}

bool Function_File_Read(Run_State& run, const Function_Value* a, Function_Result& result) {
    File_Stream* file = Checked_File(run, Text, a[0].Integer, Slot_Use::Reading, result);
    if (!file) return false;
    result.Text = file->Read_Line(false);
    return true;
}

bool Function_File_Readln(Run_State& run, const Function_Value* a, Function_Result& result) {
    File_Stream* file = Checked_File(run, Text, a[0].Integer, Slot_Use::Reading, result);
    if (!file) return false;
    result.Text = file->Read_Line(true);
    return true;
}

// Past the end of the file there is no byte: the call fails with "File error".
bool Function_Filebin_Read(Run_State& run, const Function_Value* a, Function_Result& result) {
    File_Stream* file = Checked_File(run, Binary, a[0].Integer, Slot_Use::Reading, result);
    if (!file) return false;
    char byte = 0;
    if (!file->Read_Exactly(&byte, 1)) {
        result.Failure = Catalogue_Message(Error::File_Error);
        return false;
    }
    // The cast through unsigned char keeps the result in 0 .. 255: where char is signed, the byte
    // 0xE9 would otherwise give -23 instead of 233.
    result.Number = static_cast<unsigned char>(byte);
    return true;
}

bool Function_Filebin_Pos(Run_State& run, const Function_Value* a, Function_Result& result) {
    // Position and size read no data, so an open slot is enough and Slot_Use::Reading is not asked
    // for.
    File_Stream* file = Checked_File(run, Binary, a[0].Integer, Slot_Use::Open, result);
    if (!file) return false;
    result.Number = static_cast<long double>(file->Position());
    return true;
}

bool Function_Filebin_Size(Run_State& run, const Function_Value* a, Function_Result& result) {
    File_Stream* file = Checked_File(run, Binary, a[0].Integer, Slot_Use::Open, result);
    if (!file) return false;
    result.Number = static_cast<long double>(file->Size());
    return true;
}

bool Function_Filebin_Hexa_Read(Run_State& run, const Function_Value* a, Function_Result& result) {
    File_Stream* file = Checked_File(run, Binary, a[0].Integer, Slot_Use::Reading, result);
    if (!file) return false;
    const std::int32_t count = a[1].Integer;
    // The range is checked before the buffer is made, so a negative count cannot turn into a huge
    // size_t.
    if (count < 1 || count > 2000) {
        result.Failure = Catalogue_Message(Error::Value_Not_Between_1_And_2000);
        return false;
    }
    std::string bytes(static_cast<std::size_t>(count), '\0');
    // If the full count cannot be read the call fails, and no shorter text is returned.
    if (!file->Read_Exactly(bytes.data(), bytes.size())) {
        result.Failure = Catalogue_Message(Error::File_Error);
        return false;
    }
    result.Text = Hexadecimal_Text(bytes);
    return true;
}

} // namespace kestrilon
