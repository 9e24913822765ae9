// The statements of text files: opening and closing, writing texts and
// lines, reading lines and characters, and FILE_VARIABLES. Texts are written
// as the program holds them (Windows-1252), lines ended by CR LF; a line read
// ends at LF or CR LF.
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/system/file_names.h"
#include "core/services/file_tables.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "core/values/number_text.h"
#include "core/values/text_limits.h"
#include "core/values/variable_store.h"

namespace kestrilon {
namespace {

constexpr auto Text = File_Table_Kind::Text;
constexpr char End_Of_File_Character = 26;

template <File_Opening How> void Statement_File_Open(Run_State& run) {
    Open_File_Statement(run, Text, How);
}

void Statement_File_Close(Run_State& run) {
    Close_File_Statement(run, Text);
}

void Write_Text(Run_State& run, bool whole_line) {
    File_Slot* slot = Check_File_Number(run, Text, run.Argument_1, Slot_Use::Writing);
    if (!slot) return;
    std::string text;
    if (!String_Value(run, run.Argument_2, text)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    if (whole_line) {
        text += "\r\n";
        slot->Stream->Write(text);
    } else {
        // A text without its line end reaches the file at once.
        slot->Stream->Write(text);
        slot->Stream->Flush();
    }
}

void Statement_File_Write(Run_State& run) {
    Write_Text(run, false);
}
void Statement_File_Writeln(Run_State& run) {
    Write_Text(run, true);
}

// A text read from a file into a variable of any kind: numbers must convert
// entirely, else error 48 and the variable keeps its value.
void Store_Read_Text(Run_State& run, const Variable_Reference& target, const std::string& text) {
    if (Is_String_Kind(target.Kind)) {
        Store_Text(run, target, text);
        return;
    }
    if (Is_Integer_Kind(target.Kind)) {
        std::int32_t value = 0;
        if (!Text_To_Integer(text, value)) {
            Raise_Error(run, Error::Not_Correct_Expression);
            return;
        }
        Store_Number(run, target, value);
        return;
    }
    long double value = 0;
    if (!Text_To_Number(text, run.Decimal_Separator, value)) {
        Raise_Error(run, Error::Not_Correct_Expression);
        return;
    }
    Store_Number(run, target, static_cast<double>(value));
}

void Read_Line(Run_State& run, bool move_past) {
    File_Slot* slot = Check_File_Number(run, Text, run.Argument_1, Slot_Use::Reading);
    if (!slot) return;
    Variable_Reference target;
    if (!Resolve_Variable(run, run.Argument_2, target)) {
        Raise_Error(run, Error::Not_Defined_Variable);
        return;
    }
    Store_Read_Text(run, target, slot->Stream->Read_Line(move_past));
}

void Statement_File_Read(Run_State& run) {
    Read_Line(run, false);
}
void Statement_File_Readln(Run_State& run) {
    Read_Line(run, true);
}

// A count of characters: an arithmetic expression (29), at least 1 before
// rounding (79).
bool Character_Count(Run_State& run, std::string_view text, int& count) {
    double value = 0;
    if (!Numeric_Value(run, text, value)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return false;
    }
    if (value < 1) {
        Raise_Error(run, Error::Zero_Or_Negative_Value);
        return false;
    }
    count = Real_To_Integer(value);
    return true;
}

// FILE_READBUF n, v, k: exactly k characters, line ends included; past the
// end of the file each character is code 26.
void Statement_File_Readbuf(Run_State& run) {
    File_Slot* slot = Check_File_Number(run, Text, run.Argument_1, Slot_Use::Reading);
    if (!slot) return;
    Variable_Reference target;
    if (!Resolve_Variable(run, run.Argument_2, target)) {
        Raise_Error(run, Error::Not_Defined_Variable);
        return;
    }
    if (!Is_String_Kind(target.Kind)) {
        Raise_Error(run, Error::Not_A_Chain_Variable);
        return;
    }
    int count = 0;
    if (!Character_Count(run, run.Argument_3, count)) return;
    Check_Built_Length(static_cast<std::size_t>(count));
    std::string text(static_cast<std::size_t>(count), End_Of_File_Character);
    slot->Stream->Read(text.data(), text.size());
    Store_Text(run, target, text);
}

// FILE_WRITEBUF n, s, k: exactly k characters, s cut or followed by blanks.
void Statement_File_Writebuf(Run_State& run) {
    File_Slot* slot = Check_File_Number(run, Text, run.Argument_1, Slot_Use::Writing);
    if (!slot) return;
    std::string text;
    if (!String_Value(run, run.Argument_2, text)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    int count = 0;
    if (!Character_Count(run, run.Argument_3, count)) return;
    const std::size_t wanted = static_cast<std::size_t>(count);
    File_Stream& stream = *slot->Stream;
    stream.Write(std::string_view(text).substr(0, wanted));
    if (text.size() < wanted) stream.Write_Repeated(' ', wanted - text.size());
    stream.Flush();
}

// FILE_VARIABLES f: the names of the variable table from slot 31 up to and
// including the next free slot, one a line.
void Statement_File_Variables(Run_State& run) {
    std::string name;
    if (!String_Value(run, run.Argument_1, name)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    File_Stream file;
    std::string error;
    if (!file.Open(File_System_Path(name), name, File_Opening::Create, error))
        Raise_Fault("Cannot create file \"" + name + "\": " + error);
    constexpr int First_Listed_Slot = 31;
    for (int slot = First_Listed_Slot; slot <= Variable_Count(run); ++slot) {
        file.Write(Variable_Record(run, slot).Name);
        file.Write("\r\n");
    }
    if (!file.Close(error)) Raise_Fault(error);
}

constexpr Handler_Binding Bindings[] = {
    {Code::FILE_OPEN_READ, Statement_File_Open<File_Opening::Read>},
    {Code::FILE_OPEN_WRITE, Statement_File_Open<File_Opening::Create>},
    {Code::FILE_OPEN_APPEND, Statement_File_Open<File_Opening::Append>},
    {Code::FILE_CLOSE, Statement_File_Close},
    {Code::FILE_WRITE, Statement_File_Write},
    {Code::FILE_WRITELN, Statement_File_Writeln},
    {Code::FILE_READ, Statement_File_Read},
    {Code::FILE_READLN, Statement_File_Readln},
    {Code::FILE_READBUF, Statement_File_Readbuf},
    {Code::FILE_WRITEBUF, Statement_File_Writebuf},
    {Code::FILE_VARIABLES, Statement_File_Variables},
};

} // namespace

std::span<const Handler_Binding> Text_File_Statement_Handlers() {
    return Bindings;
}

} // namespace kestrilon
