#pragma once
// What recognition makes of a statement text (upper-cased text, keyword code,
// split arguments) and what an assignment makes of its target, kept per
// statement index so that a loop does not redo it at every step. A kept
// result is used only for the exact text it was made from: a one-line IF
// runs its THEN part at the IF's own index, so each index keeps two texts.
#include <string>
#include <vector>

#include "values/lookup_context.h"

namespace kestrilon {

struct Run_State;

// The parts of an assignment "TARGET = value" as recognition splits them.
struct Prepared_Assignment {
    bool Made = false;
    bool Has_Equal = false;
    std::string Target;     // upper case, trimmed
    std::string Value_Text; // as written
    // The simple target's slot and kind, valid for one variable-store
    // generation and one SUB context.
    bool Lookup_Made = false;
    bool Found = false;
    int Slot = 0;
    int Kind = 0;
    Lookup_Context Context;
};

struct Prepared_Statement {
    bool Made = false;
    std::string Written; // the text as the program wrote it: the key
    std::string Upper;
    bool Comment = false; // REM or ': nothing to do
    bool Has_Keyword = false;
    int Code = 0;
    bool Count_Error = false;
    bool Sets_Argument_5 = false;
    std::string Argument_1, Argument_2, Argument_3, Argument_4, Argument_5;
    Prepared_Assignment Assignment;
};

struct Statement_Preparation_State {
    std::vector<Prepared_Statement> Slots; // two per statement index
    Prepared_Statement* Current = nullptr; // the statement being executed, if kept
    bool Enabled = true;
};

// The kept entry for the current statement text at the current index, or a
// fresh one to fill (Made false); null when keeping is off or the index is
// outside the program. Where the loop owes the statement's text, the entry
// of the index's own line is taken without comparing texts, and the text is
// copied in unless that entry is made (its Restore writes the text).
Prepared_Statement* Prepared_For_Current(Run_State& run);
// Copies the owed statement text in, if the loop owes it.
void Take_Statement_Text(Run_State& run);
// Forgets every kept statement (a new program, CHAIN).
void Clear_Prepared_Statements(Run_State& run);

} // namespace kestrilon
