/*
 * Forwards each read of a variable, each index check and the request for an address to the
 * function of the variable store or the address module that does the work. Nothing is cached or
 * checked here, so results reach the caller just as the called function gives them. Control goes
 * one level down, with the run handed along as the only shared state.
 */
#include "values/expression_variables.h"

#include "platform/virtual_addresses.h"

#include "host/run_state.h"
#include "host/statement_fault.h"
#include "values/variable_store.h"

namespace kestrilon::expression_store {

bool Is_Valid_Name(std::string_view name) { return Is_Valid_Variable_Name(name); }
bool Find(Run_State& run, std::string_view name, int& slot) { return Find_Variable(run, name, slot); }
int Kind(Run_State& run, std::string_view name) { return Variable_Kind(run, name); }

// The qualifier is needed here and below: the plain name would also find this wrapper, which sits
// in the inner namespace.
std::int32_t Read_Integer(Run_State& run, std::string_view name) { return kestrilon::Read_Integer(run, name); }
std::string Read_String(Run_State& run, std::string_view name) { return kestrilon::Read_String(run, name); }
double Read_Real(Run_State& run, std::string_view name) { return kestrilon::Read_Real(run, name); }

// The element reads below do not call these checks; they pass i and j on as given.
bool Check_Index(Run_State& run, std::string_view name, int i) { return kestrilon::Check_Index(run, name, i); }
bool Check_Indexes(Run_State& run, std::string_view name, int i, int j) {
    return kestrilon::Check_Indexes(run, name, i, j);
}
std::int32_t Read_Integer_Element(Run_State& run, std::string_view name, int i) {
    return kestrilon::Read_Integer_Element(run, name, i);
}
std::string Read_String_Element(Run_State& run, std::string_view name, int i) {
    return kestrilon::Read_String_Element(run, name, i);
}
double Read_Real_Element(Run_State& run, std::string_view name, int i) {
    return kestrilon::Read_Real_Element(run, name, i);
}
std::int32_t Read_Integer_Element_2D(Run_State& run, std::string_view name, int i, int j) {
    return kestrilon::Read_Integer_Element_2D(run, name, i, j);
}
std::string Read_String_Element_2D(Run_State& run, std::string_view name, int i, int j) {
    return kestrilon::Read_String_Element_2D(run, name, i, j);
}
double Read_Real_Element_2D(Run_State& run, std::string_view name, int i, int j) {
    return kestrilon::Read_Real_Element_2D(run, name, i, j);
}

// The opaque address ADR gives for a variable's value cell.
std::string Address_Text(Run_State& run, std::string_view name) { return Virtual_Address_Text(run, name); }

} // namespace kestrilon::expression_store
