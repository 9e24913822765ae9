/*
 * Hands out numbers that stand for variable cells and turns them back into single-byte reads and
 * writes. Registering a name appends it to the table in the run state, and its index there fixes
 * its address. An access goes the other way: the address gives a table index and a byte offset,
 * the stored name gives the variable's current slot, and the variable's kind decides which value
 * the byte belongs to. No pointer into a variable is kept between calls, so values may move
 * freely.
 */
#include "core/system/virtual_addresses.h"

#include <cstring>

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/values/variable_store.h"

namespace kestrilon {
namespace {

// 0x70000000 bytes of address range over windows of 0x10000 give 28672 cells; the last window
// starts at 0x7FFF0000.
constexpr std::size_t Most_Cells =
    static_cast<std::size_t>((End_Of_Virtual_Addresses - First_Virtual_Address) / Virtual_Cell_Window);

// The slot of a registered cell's variable, when it still exists with that kind.
bool Live_Slot(Run_State& run, const Registered_Cell& cell, int& slot) {
    // A name now held by a variable of another kind counts as gone, because the address was given
    // out for a cell of the old type.
    const auto found = run.Variables.First_Slot.find(cell.Name);
    if (found == run.Variables.First_Slot.end()) return false;
    slot = found->second;
    return Variable_Record(run, slot).Kind == cell.Kind;
}

// The cell and the byte offset in it that an address names.
const Registered_Cell* Cell_At(const Run_State& run, std::int64_t address, std::size_t& offset) {
    // Checked before the subtraction, so that the quotient and remainder below are never negative.
    // The offset is set only when a cell is returned.
    if (address < First_Virtual_Address || address >= End_Of_Virtual_Addresses) return nullptr;
    // For example, 0x10010003 is 0x10003 past the start, which is cell 1, byte 3.
    const std::int64_t relative = address - First_Virtual_Address;
    const auto index = static_cast<std::size_t>(relative / Virtual_Cell_Window);
    if (index >= run.Addresses.Cells.size()) return nullptr;
    offset = static_cast<std::size_t>(relative % Virtual_Cell_Window);
    return &run.Addresses.Cells[index];
}

// Bytes come in the machine's own order: on a little-endian one, the integer 258 (0x0102) gives 2
// at offset 0 and 1 at offset 1. An offset past the value is refused although it lies inside the
// cell's window.
template <class Value>
bool Byte_Of(const Value& value, std::size_t offset, std::uint8_t& byte) {
    if (offset >= sizeof(Value)) return false;
    unsigned char bytes[sizeof(Value)];
    std::memcpy(bytes, &value, sizeof(Value));
    byte = bytes[offset];
    return true;
}

// The counterpart of Byte_Of; on a refused offset the value is left as it was. Putting 1 at offset
// 1 of the integer 0 makes it 256 on a little-endian machine.
template <class Value>
bool Replace_Byte(Value& value, std::size_t offset, std::uint8_t byte) {
    if (offset >= sizeof(Value)) return false;
    unsigned char bytes[sizeof(Value)];
    std::memcpy(bytes, &value, sizeof(Value));
    bytes[offset] = byte;
    std::memcpy(&value, bytes, sizeof(Value));
    return true;
}

// A text keeps its length: the position just past the last character is refused, so an empty text
// has no byte to replace.
bool Replace_Text_Byte(std::string& text, std::size_t offset, std::uint8_t byte) {
    if (offset >= text.size()) return false;
    text[offset] = static_cast<char>(byte);
    return true;
}

} // namespace

// 0 can stand for "no such variable" because it lies below the first address.
std::int64_t Register_Variable_Cell(Run_State& run, std::string_view name) {
    int slot = 0;
    if (!Find_Variable(run, name, slot)) return 0;
    const Tableau_Variables& record = Variable_Record(run, slot);
    auto& cells = run.Addresses.Cells;
    // The index found here becomes the address, so entries must never be removed or reordered. A
    // freed variable keeps its entry, and gets the same address if it is created again with the
    // same kind.
    std::size_t index = 0;
    while (index < cells.size() && !(cells[index].Name == record.Name && cells[index].Kind == record.Kind)) ++index;
    if (index == cells.size()) {
        // Only a new cell can hit the limit; one already registered still gets its address when
        // the table is full.
        if (cells.size() >= Most_Cells) Raise_Fault("Too many variable addresses (ADR)");
        cells.push_back({record.Name, record.Kind});
    }
    return First_Virtual_Address + static_cast<std::int64_t>(index) * Virtual_Cell_Window;
}

std::string Virtual_Address_Text(Run_State& run, std::string_view name) {
    return std::to_string(Register_Variable_Cell(run, name));
}

bool Peek_Byte(Run_State& run, std::int64_t address, std::uint8_t& byte) {
    std::size_t offset = 0;
    const Registered_Cell* cell = Cell_At(run, address, offset);
    int slot = 0;
    // The order matters: without a cell there is nothing to look up, and the slot is valid only
    // after Live_Slot succeeds.
    if (!cell || !Live_Slot(run, *cell, slot)) return false;
    const Tableau_Variables& record = Variable_Record(run, slot);
    switch (record.Kind) {
    case Kind_Integer: return Byte_Of(record.Int_Value, offset, byte);
    case Kind_Real: return Byte_Of(record.Real_Value, offset, byte);
    case Kind_String:
        // The window also limits a string: offsets end at 65535, so later characters of a longer
        // one have no address.
        if (offset >= record.Str_Value.size()) return false;
        byte = static_cast<std::uint8_t>(record.Str_Value[offset]);
        return true;
    case Kind_Integer_Array:
    // An array without elements has no first cell, so emptiness is tested before element 0 is
    // touched.
    case Kind_Integer_Array_2D: return !record.Int_Cells.empty() && Byte_Of(record.Int_Cells[0], offset, byte);
    case Kind_Real_Array:
    case Kind_Real_Array_2D: return !record.Real_Cells.empty() && Byte_Of(record.Real_Cells[0], offset, byte);
    case Kind_String_Array:
    case Kind_String_Array_2D:
        if (record.Str_Cells.empty() || offset >= record.Str_Cells[0].size()) return false;
        byte = static_cast<std::uint8_t>(record.Str_Cells[0][offset]);
        return true;
    default: return false;
    }
}

// Writes go through the store's own operations: read the cell, change the
// byte, write the value back.
bool Poke_Byte(Run_State& run, std::int64_t address, std::uint8_t byte) {
    std::size_t offset = 0;
    const Registered_Cell* cell = Cell_At(run, address, offset);
    int slot = 0;
    if (!cell || !Live_Slot(run, *cell, slot)) return false;
    const Tableau_Variables& record = Variable_Record(run, slot);
    switch (record.Kind) {
    case Kind_Integer: {
        // The change is made on a copy, so a refused offset leaves the variable untouched and
        // nothing is written to the store.
        std::int32_t value = record.Int_Value;
        if (!Replace_Byte(value, offset, byte)) return false;
        Write_Integer(run, slot, value);
        return true;
    }
    case Kind_Real: {
        double value = record.Real_Value;
        if (!Replace_Byte(value, offset, byte)) return false;
        Write_Real(run, slot, value);
        return true;
    }
    case Kind_String: {
        std::string value = record.Str_Value;
        if (!Replace_Text_Byte(value, offset, byte)) return false;
        Write_String(run, slot, std::move(value));
        return true;
    }
    case Kind_Integer_Array:
    case Kind_Integer_Array_2D: {
        if (record.Int_Cells.empty()) return false;
        std::int32_t value = record.Int_Cells[0];
        if (!Replace_Byte(value, offset, byte)) return false;
        // Element 0 of the flat cells is also (0, 0) of a two-dimensional array; only the store's
        // write operation differs.
        if (record.Kind == Kind_Integer_Array) Write_Integer_Element(run, slot, 0, value);
        else Write_Integer_Element_2D(run, slot, 0, 0, value);
        return true;
    }
    case Kind_Real_Array:
    case Kind_Real_Array_2D: {
        if (record.Real_Cells.empty()) return false;
        double value = record.Real_Cells[0];
        if (!Replace_Byte(value, offset, byte)) return false;
        if (record.Kind == Kind_Real_Array) Write_Real_Element(run, slot, 0, value);
        else Write_Real_Element_2D(run, slot, 0, 0, value);
        return true;
    }
    case Kind_String_Array:
    case Kind_String_Array_2D: {
        if (record.Str_Cells.empty()) return false;
        std::string value = record.Str_Cells[0];
        if (!Replace_Text_Byte(value, offset, byte)) return false;
        if (record.Kind == Kind_String_Array) Write_String_Element(run, slot, 0, std::move(value));
        else Write_String_Element_2D(run, slot, 0, 0, std::move(value));
        return true;
    }
    default: return false;
    }
}

} // namespace kestrilon
