/*
 * Copies the run's variable generation and current SUB into a context that Holds can compare
 * later.
 */
#include "core/values/lookup_context.h"

#include "core/run/run_state.h"

namespace kestrilon {

Lookup_Context Lookup_Context::Of(const Run_State& run) {
    return Lookup_Context{run.Variables.Generation, run.Inside_Sub,
                          run.Inside_Sub ? run.Current_Sub_Name : std::string()};
}

} // namespace kestrilon
