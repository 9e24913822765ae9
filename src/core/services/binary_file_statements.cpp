// The statements of binary files: opening and closing, bytes one at a time,
// the position, bytes as hexadecimal text and blocks of bytes in integer
// arrays. A read that would pass the end of the file raises error 63 and
// changes neither the variable nor the position.
#include <cmath>
#include <vector>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/services/file_tables.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "core/values/variable_store.h"

namespace kestrilon {
namespace {

// Shared by the handlers here: it picks the binary table, so a file number is looked up among
// binary files only.
constexpr auto Binary = File_Table_Kind::Binary;
// Counts bytes of the file, not digits: 2000 bytes take 4000 hexadecimal characters of text.
constexpr int Most_Hexadecimal_Bytes = 2000;

// The opening mode is a template argument, so one body serves both open statements and each
// instance still fits the plain function pointer that the table of bindings holds.
template <File_Opening How> void Statement_Filebin_Open(Run_State& run) {
    Open_File_Statement(run, Binary, How);
}

void Statement_Filebin_Close(Run_State& run) {
    Close_File_Statement(run, Binary);
}

// Exactly count bytes, or none: at the end of the file the position stays
// and error 63 is raised.
bool Read_Exactly(Run_State& run, File_Stream& stream, char* out, std::size_t count) {
    // The stream itself moves back to where it was when the bytes run out, so only the error is
    // left to raise here.
    if (stream.Read_Exactly(out, count)) return true;
    Raise_Error(run, Error::File_Error);
    return false;
}

// A byte value: an arithmetic expression (29), rounded, 0 .. 255 (75).
bool Byte_Value(Run_State& run, std::string_view text, unsigned char& byte) {
    double value = 0;
    if (!Numeric_Value(run, text, value)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return false;
    }
    // The range is tested on the rounded integer and before the narrowing below, where 256 would
    // otherwise wrap round to 0 and be written as a valid byte.
    const int rounded = Real_To_Integer(value);
    if (rounded < 0 || rounded > 255) {
        Raise_Error(run, Error::Value_Not_Between_0_And_255);
        return false;
    }
    byte = static_cast<unsigned char>(rounded);
    return true;
}

// The variable is resolved before the stream is touched, so an undefined one raises its error
// without using up a byte.
void Statement_Filebin_Read(Run_State& run) {
    File_Slot* slot = Check_File_Number(run, Binary, run.Argument_1, Slot_Use::Reading);
    if (!slot) return;
    Variable_Reference target;
    if (!Resolve_Variable(run, run.Argument_2, target)) {
        Raise_Error(run, Error::Not_Defined_Variable);
        return;
    }
    char byte = 0;
    // One byte goes through the same all-or-nothing read as a block. At the end of the file the
    // return leaves the variable with its old value.
    if (!Read_Exactly(run, *slot->Stream, &byte, 1)) return;
    // A string variable takes nothing: the byte is only passed over.
    if (!Is_String_Kind(target.Kind)) Store_Number(run, target, static_cast<unsigned char>(byte));
}

// The file number is checked before the value is evaluated, so when both are wrong the error of
// the file number is the one raised.
void Statement_Filebin_Write(Run_State& run) {
    File_Slot* slot = Check_File_Number(run, Binary, run.Argument_1, Slot_Use::Writing);
    if (!slot) return;
    unsigned char byte = 0;
    if (!Byte_Value(run, run.Argument_2, byte)) return;
    const char written = static_cast<char>(byte);
    slot->Stream->Write(std::string_view(&written, 1));
}

// Any open binary file will do, whether it was opened for reading or writing. The value stays a
// double throughout, because an int would limit positions to 2 GB.
void Statement_Filebin_Position(Run_State& run) {
    File_Slot* slot = Check_File_Number(run, Binary, run.Argument_1, Slot_Use::Open);
    if (!slot) return;
    double value = 0;
    if (!Numeric_Value(run, run.Argument_2, value)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return;
    }
    // Positions are whole numbers of bytes, well beyond the 32-bit range.
    const double position = std::nearbyint(value);
    // A value such as -0.4 has already become negative zero, which is not below 0, and so it means
    // position 0.
    if (position < 0) {
        Raise_Error(run, Error::Negative_Value);
        return;
    }
    constexpr double Largest_Position = 9007199254740992.0; // 2^53: every whole number below is exact
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // refused here too and never reaches the cast to an unsigned integer.
    if (!(position <= Largest_Position)) Raise_Fault("FILEBIN_POSITION beyond the largest file position");
    slot->Stream->Seek(static_cast<std::uint64_t>(position));
}

// The file number and the count of the hexadecimal and block statements:
// both evaluated first (55 for either), rounded, then the file number check.
File_Slot* Slot_And_Count(Run_State& run, Slot_Use use, int& count) {
    double number = 0, counted = 0;
    if (!Numeric_Value(run, run.Argument_1, number) || !Numeric_Value(run, run.Argument_2, counted)) {
        Raise_Error(run, Error::Not_Correct_File_Number_Expression);
        return nullptr;
    }
    const int n = Real_To_Integer(number);
    count = Real_To_Integer(counted);
    return Check_File_Slot(run, Binary, n, use);
}

// Called after the slot check, so a bad file number is reported ahead of a bad count.
bool Hexadecimal_Count(Run_State& run, int count) {
    if (count >= 1 && count <= Most_Hexadecimal_Bytes) return true;
    Raise_Error(run, Error::Value_Not_Between_1_And_2000);
    return false;
}

// Gives 0 to 15 for a digit of either case, such as 11 for both B and b, and -1 for any other
// character.
int Hexadecimal_Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void Statement_Filebin_Hexa_Read(Run_State& run) {
    int count = 0;
    File_Slot* slot = Slot_And_Count(run, Slot_Use::Reading, count);
    // The order of the checks decides which error a program sees: file number, count, undefined
    // variable, then wrong kind of variable. Reading starts after all of them, so none of these
    // errors moves the position.
    if (!slot || !Hexadecimal_Count(run, count)) return;
    Variable_Reference target;
    if (!Resolve_Variable(run, run.Argument_3, target)) {
        Raise_Error(run, Error::Not_Defined_Variable);
        return;
    }
    if (target.Kind != Kind_String) {
        Raise_Error(run, Error::Not_A_Chain_Variable);
        return;
    }
    std::string bytes(static_cast<std::size_t>(count), '\0');
    if (!Read_Exactly(run, *slot->Stream, bytes.data(), bytes.size())) return;
    Store_Text(run, target, Hexadecimal_Text(bytes));
}

// Does not use Slot_And_Count, because here the text too must be evaluated before the file number
// is checked.
void Statement_Filebin_Hexa_Write(Run_State& run) {
    double number = 0, counted = 0;
    if (!Numeric_Value(run, run.Argument_1, number) || !Numeric_Value(run, run.Argument_2, counted)) {
        Raise_Error(run, Error::Not_Correct_File_Number_Expression);
        return;
    }
    const int n = Real_To_Integer(number);
    const int count = Real_To_Integer(counted);
    std::string text;
    if (!String_Value(run, run.Argument_3, text)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    File_Slot* slot = Check_File_Slot(run, Binary, n, Slot_Use::Writing);
    if (!slot || !Hexadecimal_Count(run, count)) return;
    // Two characters are needed for each byte. A longer text is accepted and its tail ignored:
    // with a count of 2, "41424344" writes just the bytes 41 and 42.
    if (text.size() < static_cast<std::size_t>(count) * 2) {
        Raise_Error(run, Error::Not_Correct_Array_Size);
        return;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count));
    bool all_hexadecimal = true;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count) * 2; i += 2) {
        const int high = Hexadecimal_Digit(text[i]), low = Hexadecimal_Digit(text[i + 1]);
        if (high < 0 || low < 0) {
            all_hexadecimal = false;
            break;
        }
        // The first digit is the high half: "4A" gives 4 * 16 + 10 = 74.
        bytes += static_cast<char>(high * 16 + low);
    }
    // The bytes before a pair that is not hexadecimal are written.
    slot->Stream->Write(bytes);
    // Raised after the write: "41G0" with a count of 2 puts the byte 41 in the file and then
    // raises the error. A bad first pair writes nothing.
    if (!all_hexadecimal) Raise_Error(run, Error::Not_Correct_Expression);
}

