#include "windows/shell/event_player.h"
#include "core/run/event_queue.h"

#include <cstdio>

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/shell/user_actions.h"
#include "windows/events/event_routines.h"

namespace kestrilon {
namespace {

// How often an idle action, or the end of the script, looks at the program
// again: often enough to be quick, rare enough to cost nothing.
constexpr int Idle_Check_Milliseconds = 5;

} // namespace

bool Program_Settled(const Run_State& run) {
    if (run.Run_Requested || !run.Events.Main_Part_Ended) return false;
    return Program_Idle(run) || (!run.Stop_Flag && !run.Events.Draining_Events && run.Events.Pending_Events.empty());
}

Event_Player::Event_Player(Run_State& run, std::string script_name, std::vector<Script_Action> actions)
    : Run(run), Script_Name(std::move(script_name)), Actions(std::move(actions)) {
    Step_Timer.setSingleShot(true);
    connect(&Step_Timer, &QTimer::timeout, this, &Event_Player::Step);
}

void Event_Player::Start() {
    if (Started) return;
    Started = true;
    Step_Timer.start(0);
}

void Event_Player::Step() {
    // A delivered action may run a handler that lets events through; the
    // step it belongs to goes on once that returns.
    if (Stepping || Run.Host->Ending()) return;
    Stepping = true;
    int delay = -1; // milliseconds to the next step; -1: the script is done
    while (Next < Actions.size() && !Run.Host->Ending()) {
        const Script_Action& action = Actions[Next];
        if (action.Verb == Script_Verb::Wait) {
            ++Next;
            delay = action.Value;
            break;
        }
        if (action.Verb == Script_Verb::Idle) {
            if (!Program_Settled(Run)) {
                delay = Idle_Check_Milliseconds;
                break;
            }
            ++Next;
            continue;
        }
        ++Next;
        const std::string reason = Deliver_User_Action(Run, action, Held_Buttons);
        if (!reason.empty()) {
            Fail(action, reason);
            break;
        }
    }
    Stepping = false;
    if (Run.Host->Ending()) return;
    if (delay < 0) {
        if (Program_Settled(Run)) {
            Run.Host->Request_Terminate(0);
            return;
        }
        delay = Idle_Check_Milliseconds;
    }
    Step_Timer.start(delay);
}

void Event_Player::Fail(const Script_Action& action, const std::string& reason) {
    const std::string line = Script_Message(Script_Name, action.Line, reason) + "\n";
    std::fflush(stdout); // what the program printed comes first
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    Run.Stop_Flag = true;
    Run.Host->Request_Terminate(2);
}

} // namespace kestrilon
