#include "core/run/event_pass_pacing.h"

#include <ctime>

namespace kestrilon {

namespace {

constexpr long long Pass_Interval_Milliseconds = 2;

// When the last pass went ahead; far enough back that the first one does.
long long Last_Pass = -Pass_Interval_Milliseconds;
bool Pass_Wanted = false;

} // namespace

long long Coarse_Milliseconds() {
    timespec now{};
#ifdef CLOCK_MONOTONIC_COARSE
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
#else
    clock_gettime(CLOCK_MONOTONIC, &now);
#endif
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool Event_Pass_Due() {
    const long long now = Coarse_Milliseconds();
    if (!Pass_Wanted && now - Last_Pass < Pass_Interval_Milliseconds) return false;
    Pass_Wanted = false;
    Last_Pass = now;
    return true;
}

void Want_Event_Pass_Now() { Pass_Wanted = true; }

} // namespace kestrilon