// The element A(i) of a block statement: a one-index integer array (145)
// holding the k elements from i on (30). Gives the slot and i.
bool Block_Element(Run_State& run, int count, Variable_Reference& element) {
    if (count < 1) {
        Raise_Error(run, Error::Zero_Or_Negative_Value);
        return false;
    }
    if (!Resolve_Variable(run, run.Argument_3, element)) {
        Raise_Error(run, Error::Not_Defined_Variable);
        return false;
    }
    if (element.Kind != Kind_Integer_Array) {
        Raise_Error(run, Error::Not_A_One_Index_Integer_Array);
        return false;
    }
    // Added in 64 bits, since an index and a count that each fit an int may overflow together.
    // Element 5 with a count of 3 ends at 7, so the array must have a size of at least 8.
    const std::int64_t last = std::int64_t{element.Index_1} + count - 1;
    if (last >= Variable_Record(run, element.Slot).Int_Size) {
        Raise_Error(run, Error::Array_Index_Out_Of_Range);
        return false;
    }
    return true;
}

void Statement_Filebin_Block_Read(Run_State& run) {
    int count = 0;
    File_Slot* slot = Slot_And_Count(run, Slot_Use::Reading, count);
    if (!slot) return;
    Variable_Reference element;
    if (!Block_Element(run, count, element)) return;
    // Block_Element has already held the count to the size of the array, which also bounds this
    // allocation. The bytes are collected here first, so a file that ends too early leaves every
    // element as it was.
    std::vector<char> bytes(static_cast<std::size_t>(count));
    if (!Read_Exactly(run, *slot->Stream, bytes.data(), bytes.size())) return;
    for (int k = 0; k < count; ++k)
        Write_Integer_Element(run, element.Slot, element.Index_1 + k,
                              static_cast<unsigned char>(bytes[static_cast<std::size_t>(k)]));
}

