/*
 * Polls about once a millisecond, handling window events before each test. A condition already met
 * therefore wins over a request to end, and still lets events through once.
 */
#include "core/services/device_wait.h"

#include <chrono>
#include <thread>

#include "core/run/run_state.h"
#include "core/system/termination_signals.h"

namespace kestrilon {

bool Wait_With_Events(Run_State& run, const std::function<bool()>& done) {
    for (;;) {
        run.Host->Process_Pending_Events();
        if (done()) return true;
        if (run.Host->Ending() || Pending_Termination_Signal() != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace kestrilon
