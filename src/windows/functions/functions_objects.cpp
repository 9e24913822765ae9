/*
 * Answers what a program asks about its user-interface objects: their state, place and size,
 * clicks, mouse data and table entries. Most functions give Object_Value a set of kinds and a
 * reader; it runs the object check, calls the reader and stores the value. Readers draw on the
 * live control, its component, or the Object_Record that the event routines fill in. The queries
 * on the object table skip the object check and never fail. Reading changes nothing, except that
 * the click flags are cleared by being read.
 */
#include "windows/functions/functions_objects.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTimer>

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/values/function_rules_messages.h"
#include "windows/functions/object_function_check.h"

namespace kestrilon {
namespace {

using namespace Kind;

// The kinds each function serves; the others fail the object check.
constexpr Kind_Set Enabled_Kinds =
    Served(Kind_Set{Main_Menu, Sound, Open_Dialog, Save_Dialog, Dlist}.Complement());
// A timer can be enabled but not seen, so it is refused here while Enabled_Kinds accepts it.
constexpr Kind_Set Visible_Kinds =
    Served(Kind_Set{Main_Menu, Sound, Open_Dialog, Save_Dialog, Dlist, Timer}.Complement());
// Sub_Menu drops out as well: a menu entry can be shown or hidden, but its place and size cannot
// be asked for.
constexpr Kind_Set Placed_Kinds =
    Served(Kind_Set{Main_Menu, Sub_Menu, Sound, Open_Dialog, Save_Dialog, Dlist, Timer}.Complement());
constexpr Kind_Set Checked_Kinds = Served({Check, Option});
// With Complement the braces name the kinds refused, without it the kinds accepted; a kind added
// to the wrong sort of list gets the opposite effect.
constexpr Kind_Set Click_Kinds = Served(
    Kind_Set{Main_Menu, Sound, Movie, Track_Bar, Open_Dialog, Save_Dialog, Scroll_Bar, Progress_Bar, Dlist}
        .Complement());
constexpr Kind_Set Double_Click_Kinds =
    Served({Scene3D, Edit, Memo, Combo, Alpha, Form, List, Picture, Option, Spin, Grid, Container, Panel});
// The same kinds as Placed_Kinds plus Timer: these functions read only the record and need no
// control with a place.
constexpr Kind_Set Mouse_Kinds =
    Served(Kind_Set{Main_Menu, Sub_Menu, Sound, Open_Dialog, Save_Dialog, Dlist}.Complement());
constexpr Kind_Set Caret_Kinds = Served({Edit});
constexpr Kind_Set Position_Kinds = Served({Track_Bar, Scroll_Bar, Progress_Bar, Spin});
// Alpha and Picture have no handle here, though HANDLE_CANVAS does serve them.
constexpr Kind_Set Handle_Kinds = Served(Kind_Set{Alpha, Picture, Dlist}.Complement());

// Runs the object check, then read gives the value; an object whose
// component has nothing to read (no control behind it) fails as a kind
// the function does not serve.
template <class Read>
bool Object_Value(Run_State& run, const Function_Value* a, Kind_Set served, Function_Result& result,
                  Read read) {
    Served_Object object;
    if (!Check_Object(run, a[0].Integer, served, object, result)) return false;
    // The reader fills a local value, so that result.Number is touched only when the reading
    // succeeds.
    long double value = 0;
    if (!read(object, value)) {
        result.Failure = &Object_Kind_Message;
        return false;
    }
    result.Number = value;
    return true;
}

// The object's own enabled setting, whatever its holder's: a timer runs,
// a menu entry or a control takes the user's input.
bool Read_Enabled(const Served_Object& object, bool& enabled) {
    if (object.Kind == Image) {
        enabled = true; // a bitmap is never disabled
        return true;
    }
    // The setting kept in the component is what counts, not whether the QTimer happens to be
    // running at this moment.
    if (object.Component && object.Component->Timer) {
        enabled = object.Component->Timer_Enabled;
        return true;
    }
    if (object.Component && object.Component->Action) {
        enabled = object.Component->Action->isEnabled();
        return true;
    }
    if (!object.Widget) return false;
    // isEnabled() would also be false for a control whose holder is disabled. Qt sets
    // WA_ForceDisabled only on a widget that was itself disabled, so a button left enabled in a
    // disabled container still reads as enabled.
    enabled = !object.Widget->testAttribute(Qt::WA_ForceDisabled);
    return true;
}

// The object's own visible setting: a control inside a hidden window is
// still shown in it.
bool Read_Visible(const Served_Object& object, bool& visible) {
    if (object.Kind == Image) {
        visible = false; // a bitmap is never on screen
        return true;
    }
    if (object.Component && object.Component->Action) {
        visible = object.Component->Action->isVisible();
        return true;
    }
    if (!object.Widget) return false;
    // isVisible() would need every holder up to the window to be shown as well; isHidden() speaks
    // of the widget alone, so a button on a hidden form still reads as visible.
    visible = !object.Widget->isHidden();
    return true;
}

// Place and size; a window's place is that of its frame. A bitmap sits at
// (0, 0) with the size of its picture.
enum class Measure { Left, Top, Width, Height };

// With the measure as a template parameter, each instance has the very signature Object_Value
// expects of a reader and can be passed without a lambda around it.
template <Measure Which>
bool Read_Geometry(const Served_Object& object, long double& value) {
    // A control's position is relative to its parent. For a window, pos() is the corner of the
    // frame while size() leaves the frame out, so left plus width does not give the frame's right
    // edge.
    QRect place;
    if (object.Kind == Image && object.Component)
        place = QRect(QPoint(0, 0), object.Component->Bitmap.size());
    else if (object.Widget)
        place = QRect(object.Widget->pos(), object.Widget->size());
    else
        return false;
    switch (Which) {
    case Measure::Left: value = place.x(); break;
    case Measure::Top: value = place.y(); break;
    case Measure::Width: value = place.width(); break;
    case Measure::Height: value = place.height(); break;
    }
    return true;
}

// A flag or position of the object's record, as the event routines left it.
template <int Object_Record::*Field>
bool Record_Field(Run_State& run, const Function_Value* a, Function_Result& result) {
    // The field is fixed at compile time, so the lambda captures nothing. The record is followed
    // without a test: an object that passed the check must have one.
    return Object_Value(run, a, Mouse_Kinds, result, [](const Served_Object& object, long double& value) {
        value = object.Record->*Field;
        return true;
    });
}

// CLICKED and DOUBLE_CLICKED: the flag, which the reading clears.
template <int Object_Record::*Flag>
bool Take_Flag(Run_State& run, const Function_Value* a, Kind_Set served, Function_Result& result) {
    return Object_Value(run, a, served, result, [](const Served_Object& object, long double& value) {
        // The value is copied before the flag is cleared; the other way round would give 0 at each
        // call. With the flag at 1, the first call gives 1 and the next gives 0 until an event
        // sets it again. A call that fails the object check leaves the flag alone.
        value = object.Record->*Flag;
        object.Record->*Flag = 0;
        return true;
    });
}

// OBJECT_EXISTS and the OBJECT_ fields: never fail; -1 for a number that
// names no object.
template <int Object_Record::*Field>
bool Table_Field(Run_State& run, const Function_Value* a, Function_Result& result) {
    const std::int32_t n = a[0].Integer;
    // The range tests guard Is_Object_Free, and defined in turn guards Record_Of. With a maximum
    // of 100, the numbers -1 and 101 give -1, and so does an unused 7.
    const bool defined = n >= 0 && n <= run.Windows->Objects.Max_Object_Number && !Is_Object_Free(run, n);
    result.Number = defined ? Record_Of(run, n).*Field : -1;
    return true;
}

} // namespace

bool Function_Active(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Enabled_Kinds, result, [](const Served_Object& object, long double& value) {
        bool enabled = false;
        if (!Read_Enabled(object, enabled)) return false;
        value = enabled ? 1 : 0;
        return true;
    });
}

