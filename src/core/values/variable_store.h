#pragma once
// The variable store: every variable of the running program, in creation
// order, found by name through an index. Names are compared in upper case
// (every operation upper-cases the name it gets, except Find_Local_Variable).
// A name is global (NAME) or local to a SUB (SUBNAME!NAME). "Local first":
// while Inside_Sub is set, Current_Sub_Name + "!" + name is tried before name.
//
// Reads go by name, writes by slot: a statement finds the variable (and checks
// the index) first, raises its own error, then writes through the slot.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/values/system_variables.h"
#include "core/values/variable_table.h"

namespace kestrilon {

struct Run_State;

// Valid: one letter A-Z, or up to 200 characters with a letter first, then
// A-Z, 0-9 or "_", and a last character that may also be "$" or "%".
bool Is_Valid_Variable_Name(std::string_view name);

bool Find_Variable(Run_State& run, std::string_view name, int& slot);       // local first
bool Find_Local_Variable(Run_State& run, std::string_view name, int& slot); // SUBNAME!name only, case kept
bool Variable_Exists(Run_State& run, std::string_view name);                // local first
int Variable_Kind(Run_State& run, std::string_view name);                   // local first; 0 when not found

// Index checks (local first; false when the name is not found). An entry that
// is not a 1-index array counts as bound 0; one that is not a 2-index array as
// bounds 0 and 0.
bool Check_Index(Run_State& run, std::string_view name, int i);
bool Check_Indexes(Run_State& run, std::string_view name, int i, int j);
// The same checks on the array's record itself.
bool Index_In_Bounds(const Tableau_Variables& record, int i);
bool Indexes_In_Bounds(const Tableau_Variables& record, int i, int j);

// Reads give 0 / empty for a name that is not found. Read_String and
// Read_Real answer the system variables first.
std::int32_t Read_Integer(Run_State& run, std::string_view name);
std::string Read_String(Run_State& run, std::string_view name);
double Read_Real(Run_State& run, std::string_view name);

// Element reads: an index outside 0 .. bound sets Error_Detail ("Index
// overflow") and Expression_Error and gives 0 / empty. An entry that is not an
// array of that shape and type reads as bound 0 holding 0 / empty.
std::int32_t Read_Integer_Element(Run_State& run, std::string_view name, int i);
std::string Read_String_Element(Run_State& run, std::string_view name, int i);
double Read_Real_Element(Run_State& run, std::string_view name, int i);
std::int32_t Read_Integer_Element_2D(Run_State& run, std::string_view name, int i, int j);
std::string Read_String_Element_2D(Run_State& run, std::string_view name, int i, int j);
double Read_Real_Element_2D(Run_State& run, std::string_view name, int i, int j);

// Writes check neither kind nor bounds (the caller has); a slot or an index
// that does not exist is ignored rather than touching other memory.
void Write_Integer(Run_State& run, int slot, std::int32_t value);
void Write_String(Run_State& run, int slot, std::string value);
void Write_Real(Run_State& run, int slot, double value);
void Write_Integer_Element(Run_State& run, int slot, int i, std::int32_t value);
void Write_String_Element(Run_State& run, int slot, int i, std::string value);
void Write_Real_Element(Run_State& run, int slot, int i, double value);
void Write_Integer_Element_2D(Run_State& run, int slot, int i, int j, std::int32_t value);
void Write_String_Element_2D(Run_State& run, int slot, int i, int j, std::string value);
void Write_Real_Element_2D(Run_State& run, int slot, int i, int j, double value);

// Creation appends an entry at slot Variable_Count (value 0 / empty). Scalars
// always succeed. Arrays have indexes 0 .. bound; they are refused (false,
// nothing created) when a bound is negative - DIM raises error 38 before
// getting here - or when the cells would pass Max_Array_Bytes for all arrays
// together, or cannot be allocated (DIM then raises error 39).
bool Create_Integer_Variable(Run_State& run, std::string_view name);
bool Create_String_Variable(Run_State& run, std::string_view name);
bool Create_Real_Variable(Run_State& run, std::string_view name);
bool Create_Integer_Array(Run_State& run, std::string_view name, int bound);
bool Create_String_Array(Run_State& run, std::string_view name, int bound);
bool Create_Real_Array(Run_State& run, std::string_view name, int bound);
bool Create_Integer_Array_2D(Run_State& run, std::string_view name, int bound1, int bound2);
bool Create_String_Array_2D(Run_State& run, std::string_view name, int bound1, int bound2);
bool Create_Real_Array_2D(Run_State& run, std::string_view name, int bound1, int bound2);

// Removes the entry; later entries move down one slot, in order. Other arrays
// keep their elements. A slot outside 1 .. Variable_Count - 1 is ignored.
void Delete_Variable(Run_State& run, int slot);
// Variable_Count := 1 and every slot emptied (capacity kept).
void Clear_Variables(Run_State& run);
// Part of the run reset: capacity back to 68, every array released, empty table.
void Reset_Variable_Store(Run_State& run);

// The name (upper-cased) is a parameter of SUB number sub_index (Sub_Table).
bool Is_Sub_Parameter(Run_State& run, std::string_view full_local_name, int sub_index);
// True only for kinds 4 and 9 when the (upper-cased) name is a built-in
// function name; every other kind never conflicts.
bool Name_Conflicts_With_Function(std::string_view name, int kind);

// The record of a slot, 0 .. Variable_Count (slot Variable_Count is the empty
// next free slot); any other slot gives an empty record.
const Tableau_Variables& Variable_Record(const Run_State& run, int slot);
// The same, inline, for the store itself.
extern const Tableau_Variables Empty_Record;
inline const Tableau_Variables& Variable_Record(const Variable_Store& store, int slot) {
    if (slot < 0 || slot > store.Variable_Count || static_cast<std::size_t>(slot) >= store.Variable_Table.size())
        return Empty_Record;
    return store.Variable_Table[static_cast<std::size_t>(slot)];
}
int Variable_Count(const Run_State& run); // next free slot; 1 when empty

} // namespace kestrilon
