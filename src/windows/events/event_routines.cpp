/*
 * Notes what the user did in the object's record or in the shared event state, then starts the
 * program's handler if the object has a label for that event. Start_Event_Handler chooses by
 * Stop_Flag: while it is clear the handler is entered at once as a GOSUB, and while it is set the
 * handler's line is queued. A queued line is run by a drain that Post_Drain schedules on the event
 * loop. Drain_Posted and Draining_Events keep a second drain from being posted or started
 * meanwhile.
 */
#include "windows/events/event_routines.h"
#include "core/run/event_queue.h"

#include <QTimer>

#include "core/run/errors.h"
#include "core/run/run_program.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/statements/control_flow.h"
#include "windows/events/event_receiver.h"

namespace kestrilon {
namespace {

constexpr int Max_Pending_Events = 999;

// The record of a defined object, or null when the number names none (the
// component was deleted while its event was on its way).
Object_Record* Defined_Record(Run_State& run, int n) {
    // Number 0 is within the range, since FORM0 has a record too. The range is tested first, so
    // the later calls see numbers within it.
    if (n < 0 || n > run.Windows->Objects.Max_Object_Number || Is_Object_Free(run, n)) return nullptr;
    return &Record_Of(run, n);
}

// A negative label means no handler. The last object is written before the start, so that the
// handler can ask which object it runs for, and it stays unchanged when there is no handler. Timer
// and close events pass null, as they keep no last object.
void Start_If_Labelled(Run_State& run, int label, int n, int* last_object) {
    if (label < 0) return;
    if (last_object) *last_object = n;
    Start_Event_Handler(run, label);
}

// The drain runs from the event loop, never inside the component that
// reported the event: a handler may delete that very component.
void Post_Drain(Run_State& run) {
    // Many events may be queued before the loop comes back; one posted drain serves them all.
    if (run.Events.Drain_Posted) return;
    run.Events.Drain_Posted = true;
    // With the receiver as context, Qt drops the call if the receiver is destroyed first.
    QTimer::singleShot(0, &Receiver_Of(run), [&run] {
        // Cleared before the drain starts, so that later events can post a new one.
        run.Events.Drain_Posted = false;
        if (!run.Events.Draining_Events) Drain_Pending_Events(run);
    });
}

} // namespace

void Start_Event_Handler(Run_State& run, int label_index) {
    if (!run.Stop_Flag) {
        // No room for another GOSUB level ends the run; the handler is not entered.
        if (!Push_Gosub(run)) {
            run.Stop_Flag = true;
            return;
        }
        // The depth is read after the push, so it names the level that belongs to this handler.
        run.Events.Entered_Handlers.emplace_back(run.Gosub_Depth, label_index);
        return;
    }
    Event_State& events = run.Events;
    const std::size_t next = static_cast<std::size_t>(label_index) + 1;
    events.Pending_Events.push_back(
        {label_index + 1, next < run.Statement_Lines.size() ? run.Statement_Lines[next] : std::string()});
    events.Pending_Event_Count += 1;
    // Tested after adding: a count of 999 passes, and the event that makes it 1000 raises the
    // error and leaves no drain posted by this call.
    if (events.Pending_Event_Count > Max_Pending_Events) {
        Raise_Structure_Error(run, Structure_Error::Too_Many_Nested_Gosub_Or_Events);
        run.Stop_Flag = true;
        return;
    }
    if (!events.Draining_Events) Post_Drain(run);
}


// The flag is set with or without a handler, so a program can also ask for clicks without
// ON_CLICK.
void Event_Click(Run_State& run, int n) {
    Object_Record* record = Defined_Record(run, n);
    if (!record) return;
    record->Clicked = 1;
    Start_If_Labelled(run, record->Click_Label, n, &run.Events.Last_Click);
}

void Event_Double_Click(Run_State& run, int n) {
    Object_Record* record = Defined_Record(run, n);
    if (!record) return;
    record->Double_Clicked = 1;
    Start_If_Labelled(run, record->Double_Click_Label, n, &run.Events.Last_Double_Click);
}

void Event_Change(Run_State& run, int n) {
    if (Object_Record* record = Defined_Record(run, n))
        Start_If_Labelled(run, record->Change_Label, n, &run.Events.Last_Change);
}

void Event_Timer(Run_State& run, int n) {
    if (Object_Record* record = Defined_Record(run, n)) Start_If_Labelled(run, record->Timer_Label, n, nullptr);
}

// Overwrites the last position and starts no handler, so a stream of moves cannot fill the queue.
void Event_Mouse_Move(Run_State& run, int n, int x, int y) {
    Object_Record* record = Defined_Record(run, n);
    if (!record) return;
    record->Mouse_X = x;
    record->Mouse_Y = y;
}

namespace {

using Record_Field = int Object_Record::*;

// A button event: its flag and where it happened.
void Record_Button(Run_State& run, int n, int x, int y, Record_Field flag, Record_Field at_x, Record_Field at_y) {
    // The member pointers choose the fields, so one body serves both buttons, down and up. Flag
    // and position are written together, and a later press of the same button replaces the earlier
    // position.
    Object_Record* record = Defined_Record(run, n);
    if (!record) return;
    record->*flag = 1;
    record->*at_x = x;
    record->*at_y = y;
}

} // namespace

void Event_Mouse_Down(Run_State& run, int n, bool right, int x, int y) {
    if (right)
        Record_Button(run, n, x, y, &Object_Record::Right_Down, &Object_Record::Right_Down_X, &Object_Record::Right_Down_Y);
    else
        Record_Button(run, n, x, y, &Object_Record::Left_Down, &Object_Record::Left_Down_X, &Object_Record::Left_Down_Y);
}

void Event_Mouse_Up(Run_State& run, int n, bool right, int x, int y) {
    if (right)
        Record_Button(run, n, x, y, &Object_Record::Right_Up, &Object_Record::Right_Up_X, &Object_Record::Right_Up_Y);
    else
        Record_Button(run, n, x, y, &Object_Record::Left_Up, &Object_Record::Left_Up_X, &Object_Record::Left_Up_Y);
}

// Holds one character: a new key replaces one not yet read, and an empty text empties the buffer.
void Event_Key_Press(Run_State& run, const std::string& character) { run.Events.Key_Buffer = character.substr(0, 1); }

void Event_Key_Down(Run_State& run, int n, int code, int special) {
    Object_Record* record = Defined_Record(run, n);
    if (!record) return;
    Event_State& events = run.Events;
    events.Key_Down_Code = code & 0xFFFF;
    events.Key_Down_Special = special;
    // The key sets are indexed by code, so codes outside 0 to 255 are left out of them, though
    // Key_Down_Code still gets their low 16 bits. Key 65 sets bit 65 in both sets; its release
    // clears it in Keys_Down alone, so a short tap still shows in Keys_Pressed_Since_Query.
    if (code >= 0 && code < 256) {
        events.Keys_Down.set(static_cast<std::size_t>(code));
        events.Keys_Pressed_Since_Query.set(static_cast<std::size_t>(code));
    }
    Start_If_Labelled(run, record->Key_Down_Label, n, &events.Last_Key_Down);
}

void Event_Key_Up(Run_State& run, int n, int code, int special) {
    Object_Record* record = Defined_Record(run, n);
    if (!record) return;
    Event_State& events = run.Events;
    events.Key_Up_Code = code & 0xFFFF;
    events.Key_Up_Special = special;
    if (code >= 0 && code < 256) events.Keys_Down.reset(static_cast<std::size_t>(code));
    Start_If_Labelled(run, record->Key_Up_Label, n, &events.Last_Key_Up);
}

void Event_Close(Run_State& run, int n) {
    if (Object_Record* record = Defined_Record(run, n)) Start_If_Labelled(run, record->Close_Label, n, nullptr);
}

// The last activated and last shown objects are kept in Lasting_Events, apart from the last
// objects of the other events.
void Event_Activate(Run_State& run, int n) {
    if (Object_Record* record = Defined_Record(run, n))
        Start_If_Labelled(run, record->Activate_Label, n, &run.Lasting_Events.Last_Activate);
}

void Event_Show(Run_State& run, int n) {
    if (Object_Record* record = Defined_Record(run, n))
        Start_If_Labelled(run, record->Show_Label, n, &run.Lasting_Events.Last_Show);
}

} // namespace kestrilon
