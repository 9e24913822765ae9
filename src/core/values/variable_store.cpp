/*
 * Keeps the variables of a run in one table of records, with a hashed index from upper-case name
 * to slot. Reads go by name: the name is upper-cased, tried as a local of the current sub and then
 * as it stands, and the record found gives the value. Writes go by slot, so a caller finds the
 * slot first. Creation appends a record and deletion closes the gap, and both keep three shared
 * things in step: the name index, the byte total of the arrays and the generation number. Slot 0
 * is never used, so 0 can mean "not found".
 */
#include "core/values/variable_store.h"

#include <algorithm>
#include <atomic>
#include <new>

#include "core/run/assertions.h"
#include "core/run/run_state.h"
#include "core/values/function_names.h"
#include "core/values/upper_name.h"

namespace kestrilon {

namespace {

Variable_Store& Store(Run_State& run) { return run.Variables; }

// Looks up the name exactly as given. Index keys come from New_Entry in upper case, so a name with
// lower-case letters finds nothing.
int Slot_Of(const Variable_Store& store, std::string_view exact_name) {
    const auto found = store.First_Slot.find(exact_name);
    if (found == store.First_Slot.end()) return 0;
    // The index is kept exact on creation and deletion: it names live slots only.
    KESTRILON_ASSERT(found->second >= 1 && found->second < store.Variable_Count,
                     "the name index gives a slot in 1 .. Variable_Count - 1");
    return found->second;
}

// Local first on an upper-case name; 0 when not found.
int Local_First_Slot(Run_State& run, std::string_view upper_name) {
    const Variable_Store& store = Store(run);
    // Inside a sub the key is the sub's name, '!' and the variable's name: in sub Draw, X is
    // looked up as DRAW!X and then as X. Is_Valid_Variable_Name refuses '!', so a joined key can't
    // equal a valid plain name.
    if (run.Inside_Sub) {
        std::string local_name;
        local_name.reserve(run.Current_Sub_Name.size() + 1 + upper_name.size());
        local_name += run.Current_Sub_Name;
        local_name += '!';
        local_name += upper_name;
        // The sub's name is taken as it stands, so the joined key is upper-cased here to match the
        // index.
        Upper_In_Place(local_name);
        if (const int slot = Slot_Of(store, local_name)) return slot;
    }
    return Slot_Of(store, upper_name);
}

// The pointer leads into the variable table. Creating or deleting a variable can move the records,
// so use it before either happens. Null means that neither a local nor a plain name matched.
const Tableau_Variables* Found_Record(Run_State& run, std::string_view name) {
    const Upper_Name upper(name);
    const int slot = Local_First_Slot(run, upper.View());
    return slot == 0 ? nullptr : &Store(run).Variable_Table[static_cast<std::size_t>(slot)];
}

// Guards the writes, which get a bare slot number: slots in use run from 1 to Variable_Count - 1.
// With a count of 4, slots 1 to 3 give a record, while 0, 4 and negative numbers give null.
Tableau_Variables* Live_Record(Run_State& run, int slot) {
    Variable_Store& store = Store(run);
    if (slot < 1 || slot >= store.Variable_Count) return nullptr;
    return &store.Variable_Table[static_cast<std::size_t>(slot)];
}

void Index_Overflow(Run_State& run) {
    // For other language values the detail text keeps what it held before; the error flag below is
    // set in every case.
    if (run.Message_Language == 1)
        run.Error_Detail = "Index overflow";
    else if (run.Message_Language == 2)
        run.Error_Detail = "D\xE9"
                           "passement d'indice";
    run.Expression_Error = true;
}

// Must count as Make_Cells does, cells times cell size, because Delete_Variable subtracts this
// from the total that Make_Cells added to. Text that strings hold outside their own objects is in
// neither figure. A record without cells gives 0.
std::uint64_t Cell_Bytes(const Tableau_Variables& record) {
    return record.Int_Cells.size() * sizeof(std::int32_t) + record.Str_Cells.size() * sizeof(std::string) +
           record.Real_Cells.size() * sizeof(double);
}

// Keeps one empty slot past Variable_Count, growing by a slot at a time (the
// vector itself grows geometrically, so this stays cheap).
void Ensure_Variable_Capacity(Variable_Store& store) {
    // One place is for the record about to be added and one for the empty slot after it. With a
    // count of 5 the table needs 7 places: the new record goes in slot 5, the count becomes 6 and
    // slot 6 stays empty.
    const auto needed = static_cast<std::size_t>(store.Variable_Count) + 2;
    if (store.Variable_Table.size() < needed) store.Variable_Table.resize(needed);
}

// Appends a record without looking for an equal name, so a duplicate gets its own slot but stays
// hidden from lookups by name while the earlier one lives. The returned reference holds until the
// table next changes size or order.
Tableau_Variables& New_Entry(Run_State& run, std::string_view name, std::int32_t kind) {
    Variable_Store& store = Store(run);
    // A new record can hide a plain name behind a local one, and growth can move the table, so
    // whatever was remembered under the old generation no longer holds.
    store.Generation = Next_Variable_Generation();
    Ensure_Variable_Capacity(store);
    // Taken after the capacity step, since a resize may move the records and leave an earlier
    // reference dangling.
    Tableau_Variables& record = store.Variable_Table[static_cast<std::size_t>(store.Variable_Count)];
    record = Tableau_Variables{};
    record.Name.assign(name);
    Upper_In_Place(record.Name);
    record.Kind = kind;
    store.First_Slot.try_emplace(record.Name, store.Variable_Count); // an earlier equal name keeps winning
    // Raised only after the index has stored the old count, which is the new record's slot.
    ++store.Variable_Count;
    KESTRILON_ASSERT(static_cast<std::size_t>(store.Variable_Count) < store.Variable_Table.size(),
                     "the variable table keeps an empty slot past Variable_Count");
    return record;
}

// Allocates the zeroed cells of a new array, or refuses: negative bound, past
// the store's byte limit, or no memory.
template <typename Cell>
bool Make_Cells(Run_State& run, std::int64_t bound1, std::int64_t bound2, std::vector<Cell>& cells) {
    if (bound1 < 0 || bound2 < 0) return false;
    const auto count = static_cast<std::uint64_t>(bound1 + 1) * static_cast<std::uint64_t>(bound2 + 1);
    const std::uint64_t bytes = count * sizeof(Cell);
    // The array is tested alone first and then together with the arrays already held, so many
    // small arrays meet the same limit as one large one. Ten doubles, for example, count as 80
    // bytes.
    if (bytes > Max_Array_Bytes || Store(run).Array_Bytes + bytes > Max_Array_Bytes) return false;
    try {
        cells.assign(static_cast<std::size_t>(count), Cell{});
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Added only once the memory has been obtained, so a refused array leaves the total as it was.
    Store(run).Array_Bytes += bytes;
    return true;
}

// Element i of a 1-index array of the asked kind; a record of another kind
// reads as bound 0 holding the empty value.
template <typename Cell>
Cell Read_Cell(Run_State& run, std::string_view name, int i, std::int32_t array_kind,
               std::vector<Cell> Tableau_Variables::*cells) {
    const Tableau_Variables* record = Found_Record(run, name);
    // An unknown name gives the empty value without raising an error; only a bad index on an
    // existing record does that.
    if (!record) return Cell{};
    if (record->Kind == array_kind) {
        const std::vector<Cell>& all = record->*cells;
        if (i < 0 || static_cast<std::size_t>(i) >= all.size()) {
            Index_Overflow(run);
            return Cell{};
        }
        return all[static_cast<std::size_t>(i)];
    }
    // Any record of another kind, a scalar or a two-index array included, accepts index 0 alone.
    if (i != 0) Index_Overflow(run);
    return Cell{};
}

// Two-index form of Read_Cell, with the same quiet result for an unknown name. A record of another
// kind accepts only the index pair 0, 0.
template <typename Cell>
Cell Read_Cell_2D(Run_State& run, std::string_view name, int i, int j, std::int32_t array_kind,
                  std::vector<Cell> Tableau_Variables::*cells, std::int32_t Tableau_Variables::*rows,
                  std::int32_t Tableau_Variables::*columns) {
    const Tableau_Variables* record = Found_Record(run, name);
    if (!record) return Cell{};
    if (record->Kind == array_kind) {
        // Each index is tested against its own dimension. A test of the final position alone would
        // let a column that is too large run into the next row.
        if (i < 0 || i >= record->*rows || j < 0 || j >= record->*columns) {
            Index_Overflow(run);
            return Cell{};
        }
        // Cells lie row after row. With 3 rows of 4 columns, element (2, 1) is at 2 * 4 + 1 = 9.
        // Write_Cell_2D must use the same formula.
        const auto at = static_cast<std::size_t>(i) * static_cast<std::size_t>(record->*columns) +
                        static_cast<std::size_t>(j);
        return (record->*cells)[at];
    }
    if (i != 0 || j != 0) Index_Overflow(run);
    return Cell{};
}

// Unlike the reads, a write with a bad slot or index is dropped without setting the error flag, so
// a caller that must report it has to test the index first. The kind is not tested: a record with
// no cells of this type has size 0 and drops the write.
template <typename Cell>
void Write_Cell(Run_State& run, int slot, int i, Cell value, std::vector<Cell> Tableau_Variables::*cells) {
    Tableau_Variables* record = Live_Record(run, slot);
    if (!record) return;
    std::vector<Cell>& all = record->*cells;
    if (i < 0 || static_cast<std::size_t>(i) >= all.size()) return;
    all[static_cast<std::size_t>(i)] = std::move(value);
}

template <typename Cell>
void Write_Cell_2D(Run_State& run, int slot, int i, int j, Cell value, std::vector<Cell> Tableau_Variables::*cells,
                   std::int32_t Tableau_Variables::*rows, std::int32_t Tableau_Variables::*columns) {
    Tableau_Variables* record = Live_Record(run, slot);
    if (!record) return;
    if (i < 0 || i >= record->*rows || j < 0 || j >= record->*columns) return;
    const auto at =
        static_cast<std::size_t>(i) * static_cast<std::size_t>(record->*columns) + static_cast<std::size_t>(j);
    std::vector<Cell>& all = record->*cells;
    // Rows and columns are fields apart from the cell vector, so the position is also checked
    // against the cells really present.
    if (at < all.size()) all[at] = std::move(value);
}

// The cells are made before the record, so a refused array leaves no entry in the table or in the
// name index.
template <typename Cell>
bool Create_Array(Run_State& run, std::string_view name, int bound, std::int32_t kind,
                  std::vector<Cell> Tableau_Variables::*cells, std::int32_t Tableau_Variables::*size) {
    std::vector<Cell> made;
    // A second bound of 0 counts as one column, so the number of cells is bound + 1: bound 9 gives
    // elements 0 to 9.
    if (!Make_Cells(run, bound, 0, made)) return false;
    Tableau_Variables& record = New_Entry(run, name, kind);
    record.*cells = std::move(made);
    record.*size = bound + 1;
    return true;
}

// As Create_Array, with both sizes stored as bound + 1. Bounds 2 and 3 give 3 rows of 4 columns,
// 12 cells in all.
template <typename Cell>
bool Create_Array_2D(Run_State& run, std::string_view name, int bound1, int bound2, std::int32_t kind,
                     std::vector<Cell> Tableau_Variables::*cells, std::int32_t Tableau_Variables::*rows,
                     std::int32_t Tableau_Variables::*columns) {
    std::vector<Cell> made;
    if (!Make_Cells(run, bound1, bound2, made)) return false;
    Tableau_Variables& record = New_Entry(run, name, kind);
    record.*cells = std::move(made);
    record.*rows = bound1 + 1;
    record.*columns = bound2 + 1;
    return true;
}

// Knows capitals only, so the text must be upper-cased before it is tested.
bool Is_Letter(char c) { return c >= 'A' && c <= 'Z'; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

} // namespace

const Tableau_Variables Empty_Record{};

// A name starts with a letter and goes on with letters, digits or '_'; '$' or '%' may stand only
// at the end. So total$ and A_1 pass, while A$B, 1A and a lone $ fail.
bool Is_Valid_Variable_Name(std::string_view name) {
    const Upper_Name upper(name);
    const std::string_view text = upper.View();
    if (text.empty()) return false;
    if (text.size() == 1) return Is_Letter(text[0]);
    if (text.size() > static_cast<std::size_t>(Max_Name_Length)) return false;
    if (!Is_Letter(text[0])) return false;
    // Stops before the last character, which has a wider choice and is tested by itself below.
    for (std::size_t k = 1; k + 1 < text.size(); ++k)
        if (!Is_Letter(text[k]) && !Is_Digit(text[k]) && text[k] != '_') return false;
    const char last = text.back();
    return Is_Letter(last) || Is_Digit(last) || last == '_' || last == '$' || last == '%';
}

// The slot is written only on success, so the caller's value survives a failed search. The number
// holds until a deletion moves the records.
bool Find_Variable(Run_State& run, std::string_view name, int& slot) {
    const Upper_Name upper(name);
    const int found = Local_First_Slot(run, upper.View());
    if (found == 0) return false;
    slot = found;
    return true;
}

// Has no fallback to a plain name, unlike Find_Variable, so a global with the same name does not
// count as found.
bool Find_Local_Variable(Run_State& run, std::string_view name, int& slot) {
    std::string local_name = run.Current_Sub_Name;
    local_name += '!';
    local_name += name;
    const int found = Slot_Of(Store(run), local_name);
    if (found == 0) return false;
    slot = found;
    return true;
}

bool Variable_Exists(Run_State& run, std::string_view name) { return Found_Record(run, name) != nullptr; }

int Variable_Kind(Run_State& run, std::string_view name) {
    const Tableau_Variables* record = Found_Record(run, name);
    return record ? record->Kind : 0;
}

// Sizes are stored as bound + 1, hence the - 1. Kinds not listed keep bound 0, so a scalar accepts
// index 0 only, in line with what Read_Cell does.
bool Index_In_Bounds(const Tableau_Variables& record, int i) {
    int bound = 0;
    switch (record.Kind) {
    case Kind_Integer_Array: bound = record.Int_Size - 1; break;
    case Kind_String_Array: bound = record.Str_Size - 1; break;
    case Kind_Real_Array: bound = record.Real_Size - 1; break;
    default: break;
    }
    return i >= 0 && i <= bound;
}

// Applies the rule of Index_In_Bounds to each dimension: a record that is not a two-index array
// accepts only 0, 0.
bool Indexes_In_Bounds(const Tableau_Variables& record, int i, int j) {
    int bound1 = 0;
    int bound2 = 0;
    switch (record.Kind) {
    case Kind_Integer_Array_2D: bound1 = record.Int_Size - 1; bound2 = record.Int_Col_Size - 1; break;
    case Kind_String_Array_2D: bound1 = record.Str_Size - 1; bound2 = record.Str_Col_Size - 1; break;
    case Kind_Real_Array_2D: bound1 = record.Real_Size - 1; bound2 = record.Real_Col_Size - 1; break;
    default: break;
    }
    return i >= 0 && i <= bound1 && j >= 0 && j <= bound2;
}

// An unknown variable fails the check, although reading an element of it would quietly give the
// empty value.
bool Check_Index(Run_State& run, std::string_view name, int i) {
    const Tableau_Variables* record = Found_Record(run, name);
    return record && Index_In_Bounds(*record, i);
}

bool Check_Indexes(Run_State& run, std::string_view name, int i, int j) {
    const Tableau_Variables* record = Found_Record(run, name);
    return record && Indexes_In_Bounds(*record, i, j);
}

// Returns the integer field whatever the record's kind, and 0 for an unknown name. It asks no
// system variable, as Read_String and Read_Real do.
std::int32_t Read_Integer(Run_State& run, std::string_view name) {
    const Tableau_Variables* record = Found_Record(run, name);
    return record ? record->Int_Value : 0;
}

// System variables are asked first, so a stored variable with the same name is not reached when
// the system read answers.
std::string Read_String(Run_State& run, std::string_view name) {
    // Stays a named local because its view may point into its own buffer and is used by both
    // lookups below.
    const Upper_Name upper(name);
    std::string value;
    if (Read_System_String(run, upper.View(), value)) return value;
    const int slot = Local_First_Slot(run, upper.View());
    return slot == 0 ? std::string() : Store(run).Variable_Table[static_cast<std::size_t>(slot)].Str_Value;
}

double Read_Real(Run_State& run, std::string_view name) {
    const Upper_Name upper(name);
    double value = 0.0;
    if (Read_System_Real(run, upper.View(), value)) return value;
    const int slot = Local_First_Slot(run, upper.View());
    return slot == 0 ? 0.0 : Store(run).Variable_Table[static_cast<std::size_t>(slot)].Real_Value;
}

std::int32_t Read_Integer_Element(Run_State& run, std::string_view name, int i) {
    return Read_Cell(run, name, i, Kind_Integer_Array, &Tableau_Variables::Int_Cells);
}
std::string Read_String_Element(Run_State& run, std::string_view name, int i) {
    return Read_Cell(run, name, i, Kind_String_Array, &Tableau_Variables::Str_Cells);
}
double Read_Real_Element(Run_State& run, std::string_view name, int i) {
    return Read_Cell(run, name, i, Kind_Real_Array, &Tableau_Variables::Real_Cells);
}
std::int32_t Read_Integer_Element_2D(Run_State& run, std::string_view name, int i, int j) {
    return Read_Cell_2D(run, name, i, j, Kind_Integer_Array_2D, &Tableau_Variables::Int_Cells,
                        &Tableau_Variables::Int_Size, &Tableau_Variables::Int_Col_Size);
}
std::string Read_String_Element_2D(Run_State& run, std::string_view name, int i, int j) {
    return Read_Cell_2D(run, name, i, j, Kind_String_Array_2D, &Tableau_Variables::Str_Cells,
                        &Tableau_Variables::Str_Size, &Tableau_Variables::Str_Col_Size);
}
double Read_Real_Element_2D(Run_State& run, std::string_view name, int i, int j) {
    return Read_Cell_2D(run, name, i, j, Kind_Real_Array_2D, &Tableau_Variables::Real_Cells,
                        &Tableau_Variables::Real_Size, &Tableau_Variables::Real_Col_Size);
}

// The scalar writes set the field for their type without testing the record's kind, so the caller
// must pick the one that fits. A slot not in use is ignored.
void Write_Integer(Run_State& run, int slot, std::int32_t value) {
    if (Tableau_Variables* record = Live_Record(run, slot)) record->Int_Value = value;
}
void Write_String(Run_State& run, int slot, std::string value) {
    if (Tableau_Variables* record = Live_Record(run, slot)) record->Str_Value = std::move(value);
}
void Write_Real(Run_State& run, int slot, double value) {
    if (Tableau_Variables* record = Live_Record(run, slot)) record->Real_Value = value;
}

void Write_Integer_Element(Run_State& run, int slot, int i, std::int32_t value) {
    Write_Cell(run, slot, i, value, &Tableau_Variables::Int_Cells);
}
void Write_String_Element(Run_State& run, int slot, int i, std::string value) {
    Write_Cell(run, slot, i, std::move(value), &Tableau_Variables::Str_Cells);
}
void Write_Real_Element(Run_State& run, int slot, int i, double value) {
    Write_Cell(run, slot, i, value, &Tableau_Variables::Real_Cells);
}
void Write_Integer_Element_2D(Run_State& run, int slot, int i, int j, std::int32_t value) {
    Write_Cell_2D(run, slot, i, j, value, &Tableau_Variables::Int_Cells, &Tableau_Variables::Int_Size,
                  &Tableau_Variables::Int_Col_Size);
}
void Write_String_Element_2D(Run_State& run, int slot, int i, int j, std::string value) {
    Write_Cell_2D(run, slot, i, j, std::move(value), &Tableau_Variables::Str_Cells, &Tableau_Variables::Str_Size,
                  &Tableau_Variables::Str_Col_Size);
}
void Write_Real_Element_2D(Run_State& run, int slot, int i, int j, double value) {
    Write_Cell_2D(run, slot, i, j, value, &Tableau_Variables::Real_Cells, &Tableau_Variables::Real_Size,
                  &Tableau_Variables::Real_Col_Size);
}

// The scalar creations cannot refuse and return true even for a name that already exists, so a
// caller that wants no duplicate must search first.
bool Create_Integer_Variable(Run_State& run, std::string_view name) {
    New_Entry(run, name, Kind_Integer);
    return true;
}
bool Create_String_Variable(Run_State& run, std::string_view name) {
    New_Entry(run, name, Kind_String);
    return true;
}
bool Create_Real_Variable(Run_State& run, std::string_view name) {
    New_Entry(run, name, Kind_Real);
    return true;
}

bool Create_Integer_Array(Run_State& run, std::string_view name, int bound) {
    return Create_Array(run, name, bound, Kind_Integer_Array, &Tableau_Variables::Int_Cells,
                        &Tableau_Variables::Int_Size);
}
bool Create_String_Array(Run_State& run, std::string_view name, int bound) {
    return Create_Array(run, name, bound, Kind_String_Array, &Tableau_Variables::Str_Cells,
                        &Tableau_Variables::Str_Size);
}
bool Create_Real_Array(Run_State& run, std::string_view name, int bound) {
    return Create_Array(run, name, bound, Kind_Real_Array, &Tableau_Variables::Real_Cells,
                        &Tableau_Variables::Real_Size);
}
bool Create_Integer_Array_2D(Run_State& run, std::string_view name, int bound1, int bound2) {
    return Create_Array_2D(run, name, bound1, bound2, Kind_Integer_Array_2D, &Tableau_Variables::Int_Cells,
                           &Tableau_Variables::Int_Size, &Tableau_Variables::Int_Col_Size);
}
bool Create_String_Array_2D(Run_State& run, std::string_view name, int bound1, int bound2) {
    return Create_Array_2D(run, name, bound1, bound2, Kind_String_Array_2D, &Tableau_Variables::Str_Cells,
                           &Tableau_Variables::Str_Size, &Tableau_Variables::Str_Col_Size);
}
bool Create_Real_Array_2D(Run_State& run, std::string_view name, int bound1, int bound2) {
    return Create_Array_2D(run, name, bound1, bound2, Kind_Real_Array_2D, &Tableau_Variables::Real_Cells,
                           &Tableau_Variables::Real_Size, &Tableau_Variables::Real_Col_Size);
}

// One counter serves all runs in the process, so two stores are not given the same number. The
// atomic increment gives each call its own value even when threads call at once.
std::uint64_t Next_Variable_Generation() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Every record above the slot moves down by one, so slot numbers kept by callers are out of date
// afterwards. A slot not in use changes nothing, not even the generation.
void Delete_Variable(Run_State& run, int slot) {
    Variable_Store& store = Store(run);
    if (slot < 1 || slot >= store.Variable_Count) return;
    store.Generation = Next_Variable_Generation();
    auto& table = store.Variable_Table;
    // Copied, because the erase below overwrites this record and the name is still needed for the
    // index.
    const std::string name = table[static_cast<std::size_t>(slot)].Name;
    // Has to come before the erase, while the record's cells can still be counted.
    store.Array_Bytes -= Cell_Bytes(table[static_cast<std::size_t>(slot)]);
    table.erase(table.begin() + slot);
    table.emplace_back(); // the table keeps its size
    --store.Variable_Count;
    // Slot 0 is never used, and the slot past the count stays empty.
    KESTRILON_ASSERT(store.Variable_Count >= 1 &&
                         static_cast<std::size_t>(store.Variable_Count) < store.Variable_Table.size() &&
                         store.Variable_Table[static_cast<std::size_t>(store.Variable_Count)].Kind == 0,
                     "variable slots 1 .. Variable_Count - 1 in use, the one past them empty");

    // Keep the index exact: the deleted name may pass to a later slot of the
    // same name, and every name whose first slot moved follows it down.
    const auto deleted = store.First_Slot.find(name);
    // When the deleted record was a later duplicate, the index points to the earlier one and must
    // keep doing so.
    if (deleted != store.First_Slot.end() && deleted->second == slot) store.First_Slot.erase(deleted);
    // Each record now at t was at t + 1. Say A is in slots 3 and 5 and slot 3 goes: A's entry is
    // erased, B from slot 4 is set to 3, and the other A, now in slot 4, is entered as the first.
    // Going upwards makes the lowest duplicate win.
    for (int t = slot; t < store.Variable_Count; ++t) {
        const std::string& moved = table[static_cast<std::size_t>(t)].Name;
        const auto entry = store.First_Slot.find(moved);
        if (entry == store.First_Slot.end())
            store.First_Slot.emplace(moved, t);
        else if (entry->second == t + 1)
            entry->second = t;
    }
}

// Empties the records but keeps the table at the size it has grown to, whereas
// Reset_Variable_Store goes back to the initial size.
void Clear_Variables(Run_State& run) {
    Variable_Store& store = Store(run);
    for (Tableau_Variables& record : store.Variable_Table) record = Tableau_Variables{};
    // The count includes the unused slot 0, so 1 means no variables.
    store.Variable_Count = 1;
    store.Array_Bytes = 0;
    store.First_Slot.clear();
    store.Generation = Next_Variable_Generation();
}

void Reset_Variable_Store(Run_State& run) {
    Variable_Store& store = Store(run);
    // Swapping with a new vector hands the old records and their memory to the temporary, which
    // frees them at the end of the statement.
    std::vector<Tableau_Variables>(Initial_Variable_Capacity + 1).swap(store.Variable_Table);
    store.Variable_Count = 1;
    store.Array_Bytes = 0;
    store.First_Slot.clear();
    store.Generation = Next_Variable_Generation();
}

// Sub indexes start at 1, and an index out of range gives false. Only the name passed in is
// upper-cased; the parameter names are compared as they are stored.
bool Is_Sub_Parameter(Run_State& run, std::string_view full_local_name, int sub_index) {
    if (sub_index < 1 || static_cast<std::size_t>(sub_index) >= run.Sub_Table.size()) return false;
    const Upper_Name upper(full_local_name);
    const auto& names = run.Sub_Table[static_cast<std::size_t>(sub_index)].Parameter_Names;
    return std::find(names.begin(), names.end(), upper.View()) != names.end();
}

bool Name_Conflicts_With_Function(std::string_view name, int kind) {
    if (kind != Kind_Integer_Array && kind != Kind_Real_Array_2D) return false;
    const Upper_Name upper(name);
    return Is_F_Function_Name(upper.View()) || Is_W_Function_Name(upper.View());
}

const Tableau_Variables& Variable_Record(const Run_State& run, int slot) { return Variable_Record(run.Variables, slot); }

// One more than the number of variables, since slot 0 is counted: a loop over them runs from 1 to
// below this value.
int Variable_Count(const Run_State& run) { return run.Variables.Variable_Count; }

} // namespace kestrilon
