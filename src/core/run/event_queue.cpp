// The queue of event handlers: handlers entered while a statement runs,
// and those queued while the program is idle, drained one after the other.
#include <utility>

#include "core/run/run_program.h"
#include "core/run/run_state.h"
#include "core/statements/control_flow.h"
#include "core/run/event_queue.h"
#include "core/run/event_state.h"

namespace kestrilon {

// An event still waiting in the queue makes this false, even when no handler is running.
bool Program_Idle(const Run_State& run) {
    return run.Events.Main_Part_Ended && run.Stop_Flag && !run.Events.Draining_Events &&
           run.Events.Pending_Events.empty();
}

void Enter_Event_Handlers(Run_State& run) {
    int resume = run.Current_Index;
    // If the statement was going to 40 and the entries are (1, 100) and (2, 200), slot 1 gets 40,
    // slot 2 gets 100 and the run continues at 200. The handler entered last therefore runs first.
    for (const auto& [depth, label] : run.Events.Entered_Handlers) {
        if (depth >= 0 && static_cast<std::size_t>(depth) < run.Gosub_Stack.size())
            run.Gosub_Stack[static_cast<std::size_t>(depth)] = resume;
        resume = label;
    }
    run.Events.Entered_Handlers.clear();
    run.Current_Index = resume;
}

void Drain_Pending_Events(Run_State& run) {
    Event_State& events = run.Events;
    if (events.Pending_Events.empty()) {
        events.Draining_Events = false;
        run.In_Event = false;
        run.Stop_Flag = true;
        events.Pending_Event_Count = 0;
        return;
    }
    // A call made from inside a running handler leaves the waiting events to the outer loop, which
    // tests the queue again after each handler.
    if (events.Draining_Events) return;
    while (!events.Pending_Events.empty()) {
        events.Draining_Events = true;
        run.In_Event = true;
        run.Stop_Flag = false;
        // The event is moved out before pop_front destroys the element it came from.
        Pending_Event event = std::move(events.Pending_Events.front());
        events.Pending_Events.pop_front();
        run.Current_Index = event.Statement_Index;
        run.Current_Statement = std::move(event.Statement);
        // The text was just taken from the event, so none is owed from the program's lines.
        run.Statement_Text_Owed = false;
        events.Pending_Event_Count -= 1;
        Execution_Loop(run);
        if (run.Host->Ending()) {
            // An uncaught error or TERMINATE ended the program: nothing more runs.
            events.Pending_Events.clear();
            events.Pending_Event_Count = 0;
            break;
        }
    }
    // Setting Stop_Flag again and clearing Draining_Events lets Program_Idle hold once more after
    // the last handler.
    events.Draining_Events = false;
    run.In_Event = false;
    run.Stop_Flag = true;
}

} // namespace kestrilon
