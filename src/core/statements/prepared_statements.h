#pragma once
// What recognition makes of a statement text (upper-cased text, keyword code,
// split arguments) and what an assignment makes of its target, kept per
// statement index so that a loop does not redo it at every step. A kept
// result is used only for the exact text it was made from: a one-line IF
// runs its THEN part at the IF's own index, so each index keeps two texts.
#include <string>
#include <vector>

#include "core/statements/statement_handlers.h"
#include "core/values/lookup_context.h"
#include "core/values/tape_hint.h"

namespace kestrilon {

struct Run_State;
struct Prepared_Statement;

// Runs a kept statement straight from its kept parts, leaving the run's
// argument fields as they are (only handlers read them, and every statement
// sets them before its handler runs). False: it did nothing, and the plain
// path must run the statement.
using Kept_Runner = bool (*)(Run_State&, Prepared_Statement&);

// An element target "NAME(i)" or "NAME(i, j)" split once: its name, index
// texts, and the array's slot and kind for one lookup context.
struct Prepared_Element {
    bool Made = false;
    bool Valid_Shape = false; // an opening parenthesis and a valid name
    std::string Name;
    std::string Indexes;      // between the parentheses (one index)
    bool Has_Comma = false;
    std::string First, Second; // split at the top-level comma (two indexes)
    Tape_Hint Index_Tapes[2];
    bool Lookup_Made = false;
    bool Found = false;
    int Slot = 0;
    int Kind = 0;
    Lookup_Context Context;
};

// The parts of an assignment "TARGET = value" as recognition splits them.
struct Prepared_Assignment {
    bool Made = false;
    bool Has_Equal = false;
    std::string Target;     // upper case, trimmed
    std::string Value_Text; // as written
    bool Valid_Name = false; // Target is a valid simple variable name
    Tape_Hint Value_Tape;
    // The simple target's slot and kind, valid for one variable-store
    // generation and one SUB context.
    bool Lookup_Made = false;
    bool Found = false;
    int Slot = 0;
    int Kind = 0;
    Lookup_Context Context;
    Prepared_Element Element;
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
    // The runner of this statement's kind, if it has one, with the parts it
    // reads: a condition or label text (Rest), a THEN part, the handler.
    Kept_Runner Runner = nullptr;
    std::string Rest;
    Tape_Hint Rest_Tape; // Rest's, when it is an expression
    std::string Then_Part;
    Statement_Handler Handler = nullptr;
    // How many runs of this entry are under way (a statement may run others
    // while it evaluates): such an entry is never replaced.
    int In_Use = 0;
};

struct Statement_Preparation_State {
    std::vector<Prepared_Statement> Slots; // two per statement index
    Prepared_Statement* Current = nullptr; // the statement being executed, if kept
    bool Enabled = true;
    // Runners under way, and the tables cleared meanwhile: these are freed
    // once no runner holds their entries.
    int Running = 0;
    std::vector<std::vector<Prepared_Statement>> Retired;
};

// Frees the tables cleared while runners held them (out of line: rare).
void Free_Retired_Statements(Statement_Preparation_State& state);

// Marks a kept entry as in use for the scope of its run.
class Kept_In_Use {
  public:
    Kept_In_Use(Statement_Preparation_State& state, Prepared_Statement& kept) : State(state), Kept(kept) {
        ++Kept.In_Use;
        ++State.Running;
    }
    ~Kept_In_Use() {
        --Kept.In_Use;
        if (--State.Running == 0 && !State.Retired.empty()) Free_Retired_Statements(State);
    }
    Kept_In_Use(const Kept_In_Use&) = delete;
    Kept_In_Use& operator=(const Kept_In_Use&) = delete;

  private:
    Statement_Preparation_State& State;
    Prepared_Statement& Kept;
};

// Prepared_For_Current (prepared_lookup.h) where its inline common case does
// not apply: the text is copied in if owed, then compared with the kept ones.
Prepared_Statement* Prepared_For_Current_Text(Run_State& run);
// Copies the owed statement text in, if the loop owes it.
void Take_Statement_Text(Run_State& run);
// Sets the entry's runner, if its kind has one, and the parts it reads.
void Choose_Kept_Runner(Prepared_Statement& kept);
// Forgets every kept statement (a new program, CHAIN).
void Clear_Prepared_Statements(Run_State& run);

} // namespace kestrilon
