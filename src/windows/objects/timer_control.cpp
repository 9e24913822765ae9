/*
 * Keeps a Qt timer in step with the stored enabled flag and interval: both setters store their
 * value first, then one helper starts or stops the timer.
 */
#include "windows/objects/timer_control.h"

#include <QTimer>

#include "windows/objects/object_component.h"

namespace kestrilon {
namespace {

void Apply(Object_Component& timer) {
    if (!timer.Timer) return;
    if (timer.Timer_Enabled && timer.Timer_Interval > 0)
        timer.Timer->start(timer.Timer_Interval); // restarts the count, as a new interval does
    else
        timer.Timer->stop();
}

} // namespace

void Set_Timer_Enabled(Object_Component& timer, bool enabled) {
    // Enabling a timer that is already ticking returns here, so its running count is not
    // restarted.
    if (timer.Timer_Enabled == enabled && (!enabled || (timer.Timer && timer.Timer->isActive()))) return;
    timer.Timer_Enabled = enabled;
    Apply(timer);
}

void Set_Timer_Interval(Object_Component& timer, int milliseconds) {
    timer.Timer_Interval = milliseconds;
    Apply(timer);
}

} // namespace kestrilon
