#pragma once
// Plays a script of user actions (--events FILE) while the program runs.
// The event loop drives it: a single-shot timer steps through the script, so
// each action reaches the program wherever it lets events through (PAUSE,
// WAIT, WHILE ..., or idle after END). Actions between two waits go out in
// one step, with no event processing between them. When the script has run
// out and the program is idle, the process ends with status 0; an action
// that cannot be delivered ends it with status 2.
#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

#include "core/start/event_script.h"

namespace kestrilon {

struct Run_State;

class Event_Player : public QObject {
    Q_OBJECT
  public:
    Event_Player(Run_State& run, std::string script_name, std::vector<Script_Action> actions);

    // A run begins: the first actions go out at the next pass of the event
    // loop. The runs that CHAIN starts later go on with the same script.
    void Start();

  private:
    void Step();
    void Fail(const Script_Action& action, const std::string& reason);

    Run_State& Run;
    std::string Script_Name;
    std::vector<Script_Action> Actions;
    std::size_t Next = 0;
    QTimer Step_Timer;
    bool Started = false;
    bool Stepping = false;
    Qt::MouseButtons Held_Buttons;
};

// The program's main part has returned and no handler runs or waits in the
// queue (a program whose statements ran out without END counts too: its
// events start no handler).
bool Program_Settled(const Run_State& run);

} // namespace kestrilon
