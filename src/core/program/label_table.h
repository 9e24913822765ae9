#pragma once
// The label table: labels declared by LABEL statements while the program runs,
// in declaration order, each with the index of its "NAME:" statement. Slot 0
// is never used; slots 1 .. Label_Count - 1 hold the labels. Jumps look labels
// up on every execution, so a hash index from name to the first slot answers
// them instead of a scan.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/values/variable_name_hash.h"

namespace kestrilon {

struct Run_State;

struct Tableau_Labels {
    std::string Name;        // as declared (in practice upper case)
    int Statement_Index = 0; // index in Statement_Lines of the "NAME:" statement
};

inline constexpr int Initial_Label_Capacity = 40;

struct Label_Store {
    std::vector<Tableau_Labels> Label_Table = std::vector<Tableau_Labels>(Initial_Label_Capacity + 1);
    int Label_Count = 1; // next free slot
    int Label_Capacity = Initial_Label_Capacity;
    // Name -> first slot holding it; exact, case-sensitive, like the lookup.
    std::unordered_map<std::string, int, Name_Hash, std::equal_to<>> First_Slot;
};

// Exact, case-sensitive search of slots 1 .. Label_Count - 1; the first match
// wins. Gives the label's statement index when found.
bool Is_Label(const Run_State& run, std::string_view name, int& statement_index);
// Stores the label in slot Label_Count and advances it; the table grows as
// needed, so this never fails.
bool Insere_Label(Run_State& run, std::string_view name, int statement_index);
// True when every character but the last is A-Z, a-z, 0-9 or "_"; the last
// character is never tested (so "" and one character pass).
bool Syntaxe_Label(std::string_view name);
// True when the name is a declared label.
bool Controle_Label(const Run_State& run, std::string_view name);
// Statements whose upper-cased text is exactly name + ":": -1 when none, the
// statement index when exactly one, -2 when several.
int Cherche_Label_Dans_Source(const Run_State& run, std::string_view name);
// Takes the first name of a comma-separated label list. The list is trimmed
// and cut at its first comma: name := trimmed text before it, list := trimmed
// text after it (no comma: the whole list, and the list becomes empty).
// False, with nothing taken, when the trimmed list is empty.
bool Extrait_Gauche_LABEL(std::string& list, std::string& name);
// Part of the run reset: capacity back to 40, Label_Count 1, slot 1 emptied.
void Reset_Labels(Run_State& run);

} // namespace kestrilon