void Statement_Filebin_Block_Write(Run_State& run) {
    int count = 0;
    File_Slot* slot = Slot_And_Count(run, Slot_Use::Writing, count);
    if (!slot) return;
    Variable_Reference element;
    if (!Block_Element(run, count, element)) return;
    const std::vector<std::int32_t>& cells = Variable_Record(run, element.Slot).Int_Cells;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count));
    bool all_bytes = true;
    for (int k = 0; k < count; ++k) {
        // The index needs no check of its own: Block_Element has compared the last element of the
        // block with the size of the array.
        const std::int32_t value = cells[static_cast<std::size_t>(element.Index_1 + k)];
        if (value < 0 || value > 255) {
            all_bytes = false;
            break;
        }
        bytes += static_cast<char>(value);
    }
    // The elements before one outside 0 .. 255 are written.
    slot->Stream->Write(bytes);
    // Elements 10, 300, 20 write the single byte 10 and then raise the error; the 20 is never
    // looked at.
    if (!all_bytes) Raise_Error(run, Error::Value_Not_Between_0_And_255);
}

// Both open statements share one handler template. Write_Keep creates a missing file but does not
// empty an existing one, so its bytes can be overwritten in place after a FILEBIN_POSITION.
constexpr Handler_Binding Bindings[] = {
    {Code::FILEBIN_OPEN_READ, Statement_Filebin_Open<File_Opening::Read>},
    {Code::FILEBIN_OPEN_WRITE, Statement_Filebin_Open<File_Opening::Write_Keep>},
    {Code::FILEBIN_CLOSE, Statement_Filebin_Close},
    {Code::FILEBIN_READ, Statement_Filebin_Read},
    {Code::FILEBIN_WRITE, Statement_Filebin_Write},
    {Code::FILEBIN_POSITION, Statement_Filebin_Position},
    {Code::FILEBIN_HEXA_READ, Statement_Filebin_Hexa_Read},
    {Code::FILEBIN_HEXA_WRITE, Statement_Filebin_Hexa_Write},
    {Code::FILEBIN_BLOCK_READ, Statement_Filebin_Block_Read},
    {Code::FILEBIN_BLOCK_WRITE, Statement_Filebin_Block_Write},
};

} // namespace

// The span points into the constant table above, which lasts as long as the program.
std::span<const Handler_Binding> Binary_File_Statement_Handlers() {
    return Bindings;
}

} // namespace kestrilon
