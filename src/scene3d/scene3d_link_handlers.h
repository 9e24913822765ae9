#pragma once
// The handlers of the statements that link 3D objects to each other. They
// are bound in their own list, beside the other 3D statements.
#include <span>

#include "statements/statement_handlers.h"

namespace kestrilon {

struct Run_State;

// Chains: a child moves, turns and scales with its father.
void Statement_3D_Chain(Run_State& run);
void Statement_3D_Chain_Break(Run_State& run);

} // namespace kestrilon
