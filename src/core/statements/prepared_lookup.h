#pragma once
// Finding the kept entry of the statement about to run, at nearly every step
// of the execution loop: its common case is inline.
#include "core/run/assertions.h"
#include "core/run/run_state.h"
#include "core/statements/prepared_statements.h"

namespace kestrilon {

// The kept entry for the current statement text at the current index, or a
// fresh one to fill (Made false); null when keeping is off or the index is
// outside the program. Where the loop owes the text of a line whose own entry
// is made, that entry is taken without copying or comparing texts (the own
// slot only ever holds the index's line, and its Restore writes the text).
inline Prepared_Statement* Prepared_For_Current(Run_State& run) {
    Statement_Preparation_State& state = run.Preparation;
    const auto index = static_cast<std::size_t>(run.Current_Index);
    if (run.Statement_Text_Owed && state.Enabled && !run.Evaluator.Literal_Only && run.Current_Index >= 0 &&
        index < run.Statement_Lines.size() && 2 * index < state.Slots.size() && state.Slots[2 * index].Made) {
        run.Statement_Text_Owed = false;
        state.Current = &state.Slots[2 * index];
        KESTRILON_ASSERT(state.Current->Written == run.Statement_Lines[index],
                         "the own slot of an index holds that index's line");
        return state.Current;
    }
    return Prepared_For_Current_Text(run);
}

} // namespace kestrilon
