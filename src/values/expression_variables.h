#pragma once
// The evaluator's only way to the variable store: every read of a variable
// or an element goes through these few calls (names are upper-cased and
// looked up local first by the store).
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrilon {

struct Run_State;

namespace expression_store {

bool Is_Valid_Name(std::string_view name);
bool Find(Run_State& run, std::string_view name, int& slot);
int Kind(Run_State& run, std::string_view name); // 0 when not found

std::int32_t Read_Integer(Run_State& run, std::string_view name);
std::string Read_String(Run_State& run, std::string_view name);
double Read_Real(Run_State& run, std::string_view name);

bool Check_Index(Run_State& run, std::string_view name, int i);
bool Check_Indexes(Run_State& run, std::string_view name, int i, int j);
std::int32_t Read_Integer_Element(Run_State& run, std::string_view name, int i);
std::string Read_String_Element(Run_State& run, std::string_view name, int i);
double Read_Real_Element(Run_State& run, std::string_view name, int i);
std::int32_t Read_Integer_Element_2D(Run_State& run, std::string_view name, int i, int j);
std::string Read_String_Element_2D(Run_State& run, std::string_view name, int i, int j);
double Read_Real_Element_2D(Run_State& run, std::string_view name, int i, int j);

// Decimal text of the address of the variable's value cell, for ADR.
std::string Address_Text(Run_State& run, std::string_view name);

} // namespace expression_store
} // namespace kestrilon
