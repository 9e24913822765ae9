#include "host/run_state.h"

namespace kestrilon {

Run_State::~Run_State() {
    if (Trace_File) std::fclose(Trace_File);
}

} // namespace kestrilon
