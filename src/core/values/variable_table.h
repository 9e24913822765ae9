#pragma once
// The records of the variable store. Each variable is one Tableau_Variables
// entry; an array carries its own contiguous cells (rows one after the other
// for two indexes), so arrays never share storage and deleting one moves no
// other array's elements.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/values/variable_name_hash.h"

namespace kestrilon {

// Kinds of entries.
enum : std::int32_t {
    Kind_Integer = 1,
    Kind_String = 2,
    Kind_Real = 3,
    Kind_Integer_Array = 4,
    Kind_String_Array = 5,
    Kind_Real_Array = 6,
    Kind_Integer_Array_2D = 7,
    Kind_String_Array_2D = 8,
    Kind_Real_Array_2D = 9,
};

// The kinds run in the same order (integer, string, real) for simple
// variables, 1-index arrays and 2-index arrays.
constexpr bool Is_Array_Kind(std::int32_t kind) {
    return kind >= Kind_Integer_Array && kind <= Kind_Real_Array_2D;
}
constexpr bool Is_Array_1D_Kind(std::int32_t kind) {
    return kind >= Kind_Integer_Array && kind <= Kind_Real_Array;
}
constexpr bool Is_Array_2D_Kind(std::int32_t kind) {
    return kind >= Kind_Integer_Array_2D && kind <= Kind_Real_Array_2D;
}
// The array kind whose elements have this simple kind.
constexpr std::int32_t Array_Kind_Of(std::int32_t simple_kind, bool two_indexes) {
    return simple_kind - Kind_Integer + (two_indexes ? Kind_Integer_Array_2D : Kind_Integer_Array);
}

struct Tableau_Variables {
    std::string Name;        // upper case; SUBNAME!NAME for locals and SUB parameters
    std::int32_t Kind = 0;   // 0 for an empty slot
    std::int32_t Int_Value = 0;
    std::string Str_Value;
    double Real_Value = 0.0;
    // Arrays: first bound + 1 and second bound + 1. Only the group of the
    // entry's element type is non-zero.
    std::int32_t Int_Size = 0, Str_Size = 0, Real_Size = 0;
    std::int32_t Int_Col_Size = 0, Str_Col_Size = 0, Real_Col_Size = 0;
    // The array's cells; element (i, j) of a 2-index array is cell i * col_size + j.
    std::vector<std::int32_t> Int_Cells;
    std::vector<std::string> Str_Cells;
    std::vector<double> Real_Cells;
};

inline constexpr int Initial_Variable_Capacity = 68;
inline constexpr int Max_Name_Length = 200;
// Upper limit of the cells of all arrays together, in bytes of their element
// type: what a 32-bit process could ever hold. A creation beyond it fails (the
// caller raises error 39) instead of exhausting the machine.
inline constexpr std::uint64_t Max_Array_Bytes = std::uint64_t{2} << 30;

// The next value of Variable_Store::Generation, unique in the process.
std::uint64_t Next_Variable_Generation();

struct Variable_Store {
    // Slot 0 unused; slots 1 .. Variable_Count - 1 in creation order. The
    // vector always holds at least one slot past Variable_Count (an empty one).
    std::vector<Tableau_Variables> Variable_Table = std::vector<Tableau_Variables>(Initial_Variable_Capacity + 1);
    int Variable_Count = 1; // next free slot; the capacity is the vector's size - 1
    std::uint64_t Array_Bytes = 0; // element bytes of every array's cells
    // Name -> lowest slot holding that name, kept exact on creation and deletion.
    std::unordered_map<std::string, int, Name_Hash, std::equal_to<>> First_Slot;
    // Changes whenever a name may come to mean another slot or kind (an
    // entry created or deleted, the table emptied), to a value never used
    // before by any store: what was resolved under one generation holds while
    // the store keeps it.
    std::uint64_t Generation = Next_Variable_Generation();
};

} // namespace kestrilon