bool Function_Inactive(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Enabled_Kinds, result, [](const Served_Object& object, long double& value) {
        bool enabled = false;
        if (!Read_Enabled(object, enabled)) return false;
        // The opposite of Function_Active for the same reading. An object that cannot be read
        // fails in both, so it counts as neither active nor inactive.
        value = enabled ? 0 : 1;
        return true;
    });
}

bool Function_Show(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Visible_Kinds, result, [](const Served_Object& object, long double& value) {
        bool visible = false;
        if (!Read_Visible(object, visible)) return false;
        value = visible ? 1 : 0;
        return true;
    });
}

bool Function_Hide(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Visible_Kinds, result, [](const Served_Object& object, long double& value) {
        bool visible = false;
        if (!Read_Visible(object, visible)) return false;
        // A bitmap always gives 1 here, since Read_Visible reports it as not visible.
        value = visible ? 0 : 1;
        return true;
    });
}

bool Function_Left_Of_Object(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Placed_Kinds, result, Read_Geometry<Measure::Left>);
}
bool Function_Top(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Placed_Kinds, result, Read_Geometry<Measure::Top>);
}
bool Function_Width(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Placed_Kinds, result, Read_Geometry<Measure::Width>);
}
bool Function_Height(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Placed_Kinds, result, Read_Geometry<Measure::Height>);
}

