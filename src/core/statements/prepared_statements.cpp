/*
 * Finds or prepares the kept entry for the statement text at the current index, and discards the
 * whole table when it is cleared. A lookup first brings in any text the loop owes, then compares
 * it with the two slots of the index, and resets a slot when neither matches. Tables cleared while
 * runners are under way are set aside and freed later, so references to their entries hold until
 * then.
 */
#include "core/statements/prepared_statements.h"

#include "core/run/assertions.h"
#include "core/run/run_state.h"

namespace kestrilon {

// The debt is settled even when the index is outside the program; Current_Statement then keeps the
// text it had.
void Take_Statement_Text(Run_State& run) {
    if (!run.Statement_Text_Owed) return;
    run.Statement_Text_Owed = false;
    if (run.Current_Index >= 0 && static_cast<std::size_t>(run.Current_Index) < run.Statement_Lines.size())
        run.Current_Statement = run.Statement_Lines[static_cast<std::size_t>(run.Current_Index)];
}

Prepared_Statement* Prepared_For_Current_Text(Run_State& run) {
    Statement_Preparation_State& state = run.Preparation;
    state.Current = nullptr;
    if (!state.Enabled || run.Evaluator.Literal_Only || run.Current_Index < 0 ||
        static_cast<std::size_t>(run.Current_Index) >= run.Statement_Lines.size()) {
        // The text is still needed without a kept entry, because recognition reads
        // Current_Statement.
        Take_Statement_Text(run);
        return nullptr;
    }
    // Index 3, for example, owns slots 6 and 7.
    const std::size_t first = 2 * static_cast<std::size_t>(run.Current_Index);
    if (state.Slots.size() < 2 * run.Statement_Lines.size()) state.Slots.resize(2 * run.Statement_Lines.size());
    Prepared_Statement& own = state.Slots[first];
    Prepared_Statement& other = state.Slots[first + 1];
    Take_Statement_Text(run);
    const std::string& text = run.Current_Statement;
    // The own slot only ever holds the index's line: the inline lookup takes
    // it without comparing texts.
    KESTRILON_ASSERT(!own.Made ||
                         own.Written == run.Statement_Lines[static_cast<std::size_t>(run.Current_Index)],
                     "the own slot of an index holds that index's line");
    Prepared_Statement* chosen = nullptr;
    if (own.Made && own.Written == text) chosen = &own;
    else if (other.Made && other.Written == text) chosen = &other;
    else {
        // The index's own line goes in the first slot, any other text (a THEN
        // part) in the second, replacing what was there unless it is running.
        chosen = text == run.Statement_Lines[static_cast<std::size_t>(run.Current_Index)] ? &own : &other;
        // Null makes the caller recognise and run the statement without keeping it, which leaves
        // the running entry intact.
        if (chosen->In_Use > 0) return nullptr;
        *chosen = Prepared_Statement();
    }
    state.Current = chosen;
    return chosen;
}

void Free_Retired_Statements(Statement_Preparation_State& state) {
    KESTRILON_ASSERT(state.Running == 0,
                     "retired statements are freed only once no runner holds their entries");
    state.Retired.clear();
}

void Clear_Prepared_Statements(Run_State& run) {
    Statement_Preparation_State& state = run.Preparation;
    // Moving the vector hands over its buffer without moving the entries, so the references held
    // by runners remain valid.
    if (state.Running > 0) state.Retired.push_back(std::move(state.Slots));
    state.Slots = std::vector<Prepared_Statement>();
    // Current pointed into the table just given up and must not outlive it.
    state.Current = nullptr;
}

} // namespace kestrilon
