/*
 * Pairs the openers and closers of the block statements and records the partners by statement
 * index, so that a running statement finds its entry without a search. A pass reduces the prepared
 * statements to shapes, compares the counts of openers and closers, and walks the shapes with a
 * stack to fill one table and its lookup vectors. The SELECT pass then also parses the CASE
 * values. The passes share run.Structures, but each writes only its own part of it. The accessors
 * at the end read those lookups, so they give useful answers only after the matching pass has run.
 */
#include "core/program/structure_tables.h"

#include <cerrno>
#include <cstdlib>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/services/file_tables.h"
#include "core/statements/argument_splitting.h"

namespace kestrilon {
namespace {

// Other covers every statement that plays no part in a block; Match also takes it to mean that a
// structure has no middle statement.
enum class Shape {
    Other, Block_If, Else, End_If, For, Next, While, End_While, Repeat, Until, Select, End_Select, Case, Sub, End_Sub
};

// With start position 0, rfind can match only at the beginning, so the rest of the text is not
// scanned.
bool Starts_With(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Expects text already trimmed and in upper case, since the comparisons are exact. Closers without
// an argument must match the whole statement, while the others need their keyword and a space.
Shape Classify(const std::string& upper) {
    // An IF with THEN on the same statement is complete in itself and takes no END_IF, so it falls
    // through to Other: "IF A=1" opens a block, "IF A=1 THEN B=2" does not.
    if (upper.size() > 3 && Starts_With(upper, "IF ") && upper.find("THEN") == std::string::npos)
        return Shape::Block_If;
    if (upper == "ELSE") return Shape::Else;
    if (upper == "END_IF") return Shape::End_If;
    if (upper.size() > 5 && Starts_With(upper, "FOR ")) return Shape::For;
    // At least one character must follow the space: "NEXT I" has 6 and counts, a bare "NEXT" is
    // Other.
    if (upper.size() > 5 && Starts_With(upper, "NEXT ")) return Shape::Next;
    if (Starts_With(upper, "WHILE ")) return Shape::While;
    if (upper == "END_WHILE") return Shape::End_While;
    if (upper == "REPEAT") return Shape::Repeat;
    if (Starts_With(upper, "UNTIL ")) return Shape::Until;
    if (Starts_With(upper, "SELECT ")) return Shape::Select;
    if (upper == "END_SELECT") return Shape::End_Select;
    if (Starts_With(upper, "CASE ")) return Shape::Case;
    if (upper.size() >= 5 && Starts_With(upper, "SUB ")) return Shape::Sub;
    if (upper == "END_SUB") return Shape::End_Sub;
    return Shape::Other;
}

// The shape of every statement (and, when asked, its trimmed upper-case text).
std::vector<Shape> Shapes(const Run_State& run, std::vector<std::string>* upper_texts = nullptr) {
    // Position in this vector equals statement index; the passes store these positions directly as
    // partner indexes, so no statement may be skipped, not even an empty one.
    std::vector<Shape> shapes;
    shapes.reserve(run.Statement_Lines.size());
    if (upper_texts) upper_texts->clear();
    for (const std::string& line : run.Statement_Lines) {
        std::string upper = Upper_Case(Trim(line));
        shapes.push_back(Classify(upper));
        // The move comes after Classify has read the text; swapping the two would classify an
        // emptied string.
        if (upper_texts) upper_texts->push_back(std::move(upper));
    }
    return shapes;
}

int Count(const std::vector<Shape>& shapes, Shape shape) {
    int count = 0;
    // The comparison gives 0 or 1, which is added to the count.
    for (Shape s : shapes) count += s == shape;
    return count;
}

// Pairs openers and closers of one kind. An opener's partner is the first
// closer after it at nesting depth 0 (nesting counted over this kind only);
// a stack gives exactly that pairing in one walk. on_middle sees the statements
// of a middle shape (ELSE, CASE) that belong to the innermost open entry.
template <typename On_Open, typename On_Close, typename On_Middle>
void Match(const std::vector<Shape>& shapes, Shape opener, Shape closer, Shape middle, On_Open on_open,
           On_Close on_close, On_Middle on_middle) {
    // Holds numbers rather than pointers or references, because on_open appends to the entry table
    // and may move its entries while outer blocks are still open.
    std::vector<int> open; // entry numbers
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const int index = static_cast<int>(i);
        if (shapes[i] == opener) {
            // on_open creates the entry and returns its 0-based number. With WHILE at 0 and 2 and
            // END_WHILE at 4 and 6, the stack holds 0, 1; index 4 closes entry 1 and index 6
            // closes entry 0.
            open.push_back(on_open(index));
        } else if (shapes[i] == closer) {
            // A closer with nothing open is skipped. Equal counts do not rule this out: a NEXT
            // placed before its FOR leaves the NEXT without an entry and the FOR entry with
            // Next_Index 0.
            if (!open.empty()) {
                on_close(open.back(), index);
                open.pop_back();
            }
        } else if (shapes[i] == middle && middle != Shape::Other) {
            // The test against Other keeps ordinary statements from reaching on_middle when a
            // structure has no middle shape.
            if (!open.empty()) on_middle(open.back(), index);
        }
    }
}

// Turns a statement index into a pointer to its entry. The lookup stores entry number + 1 so that
// 0 can mean none: a stored 3 gives table[2]. The pointer goes into the vector and is good only
// until that table is rebuilt or cleared.
template <typename Entry>
Entry* Lookup(std::vector<Entry>& table, const std::vector<int>& lookup, int statement) {
    // Also covers lookups that are still empty, before a pass has filled them or after the tables
    // are released.
    if (statement < 0 || static_cast<std::size_t>(statement) >= lookup.size()) return nullptr;
    const int entry = lookup[static_cast<std::size_t>(statement)];
    return entry == 0 ? nullptr : &table[static_cast<std::size_t>(entry - 1)];
}

// An integer as the platform's integer conversion accepts it: optional sign
// and decimal digits, within 32 bits.
bool Parse_Case_Value(const std::string& text, int& value) {
    // A lone sign or an empty text fails here. The digit check that follows is needed because
    // strtoll would skip leading blanks and stop quietly at the first foreign character, reading
    // "12A" as 12.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good value.
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    // Two limits are tested: ERANGE for what exceeds long long, and the 32-bit range for the rest.
    // 2147483647 passes, 2147483648 is refused, and value is then left untouched.
    if (errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

} // namespace

// Assigning a fresh Structure_Tables drops tables, lookups and DATA position together, so no
// lookup can refer to an entry of an earlier table.
void Dimensionne_Tableaux_Dynamiques(Run_State& run) {
    run.Structures = Structure_Tables{};
    Reset_File_Capacities(run);
    Reset_Excel_Capacity(run.Office);
}

// Afterwards the accessors return nullptr for any index, since their lookup vectors are empty.
// File and Excel capacities are not touched here.
void Liberation_Tableaux_Dynamiques(Run_State& run) {
    run.Structures = Structure_Tables{};
}

// Finds the first DATA statement that has text after the keyword and stops there. Without one,
// Data_Found stays false and the position keeps its defaults.
void Collect_Data(Run_State& run) {
    Data_Position& data = run.Structures.Data;
    // Starting from a fresh position also sets Data_Offset back to 0, so reading begins at the
    // first item.
    data = Data_Position{};
    for (std::size_t i = 0; i < run.Statement_Lines.size(); ++i) {
        const std::string trimmed = Trim(run.Statement_Lines[i]);
        // Only the five characters of the keyword are put in upper case for the test; the items
        // keep the case they were written in.
        if (trimmed.size() > 5 && Upper_Case(trimmed.substr(0, 5)) == "DATA ") {
            data.Data_Found = true;
            // The current and the first position start out equal; the First_ copies still hold the
            // start after the current ones have moved on.
            data.Data_Index = data.First_Data_Index = static_cast<int>(i);
            data.Data_Rest = data.First_Data_Text = trimmed.substr(5);
            return;
        }
    }
}

// Counts first and pairs only when they agree; the first mismatch found raises its error and ends
// the pass before the lookups are filled.
void Check_If_Structure(Run_State& run) {
    Structure_Tables& tables = run.Structures;
    tables.If_Table.clear();
    const auto shapes = Shapes(run);
    const int ifs = Count(shapes, Shape::Block_If), end_ifs = Count(shapes, Shape::End_If);
    const int elses = Count(shapes, Shape::Else);
    if (ifs < end_ifs) { Raise_Structure_Error(run, Structure_Error::More_End_If_Than_If); return; }
    if (end_ifs < ifs) { Raise_Structure_Error(run, Structure_Error::More_If_Than_End_If); return; }
    // Compares totals over the whole program, not block by block: two ELSEs in one IF pass as long
    // as another IF has none.
    if (ifs < elses) { Raise_Structure_Error(run, Structure_Error::More_Else_Than_If); return; }
    if (end_ifs < elses) { Raise_Structure_Error(run, Structure_Error::More_Else_Than_End_If); return; }
    const std::size_t n = shapes.size();
    tables.If_By_If.assign(n, 0);
    tables.If_By_Else.assign(n, 0);
    Match(
        shapes, Shape::Block_If, Shape::End_If, Shape::Else,
        [&](int index) {
            tables.If_Table.push_back({index, 0, 0});
            // The size after the push is already entry number + 1, the form Lookup expects; the
            // return value below is the 0-based number that Match stacks.
            tables.If_By_If[static_cast<std::size_t>(index)] = static_cast<int>(tables.If_Table.size());
            return static_cast<int>(tables.If_Table.size()) - 1;
        },
        [&](int entry, int index) { tables.If_Table[static_cast<std::size_t>(entry)].End_If_Index = index; },
        [&](int entry, int index) {
            If_Entry& e = tables.If_Table[static_cast<std::size_t>(entry)];
            // Takes the lookup away from the ELSE being replaced. With IF at 0 and ELSE at 2 and
            // 4, If_By_Else[2] goes back to 0, If_By_Else[4] becomes 1 and Else_Index ends as 4.
            // Index 0 can mean none because an ELSE that belongs to an IF comes after it.
            if (e.Else_Index) tables.If_By_Else[static_cast<std::size_t>(e.Else_Index)] = 0;
            e.Else_Index = index; // a later ELSE replaces an earlier one
            tables.If_By_Else[static_cast<std::size_t>(index)] = entry + 1;
        });
}

// Pairs FOR and NEXT by nesting alone: the variable named after NEXT is not compared with that of
// the FOR.
void Check_For_Structure(Run_State& run) {
    Structure_Tables& tables = run.Structures;
    tables.For_Table.clear();
    const auto shapes = Shapes(run);
    const int fors = Count(shapes, Shape::For), nexts = Count(shapes, Shape::Next);
    if (fors < nexts) { Raise_Structure_Error(run, Structure_Error::More_Next_Than_For); return; }
    if (nexts < fors) { Raise_Structure_Error(run, Structure_Error::More_For_Than_Next); return; }
    const std::size_t n = shapes.size();
    tables.For_By_For.assign(n, 0);
    tables.For_By_Next.assign(n, 0);
    Match(
        shapes, Shape::For, Shape::Next, Shape::Other,
        [&](int index) {
            // Only the two indexes are set in this pass; variable, end value, step and slot keep
            // their defaults.
            Tableau_Boucles_For entry;
            entry.For_Index = index;
            tables.For_Table.push_back(entry);
            tables.For_By_For[static_cast<std::size_t>(index)] = static_cast<int>(tables.For_Table.size());
            return static_cast<int>(tables.For_Table.size()) - 1;
        },
        [&](int entry, int index) {
            tables.For_Table[static_cast<std::size_t>(entry)].Next_Index = index;
            tables.For_By_Next[static_cast<std::size_t>(index)] = entry + 1;
        },
        [](int, int) {});
}

namespace {

// Shared by WHILE and REPEAT, which have no middle statement. It does not compare counts itself;
// the callers do. A null lookup pointer means that direction is not needed.
void Check_Loop(Run_State& run, std::vector<Loop_Entry>& table, Shape opener, Shape closer,
                std::vector<int>* by_open, std::vector<int>* by_close) {
    table.clear();
    const auto shapes = Shapes(run);
    const std::size_t n = shapes.size();
    // Sized to one element per statement and zeroed, which also wipes the entries of an earlier
    // run.
    if (by_open) by_open->assign(n, 0);
    if (by_close) by_close->assign(n, 0);
    Match(
        shapes, opener, closer, Shape::Other,
        [&](int index) {
            table.push_back({index, 0});
            if (by_open) (*by_open)[static_cast<std::size_t>(index)] = static_cast<int>(table.size());
            return static_cast<int>(table.size()) - 1;
        },
        [&](int entry, int index) {
            table[static_cast<std::size_t>(entry)].Close_Index = index;
            if (by_close) (*by_close)[static_cast<std::size_t>(index)] = entry + 1;
        },
        [](int, int) {});
}

} // namespace

void Check_While_Structure(Run_State& run) {
    Structure_Tables& tables = run.Structures;
    const auto shapes = Shapes(run);
    const int whiles = Count(shapes, Shape::While), ends = Count(shapes, Shape::End_While);
    if (whiles < ends) { Raise_Structure_Error(run, Structure_Error::More_End_While_Than_While); return; }
    if (ends < whiles) { Raise_Structure_Error(run, Structure_Error::More_While_Than_End_While); return; }
    // Reached only with equal counts, so an unbalanced program leaves the WHILE tables as they
    // were.
    Check_Loop(run, tables.While_Table, Shape::While, Shape::End_While, &tables.While_By_While,
               &tables.While_By_End);
}

void Check_Repeat_Structure(Run_State& run) {
    Structure_Tables& tables = run.Structures;
    // Pairing comes before the count check here, so the table and Repeat_By_Until are rebuilt even
    // when an error is then raised. No lookup by REPEAT is kept, hence the nullptr.
    Check_Loop(run, tables.Repeat_Table, Shape::Repeat, Shape::Until, nullptr, &tables.Repeat_By_Until);
    const auto shapes = Shapes(run);
    const int repeats = Count(shapes, Shape::Repeat), untils = Count(shapes, Shape::Until);
    if (repeats < untils) { Raise_Structure_Error(run, Structure_Error::More_Until_Than_Repeat); return; }
    if (untils < repeats) { Raise_Structure_Error(run, Structure_Error::More_Repeat_Than_Until); return; }
}

// Works in two stages: SELECT, CASE and END_SELECT are paired first, then the values are parsed.
// An error in the second stage leaves the pairing in place, but Case_Values shorter than
// Case_Indexes.
void Check_Select_Structure(Run_State& run) {
    Structure_Tables& tables = run.Structures;
    tables.Select_Table.clear();
    // Filled by Shapes with one text per statement, so the CASE texts can be fetched by statement
    // index below.
    std::vector<std::string> upper;
    const auto shapes = Shapes(run, &upper);
    const int selects = Count(shapes, Shape::Select), ends = Count(shapes, Shape::End_Select);
    if (selects < ends) { Raise_Structure_Error(run, Structure_Error::More_End_Select_Than_Select); return; }
    if (ends < selects) { Raise_Structure_Error(run, Structure_Error::More_Select_Than_End_Select); return; }
    const std::size_t n = shapes.size();
    tables.Select_By_Select.assign(n, 0);
    tables.Select_By_Case.assign(n, 0);
    Match(
        shapes, Shape::Select, Shape::End_Select, Shape::Case,
        [&](int index) {
            Select_Entry entry;
            entry.Select_Index = index;
            tables.Select_Table.push_back(std::move(entry));
            tables.Select_By_Select[static_cast<std::size_t>(index)] = static_cast<int>(tables.Select_Table.size());
            return static_cast<int>(tables.Select_Table.size()) - 1;
        },
        [&](int entry, int index) { tables.Select_Table[static_cast<std::size_t>(entry)].End_Select_Index = index; },
        [&](int entry, int index) {
            // Match passes the innermost open SELECT, so the CASEs of a nested SELECT do not mix
            // with those of the outer one.
            tables.Select_Table[static_cast<std::size_t>(entry)].Case_Indexes.push_back(index);
            tables.Select_By_Case[static_cast<std::size_t>(index)] = entry + 1;
        });
    // CASE values are checked SELECT by SELECT, each in the order of its CASEs.
    for (Select_Entry& entry : tables.Select_Table) {
        for (int case_index : entry.Case_Indexes) {
            // Makes the CASE under test the current statement before an error can be raised; the
            // index stays on the last CASE tested when the pass ends.
            run.Current_Index = case_index;
            int value = 0;
            // Skips the five characters of "CASE ": "CASE 10" is parsed from "10". Only an integer
            // literal passes, not a variable or an expression.
            if (!Parse_Case_Value(upper[static_cast<std::size_t>(case_index)].substr(5), value)) {
                Raise_Structure_Error(run, Structure_Error::Error_In_Case_Value);
                return;
            }
            // Numbers are compared, not texts, so "CASE 5" and "CASE +5" in one SELECT count as
            // duplicates. The same value in different SELECTs is allowed.
            for (int earlier : entry.Case_Values)
                if (earlier == value) {
                    Raise_Structure_Error(run, Structure_Error::Two_Case_With_Same_Value);
                    return;
                }
            // Appended in step with Case_Indexes: value k belongs to CASE k.
            entry.Case_Values.push_back(value);
        }
    }
}

// The accessors from here on differ only in the table and lookup they pair. A By_ lookup must be
// used with its own table, because its numbers mean nothing in another.
If_Entry* If_Entry_At(Run_State& run, int i) { return Lookup(run.Structures.If_Table, run.Structures.If_By_If, i); }
If_Entry* If_Entry_With_Else(Run_State& run, int i) {
    return Lookup(run.Structures.If_Table, run.Structures.If_By_Else, i);
}
Tableau_Boucles_For* For_Entry_At(Run_State& run, int i) {
    return Lookup(run.Structures.For_Table, run.Structures.For_By_For, i);
}
// Gives the entry of the FOR that this NEXT closes, the same one For_Entry_At gives for the FOR
// itself, so what is changed through one is seen through the other.
Tableau_Boucles_For* For_Entry_With_Next(Run_State& run, int i) {
    return Lookup(run.Structures.For_Table, run.Structures.For_By_Next, i);
}
Loop_Entry* While_Entry_At(Run_State& run, int i) {
    return Lookup(run.Structures.While_Table, run.Structures.While_By_While, i);
}
Loop_Entry* While_Entry_With_End(Run_State& run, int i) {
    return Lookup(run.Structures.While_Table, run.Structures.While_By_End, i);
}
// REPEAT is reached only from its UNTIL; Open_Index in the entry leads back to the REPEAT.
Loop_Entry* Repeat_Entry_With_Until(Run_State& run, int i) {
    return Lookup(run.Structures.Repeat_Table, run.Structures.Repeat_By_Until, i);
}
Select_Entry* Select_Entry_At(Run_State& run, int i) {
    return Lookup(run.Structures.Select_Table, run.Structures.Select_By_Select, i);
}
// Gives the SELECT that directly encloses the CASE; a CASE outside any SELECT gives nullptr.
Select_Entry* Select_Entry_With_Case(Run_State& run, int i) {
    return Lookup(run.Structures.Select_Table, run.Structures.Select_By_Case, i);
}

} // namespace kestrilon
