#pragma once
// What event routing keeps between events: the queue of handlers that
// arrived while the program was idle, and the values the system variables
// of events read (last objects, key codes, the typed character).
#include <bitset>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace kestrilon {

struct Pending_Event {
    int Statement_Index = 0; // the statement after the handler's label
    std::string Statement;   // its text
};

struct Event_State {
    std::deque<Pending_Event> Pending_Events;
    int Pending_Event_Count = 0;
    bool Draining_Events = false;
    bool Drain_Posted = false; // a drain waits for the event loop to come back
    // Handlers entered while the current statement executes, in order, with
    // the GOSUB depth that holds each one's return: they start once the
    // statement has finished, wherever it was going next.
    std::vector<std::pair<int, int>> Entered_Handlers; // (depth, label index)

    // Object whose handler of that event was last started; -1 after a reset.
    int Last_Click = -1, Last_Double_Click = -1, Last_Change = -1;
    int Last_Key_Up = -1, Last_Key_Down = -1;

    int Key_Up_Code = 0, Key_Up_Special = 0;
    int Key_Down_Code = 0, Key_Down_Special = 0;
    std::string Key_Buffer; // last character typed on FORM0 (INKEY$ empties it)
    // Keyboard state for SCANCODE: keys held now, and keys pressed since the
    // last SCANCODE read (cleared by that read). Indexed by virtual-key code.
    std::bitset<256> Keys_Down;
    std::bitset<256> Keys_Pressed_Since_Query;

    // The main part of the program has returned (END, or its statements ran
    // out): from then on the program is idle between handlers.
    bool Main_Part_Ended = false;
};

// The objects whose activate and show handlers were last started: kept
// for the life of the process, through every run reset.
struct Lasting_Event_State {
    int Last_Activate = 0, Last_Show = 0;
};

} // namespace kestrilon
