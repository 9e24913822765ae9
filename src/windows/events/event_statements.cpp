// ON_ and OFF_ statements that give an object's event a handler label or
// take it away, TRIGGER_CLICK, and the timer statements.
#include <QTimer>

#include "core/run/errors.h"
#include "core/program/label_table.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "core/values/text_basics.h"
#include "windows/events/event_receiver.h"
#include "windows/events/event_routines.h"
#include "windows/objects/object_checks.h"
#include "windows/objects/timer_control.h"

namespace kestrilon {
namespace {

using namespace Kind;

// Written as the kinds that are refused; a kind added later accepts clicks unless it is listed
// here.
constexpr Kind_Set Click_Kinds =
    Kind_Set{Main_Menu, Sound, Movie, Track_Bar, Open_Dialog, Save_Dialog, Scroll_Bar, Progress_Bar, Dlist}
        .Complement();
constexpr Kind_Set Double_Click_Kinds{Scene3D, Edit,    Memo, Combo, Alpha,     Form, List,
                                      Picture, Option,  Spin, Grid,  Container, Panel};
constexpr Kind_Set Change_Kinds{Edit, Memo, Combo, Track_Bar, Scroll_Bar, Spin};
// Taking a change handler away is accepted for containers too, although giving them one is not.
constexpr Kind_Set Off_Change_Kinds = Change_Kinds | Kind_Set{Container};
constexpr Kind_Set Key_Kinds{Button, Edit, Memo, Combo, Form, List, Check, Option, Spin, Grid, Scene2D};
constexpr Kind_Set Form_Kinds{Form};
constexpr Kind_Set Timer_Kinds{Timer};

// One row describes a whole ON_ or OFF_ statement, so that Statement_On_Off can serve them all.
// Field points to the label in the object's record that the statement writes.
struct Event_Statement {
    int Code;
    Kind_Set Kinds;       // accepted for n != 0; others raise 50
    bool Form0_Accepted;  // n = 0 (FORM0)
    int Object_Record::*Field;
    bool Sets_Label;      // ON_ (label in Argument_2) or OFF_
    unsigned Connects;    // event connected by the ON_ statement, or 0
};

// ON_ and OFF_ rows of an event share the field but not always the kinds: OFF_DOUBLE_CLICK takes
// the wider Click_Kinds, and OFF_CHANGE also takes FORM0. A zero in the last column means that the
// statement changes the label and nothing else.
constexpr Event_Statement Event_Statements[] = {
    {Code::ON_CLICK, Click_Kinds, true, &Object_Record::Click_Label, true, 0},
    {Code::OFF_CLICK, Click_Kinds, true, &Object_Record::Click_Label, false, 0},
    {Code::ON_DOUBLE_CLICK, Double_Click_Kinds, true, &Object_Record::Double_Click_Label, true, 0},
    {Code::OFF_DOUBLE_CLICK, Click_Kinds, true, &Object_Record::Double_Click_Label, false, 0},
    {Code::ON_CHANGE, Change_Kinds, false, &Object_Record::Change_Label, true, Event_Bit::Change},
    {Code::OFF_CHANGE, Off_Change_Kinds, true, &Object_Record::Change_Label, false, 0},
    {Code::ON_KEY_DOWN, Key_Kinds, true, &Object_Record::Key_Down_Label, true, Event_Bit::Key_Down},
    {Code::OFF_KEY_DOWN, Key_Kinds, true, &Object_Record::Key_Down_Label, false, 0},
    {Code::ON_KEY_UP, Key_Kinds, true, &Object_Record::Key_Up_Label, true, Event_Bit::Key_Up},
    {Code::OFF_KEY_UP, Key_Kinds, true, &Object_Record::Key_Up_Label, false, 0},
    {Code::ON_ACTIVATE, Form_Kinds, true, &Object_Record::Activate_Label, true, 0},
    {Code::OFF_ACTIVATE, Form_Kinds, true, &Object_Record::Activate_Label, false, 0},
    {Code::ON_SHOW, Form_Kinds, true, &Object_Record::Show_Label, true, 0},
    {Code::OFF_SHOW, Form_Kinds, true, &Object_Record::Show_Label, false, 0},
    {Code::ON_CLOSE, Form_Kinds, true, &Object_Record::Close_Label, true, 0},
    {Code::OFF_CLOSE, Form_Kinds, true, &Object_Record::Close_Label, false, 0},
    {Code::ON_TIMER, Timer_Kinds, false, &Object_Record::Timer_Label, true, 0},
};

// The codes bound to Statement_On_Off in Bindings have a row each. A code bound there without one
// would act as the first row, ON_CLICK, so both tables must be extended together.
const Event_Statement& Statement_Row(int code) {
    for (const Event_Statement& row : Event_Statements)
        if (row.Code == code) return row;
    return Event_Statements[0];
}

// Step 5: the kind test; FORM0 by the statement's own rule.
bool Kind_Accepted(Run_State& run, int n, Kind_Set kinds, bool form0_accepted) {
    // FORM0 is decided by the flag alone; its kind is not looked up.
    if (n == 0 ? form0_accepted : kinds.Has(Kind_Of(run, n))) return true;
    Raise_Error(run, Error::Command_Not_For_Object_Kind);
    return false;
}

// The statement index of the label's line. A label on the program's last
// line has no statement to run after it and is refused like an unknown one.
bool Handler_Label(Run_State& run, std::string_view text, int& index) {
    const std::string name = Trim(Upper_Case(text));
    // Is_Label must run first, since it sets the index that the second test reads. In a program of
    // 10 lines the highest index accepted is 8: a label at index 9 has nothing after it.
    if (!Is_Label(run, name, index) || index + 1 >= static_cast<int>(run.Statement_Lines.size())) {
        Raise_Error(run, Error::Not_A_Legal_Label);
        return false;
    }
    return true;
}

// The order of the tests decides which error the program sees: the form of the object number, then
// the label, then whether the object exists, then its kind. The record is written after all have
// passed, so a refused statement leaves the old handler in place.
void Statement_On_Off(Run_State& run) {
    const Event_Statement& row = Statement_Row(run.Statement_Code);
    double value = 0;
    if (!Object_Number_Value(run, run.Argument_1, value)) return;
    // An OFF_ statement keeps this -1 and stores it, which the event routines read as no handler.
    int label = -1;
    if (row.Sets_Label && !Handler_Label(run, run.Argument_2, label)) return;
    int n = 0;
    if (!Defined_Object_Number(run, value, n)) return;
    if (!Kind_Accepted(run, n, row.Kinds, row.Form0_Accepted)) return;
    Record_Of(run, n).*row.Field = label;
    // FORM0 has no component to connect; the receiver uses a fixed set of event bits for it.
    if (row.Connects == 0 || n == 0) return;
    Object_Component* component = Component_Of(run, n);
    if (!component) return;
    // A change comes as a signal and needs a real connection. Key events pass through the filter,
    // which reads the bits at each event, so setting the bit is enough. OFF_ statements leave both
    // in place and silence the event through the label.
    if (row.Connects == Event_Bit::Change)
        Receiver_Of(run).Connect_Change(*component);
    else
        component->Events |= row.Connects;
}

// The number in n may be used only when the result is true. The kind is tested second because it
// needs an existing object.
bool Checked_Object(Run_State& run, Kind_Set kinds, bool form0_accepted, int& n) {
    return Defined_Object_Argument(run, run.Argument_1, n) && Kind_Accepted(run, n, kinds, form0_accepted);
}

void Statement_Trigger_Click(Run_State& run) {
    int n = 0;
    if (!Checked_Object(run, Click_Kinds, true, n)) return;
    // Without a click label the statement is an error, not a click without effect.
    if (Record_Of(run, n).Click_Label == -1) {
        Raise_Error(run, Error::No_Active_On_Click);
        return;
    }
    // Goes the way of a user's click, so Clicked and Last_Click are set as well. Other kinds that
    // pass the test above but are not in Click_Connected do nothing here and raise no error.
    if (n == 0 || Kinds::Click_Connected.Has(Kind_Of(run, n))) Event_Click(run, n);
}

// FORM0 is refused like an object of another kind. A timer without a component is passed over
// silently.
void Statement_Timer_On(Run_State& run) {
    int n = 0;
    if (Checked_Object(run, Timer_Kinds, false, n))
        if (Object_Component* timer = Component_Of(run, n)) Set_Timer_Enabled(*timer, true);
}

void Statement_Timer_Off(Run_State& run) {
    int n = 0;
    if (Checked_Object(run, Timer_Kinds, false, n))
        if (Object_Component* timer = Component_Of(run, n)) Set_Timer_Enabled(*timer, false);
}

// The interval is checked between reading the object number and looking the object up. An interval
// of 0 for an object that does not exist therefore reports the interval, not the object.
void Statement_Timer_Interval(Run_State& run) {
    double value = 0;
    if (!Object_Number_Value(run, run.Argument_1, value)) return;
    double milliseconds = 0;
    if (!Numeric_Value(run, run.Argument_2, milliseconds)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return;
    }
    // Written as a negation so that a value that is not a number is refused too: every comparison
    // with it is false.
    if (!(milliseconds > 0)) {
        Raise_Error(run, Error::Zero_Or_Negative_Value);
        return;
    }
    const int interval = Real_To_Integer(milliseconds);
    int n = 0;
    if (!Defined_Object_Number(run, value, n) || !Kind_Accepted(run, n, Timer_Kinds, false)) return;
    if (Object_Component* timer = Component_Of(run, n)) Set_Timer_Interval(*timer, interval);
}

// Starts at 1 because 0 is FORM0. Freed numbers can lie below the maximum, so they are skipped
// before the kind is asked. With no timer defined it does nothing and raises no error.
void Statement_Timer_Off_All(Run_State& run) {
    for (int n = 1; n <= run.Windows->Objects.Max_Object_Number; ++n)
        if (!Is_Object_Free(run, n) && Kind_Of(run, n) == Timer)
            if (Object_Component* timer = Component_Of(run, n)) Set_Timer_Enabled(*timer, false);
}

// The ON_ and OFF_ codes share one function, which finds its row through run.Statement_Code.
constexpr Handler_Binding Bindings[] = {
    {Code::ON_CLICK, Statement_On_Off},
    {Code::OFF_CLICK, Statement_On_Off},
    {Code::ON_DOUBLE_CLICK, Statement_On_Off},
    {Code::OFF_DOUBLE_CLICK, Statement_On_Off},
    {Code::ON_CHANGE, Statement_On_Off},
    {Code::OFF_CHANGE, Statement_On_Off},
    {Code::ON_KEY_DOWN, Statement_On_Off},
    {Code::OFF_KEY_DOWN, Statement_On_Off},
    {Code::ON_KEY_UP, Statement_On_Off},
    {Code::OFF_KEY_UP, Statement_On_Off},
    {Code::ON_ACTIVATE, Statement_On_Off},
    {Code::OFF_ACTIVATE, Statement_On_Off},
    {Code::ON_SHOW, Statement_On_Off},
    {Code::OFF_SHOW, Statement_On_Off},
    {Code::ON_CLOSE, Statement_On_Off},
    {Code::OFF_CLOSE, Statement_On_Off},
    {Code::ON_TIMER, Statement_On_Off},
    {Code::TRIGGER_CLICK, Statement_Trigger_Click},
    {Code::TIMER_ON, Statement_Timer_On},
    {Code::TIMER_OFF, Statement_Timer_Off},
    {Code::TIMER_INTERVAL, Statement_Timer_Interval},
    {Code::TIMER_OFF_ALL, Statement_Timer_Off_All},
};

} // namespace

// The span views a constant array that lasts as long as the program, so the caller may keep it.
std::span<const Handler_Binding> Event_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
