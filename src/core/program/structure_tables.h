#pragma once
// Tables built before a run: the partners of every IF, FOR, WHILE, REPEAT,
// SELECT and SUB, the CASE values, and the DATA position. At run time the
// control-flow statements find their partners here instead of searching the text.
#include <string>
#include <vector>

#include "core/values/lookup_context.h"

namespace kestrilon {

struct Run_State;

struct If_Entry {
    int If_Index = 0;
    int Else_Index = 0; // 0: none
    int End_If_Index = 0;
};

struct Tableau_Boucles_For {
    std::string Variable_Name;
    int Variable_Kind = 0; // Kind_Integer or Kind_Real
    int For_Index = 0;
    int Next_Index = 0;
    double End_Value = 0;
    double Step_Value = 1.0;
    // The variable's slot as FOR found it, good while no variable is created
    // or freed and the SUB context stays the same: NEXT then needs no lookup.
    bool Slot_Known = false;
    int Slot = 0;
    Lookup_Context Slot_Context;
};

struct Loop_Entry { // WHILE / END_WHILE and REPEAT / UNTIL
    int Open_Index = 0;
    int Close_Index = 0;
};

struct Select_Entry {
    int Select_Index = 0;
    int End_Select_Index = 0;
    std::vector<int> Case_Indexes; // in order of the CASE statements
    std::vector<int> Case_Values;
};

struct Data_Position {
    bool Data_Found = false;
    int Data_Index = 0;
    int First_Data_Index = 0;
    // The text of the DATA statement being read; READ takes its items from
    // Data_Offset on and moves the offset, so that reading a long line is
    // linear rather than copying what remains at every item.
    std::string Data_Rest;
    std::size_t Data_Offset = 0;
    std::string First_Data_Text;
};

// Entries are kept in order of their openers (0-based here); the lookups by
// statement index give the entry the language's rules pick ("first" or
// "last" that matches), in constant time.
struct Structure_Tables {
    std::vector<If_Entry> If_Table;
    std::vector<Tableau_Boucles_For> For_Table;
    std::vector<Loop_Entry> While_Table;
    std::vector<Loop_Entry> Repeat_Table;
    std::vector<Select_Entry> Select_Table;
    Data_Position Data;

    // Statement index -> entry number + 1 (0: none), one vector per lookup.
    std::vector<int> If_By_If, If_By_Else;
    std::vector<int> For_By_For, For_By_Next;
    std::vector<int> While_By_While, While_By_End;
    std::vector<int> Repeat_By_Until;
    std::vector<int> Select_By_Select, Select_By_Case;
};

void Dimensionne_Tableaux_Dynamiques(Run_State& run);
void Liberation_Tableaux_Dynamiques(Run_State& run);

void Collect_Data(Run_State& run);
void Check_If_Structure(Run_State& run);
void Check_For_Structure(Run_State& run);
void Check_While_Structure(Run_State& run);
void Check_Repeat_Structure(Run_State& run);
void Check_Select_Structure(Run_State& run);
void Check_Sub_Structure(Run_State& run);

// Entry lookups: nullptr when the statement has none.
If_Entry* If_Entry_At(Run_State& run, int if_index);
If_Entry* If_Entry_With_Else(Run_State& run, int else_index);
Tableau_Boucles_For* For_Entry_At(Run_State& run, int for_index);
Tableau_Boucles_For* For_Entry_With_Next(Run_State& run, int next_index);
Loop_Entry* While_Entry_At(Run_State& run, int while_index);
Loop_Entry* While_Entry_With_End(Run_State& run, int end_index);
Loop_Entry* Repeat_Entry_With_Until(Run_State& run, int until_index);
Select_Entry* Select_Entry_At(Run_State& run, int select_index);
Select_Entry* Select_Entry_With_Case(Run_State& run, int case_index);

} // namespace kestrilon
