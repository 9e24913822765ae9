#pragma once
// Addresses of variable cells for ADR, PEEK and POKE. Real addresses of the
// interpreter's memory are neither safe to hand out nor 32 bits wide, so ADR
// registers the variable's value cell (element 0, or (0, 0), of an array)
// and gives an opaque 32-bit address inside a window reserved for that cell.
// PEEK and POKE reach only the bytes of registered cells that exist now: an
// integer cell has 4 bytes, a real cell 8, a string cell its characters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrilon {

struct Run_State;

inline constexpr std::int64_t First_Virtual_Address = 0x10000000;
inline constexpr std::int64_t Virtual_Cell_Window = 0x10000;   // bytes reachable per cell
inline constexpr std::int64_t End_Of_Virtual_Addresses = 0x80000000; // addresses stay positive 32-bit

// A cell is known by the variable's full name (SUBNAME!NAME for locals) and
// kind, and found again at each access, so that a freed or re-created
// variable is never reached through an old address.
struct Registered_Cell {
    std::string Name;
    std::int32_t Kind = 0;
};

struct Virtual_Address_Table {
    std::vector<Registered_Cell> Cells; // cell i owns the window starting at First + i * Window
};

// The address of the value cell of a variable (local first); the same cell
// always gets the same address. 0 when the name is not a variable.
std::int64_t Register_Variable_Cell(Run_State& run, std::string_view name);
// The same as the decimal text the evaluator puts in place of ADR's operand.
std::string Virtual_Address_Text(Run_State& run, std::string_view name);

// False when the address is not a byte of a registered, existing cell.
bool Peek_Byte(Run_State& run, std::int64_t address, std::uint8_t& byte);
bool Poke_Byte(Run_State& run, std::int64_t address, std::uint8_t byte);

} // namespace kestrilon