bool Function_Checked(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Checked_Kinds, result, [](const Served_Object& object, long double& value) {
        // Check boxes and option buttons share this Qt base class, so one cast serves both kinds;
        // it is null both for a missing widget and for one of another class.
        auto* box = qobject_cast<QAbstractButton*>(object.Widget);
        if (!box) return false;
        value = box->isChecked() ? 1 : 0;
        return true;
    });
}

bool Function_Clicked(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Take_Flag<&Object_Record::Clicked>(run, a, Click_Kinds, result);
}
bool Function_Double_Clicked(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Take_Flag<&Object_Record::Double_Clicked>(run, a, Double_Click_Kinds, result);
}

bool Function_Caret_Position(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Caret_Kinds, result, [](const Served_Object& object, long double& value) {
        auto* edit = qobject_cast<QLineEdit*>(object.Widget);
        if (!edit) return false;
        // The caret is counted from 0, as the number of characters before it: in a text of five
        // letters it runs from 0 at the start to 5 at the end.
        value = edit->cursorPosition();
        return true;
    });
}

// A bar's position, or a spin box's value.
bool Function_Position(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Position_Kinds, result, [](const Served_Object& object, long double& value) {
        // QAbstractSlider is the base of Qt's sliders and scroll bars, so this branch serves both;
        // QProgressBar is not derived from it and needs its own. A progress bar that was reset or
        // never given a value reads one below its minimum, for instance -1 with a range from 0 to
        // 100.
        if (auto* slider = qobject_cast<QAbstractSlider*>(object.Widget))
            value = slider->value();
        else if (auto* bar = qobject_cast<QProgressBar*>(object.Widget))
            value = bar->value();
        else if (auto* spin = qobject_cast<QSpinBox*>(object.Widget))
            value = spin->value();
        else
            return false;
        return true;
    });
}

// The opaque number of the object's component (the one OBJECT_INTERNAL
// gives): this platform's windows have no handle a program could use.
bool Function_Handle(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Value(run, a, Handle_Kinds, result, [](const Served_Object& object, long double& value) {
        // Object 0 has a fixed handle and is known by its number, so it is answered before the
        // component is looked at.
        if (object.Number == 0)
            value = Form0_Handle;
        else if (object.Component)
            value = object.Component->Handle;
        else
            return false;
        return true;
    });
}

bool Function_Object_Exists(Run_State& run, const Function_Value* a, Function_Result& result) {
    const std::int32_t n = a[0].Integer;
    // A number that names no object gives 0 here, where the OBJECT_ functions below give -1.
    result.Number = n >= 0 && n <= run.Windows->Objects.Max_Object_Number && !Is_Object_Free(run, n) ? 1 : 0;
    return true;
}
bool Function_Object_Type(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Table_Field<&Object_Record::Kind>(run, a, result);
}
bool Function_Object_Parent(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Table_Field<&Object_Record::Parent>(run, a, result);
}
bool Function_Object_Internal(Run_State& run, const Function_Value* a, Function_Result& result) {
    // No kind is refused on this path, so it also answers for an Alpha or a Picture, which
    // Function_Handle turns away.
    return Table_Field<&Object_Record::Component>(run, a, result);
}

// Unlike Function_Clicked, the mouse functions leave the record as it was, so the same value can
// be read again and again until an event changes it.
bool Function_Mouse_Left_Down(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Left_Down>(run, a, result);
}
bool Function_Mouse_Left_Up(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Left_Up>(run, a, result);
}
bool Function_Mouse_Right_Down(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Right_Down>(run, a, result);
}
bool Function_Mouse_Right_Up(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Right_Up>(run, a, result);
}
bool Function_Mouse_X_Position(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Mouse_X>(run, a, result);
}
bool Function_Mouse_Y_Position(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Mouse_Y>(run, a, result);
}
// The place of each button event has fields of its own, apart from Mouse_X and Mouse_Y, so it can
// still be read after the mouse has moved on. A drag recorded with 40 at the press and 65 at the
// release is 25 pixels wide.
bool Function_Mouse_X_Left_Down(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Left_Down_X>(run, a, result);
}
bool Function_Mouse_X_Left_Up(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Left_Up_X>(run, a, result);
}
bool Function_Mouse_X_Right_Down(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Right_Down_X>(run, a, result);
}
bool Function_Mouse_X_Right_Up(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Right_Up_X>(run, a, result);
}
// X and Y come from separate calls, so if an event changes the record between the two, the pair
// mixes an old coordinate with a new one.
bool Function_Mouse_Y_Left_Down(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Left_Down_Y>(run, a, result);
}
bool Function_Mouse_Y_Left_Up(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Left_Up_Y>(run, a, result);
}
bool Function_Mouse_Y_Right_Down(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Right_Down_Y>(run, a, result);
}
bool Function_Mouse_Y_Right_Up(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Record_Field<&Object_Record::Right_Up_Y>(run, a, result);
}

} // namespace kestrilon
