/*
 * Takes a snapshot of what a name lookup depends on, and later compares it with the run.
 */
#include "values/lookup_context.h"

#include "host/run_state.h"

namespace kestrilon {

Lookup_Context Lookup_Context::Of(const Run_State& run) {
    return Lookup_Context{run.Variables.Generation, run.Inside_Sub,
                          run.Inside_Sub ? run.Current_Sub_Name : std::string()};
}

bool Lookup_Context::Holds(const Run_State& run) const {
    // Outside a SUB its name does not count.
    return Generation == run.Variables.Generation && Inside_Sub == run.Inside_Sub &&
           (!run.Inside_Sub || Sub_Name == run.Current_Sub_Name);
}

} // namespace kestrilon
