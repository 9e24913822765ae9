// The statements that create objects, delete them, move them into another
// holder (PARENT) and choose the four targets.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "windows/shell/form_window.h"
#include "windows/objects/object_checks.h"
#include "windows/objects/object_statements.h"
#include "windows/objects/object_widgets.h"

namespace kestrilon {

// Every test that can raise an error comes before the live count changes and the component is
// made, so a refused creation leaves no half-made object. On failure created keeps the value the
// caller gave it.
bool Create_Object(Run_State& run, int kind, int& created) {
    double value = 0;
    if (!Numeric_Value(run, run.Argument_1, value)) {
        Raise_Error(run, Error::Not_Correct_Object_Number_Expression);
        return false;
    }
    const int n = Real_To_Integer(value);
    // Here the range is tested after rounding, unlike in Object_Number_Value: 9999.3 becomes 9999
    // and is accepted, while 0.3 becomes 0, the number of FORM0, and is refused.
    if (n < 1 || n > Highest_Object_Number) {
        Raise_Error(run, Error::Object_Number_Out_Of_Range);
        return false;
    }
    // Both tables are indexed by n further down, so they must reach n first. They stay grown even
    // when the number turns out to be taken.
    Grow_Kind_Table(run, kind, n);
    Grow_Object_Table(run, n);
    if (!Is_Object_Free(run, n)) {
        Raise_Error(run, Error::Object_Already_Defined);
        return false;
    }
    Object_State& objects = run.Windows->Objects;
    objects.Kind_Tables[static_cast<std::size_t>(kind)].Live_Count += 1;
    std::unique_ptr<Object_Component> component = Create_Component(run, kind, n);
    // The kind table keeps a plain pointer and the object table owns the component. The pointer
    // and the handle are both read before the move below, which empties the local variable.
    objects.Kind_Tables[static_cast<std::size_t>(kind)].Components[static_cast<std::size_t>(n)] = component.get();
    Object_Record& record = Record_Of(run, n);
    // A string list, a timer and a bitmap belong to no window.
    record.Parent = (kind == Kind::Dlist || kind == Kind::Timer || kind == Kind::Image) ? -1 : objects.Target_Command;
    record.Component = component->Handle;
    objects.Components[static_cast<std::size_t>(n)] = std::move(component);
    Register_Object(run, n, kind);
    created = n;
    return true;
}

namespace {

// The kind is a template argument so that each creation statement becomes a plain function that
// fits a row of Bindings. The result is dropped because Create_Object has already raised the
// error.
template <int Object_Kind> void Statement_Create(Run_State& run) {
    int n = 0;
    Create_Object(run, Object_Kind, n);
}

// The order of the tests decides which error the program sees: range, FORM0, existence, then the
// targets. An argument of 0.3 passes the range test, rounds to 0 and is reported as FORM0.
void Statement_Delete(Run_State& run) {
    double value = 0;
    if (!Object_Number_Value(run, run.Argument_1, value)) return;
    const int n = Real_To_Integer(value);
    const Object_State& objects = run.Windows->Objects;
    if (n == 0) {
        Raise_Error(run, Error::Form0_Cannot_Be_Deleted);
        return;
    }
    if (Is_Object_Free(run, n)) {
        Raise_Error(run, Error::Object_Does_Not_Exist);
        return;
    }
    // An object in use as the 2D, command or print target is refused; the program has to choose
    // another target, FORM0 for instance, before it can delete this one.
    if (n == objects.Target_2D) {
        Raise_Error(run, Error::Object_Is_2D_Target);
        return;
    }
    if (n == objects.Target_Command) {
        Raise_Error(run, Error::Object_Is_Command_Target);
        return;
    }
    if (n == objects.Target_Print) {
        Raise_Error(run, Error::Object_Is_Print_Target);
        return;
    }
    Delete_Object(run, n);
}

// The kinds a child of this kind may be placed in.
Kind_Set Allowed_Parents(int kind) {
    // Menu entries go only into menus, and the other kinds never do.
    if (kind == Kind::Sub_Menu) return {Kind::Main_Menu, Kind::Sub_Menu};
    if (kind == Kind::Option) return {Kind::Form0, Kind::Form, Kind::Container, Kind::Panel, Kind::Container_Option};
    if (kind == Kind::Sound) return {Kind::Form0, Kind::Form};
    // CONTAINER_OPTION itself ends here, so it can't be placed inside another CONTAINER_OPTION;
    // only an OPTION can.
    return {Kind::Form0, Kind::Form, Kind::Container, Kind::Panel};
}

// The widget that holds the controls of a FORM0, FORM or container.
QWidget* Holder_Of(Run_State& run, int p) {
    // FORM0 is reached through its window rather than through Component_Of. For other numbers the
    // result is null when there is no component or the kind holds nothing.
    if (p == 0) return Form0_Window(run).Client();
    Object_Component* component = Component_Of(run, p);
    return component ? component->Holder() : nullptr;
}

// Appends a menu entry to a menu bar or to another entry's own menu.
void Attach_Menu_Entry(Object_Component& entry, Object_Component& holder) {
    // Qt lets one action appear in several widgets at once, so the entry is first taken out of
    // wherever it is shown; without this it would stay in its old menu as well.
    QAction* action = entry.Action.get();
    for (QObject* shown_in : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(shown_in)) widget->removeAction(action);
    if (holder.Kind == Kind::Main_Menu) {
        if (holder.Bar) holder.Bar->addAction(action);
        return;
    }
    // Allowed_Parents leaves only a SUB_MENU as holder here. Its menu is made with its first
    // entry, and Entries must keep it alive because setMenu does not take ownership.
    if (!holder.Entries) {
        holder.Entries = std::make_unique<QMenu>();
        holder.Action->setMenu(holder.Entries.get());
    }
    holder.Entries->addAction(action);
}

// The child's number and kind are tested before the second argument is evaluated, so a wrong kind
// is reported even when the parent's number is wrong too.
void Statement_Parent(Run_State& run) {
    int n = 0;
    if (!Defined_Object_Argument(run, run.Argument_1, n)) return;
    const int kind = Kind_Of(run, n);
    if (Kind_Set{Kind::Form0, Kind::Form, Kind::Main_Menu, Kind::Open_Dialog, Kind::Save_Dialog, Kind::Dlist}.Has(
            kind)) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return;
    }
    int p = 0;
    if (!Defined_Object_Argument(run, run.Argument_2, p)) return;
    if (p == n) {
        Raise_Error(run, Error::Object_Cannot_Be_Its_Own_Father);
        return;
    }
    // A timer and a bitmap accept the statement once both numbers are valid, but nothing changes:
    // their recorded parent stays -1.
    if (kind == Kind::Timer || kind == Kind::Image) return;
    const int parent_kind = Kind_Of(run, p);
    if (!Allowed_Parents(kind).Has(parent_kind)) {
        Raise_Error(run, Error::Impossible_To_Link);
        return;
    }
    Object_Component* child = Component_Of(run, n);
    if (!child) return;
    if (kind == Kind::Sub_Menu) {
        Object_Component* holder = Component_Of(run, p);
        if (holder) Attach_Menu_Entry(*child, *holder);
    } else if (QWidget* widget = child->Widget.data()) {
        QWidget* holder = Holder_Of(run, p);
        if (!holder) return;
        // Place and visibility are read first because setParent hides the widget. isHidden tells
        // whether the control itself was hidden; isVisible would also be false for a shown control
        // on a hidden form.
        const QRect place = widget->geometry();
        const bool visible = !widget->isHidden();
        widget->setParent(holder);
        // The coordinates are kept as they are, now relative to the new holder: a control at 40,
        // 25 is at 40, 25 there. A control with a Full_Space gets its old place only briefly,
        // since the queued Fit runs later and fills the new holder.
        widget->setGeometry(place);
        widget->setVisible(visible);
    }
    // Reached only when no test above has returned. A child that is not a menu entry and has no
    // widget has just this record changed.
    Record_Of(run, n).Parent = p;
}

// The targets: each accepts FORM0 and the kinds of its list.
bool Target_Object(Run_State& run, Kind_Set accepted, int& n) {
    // FORM0 skips the kind test, so the callers' lists need not name it. On false an error has
    // been raised and the callers leave their target as it was.
    if (!Defined_Object_Argument(run, run.Argument_1, n)) return false;
    if (n != 0 && !accepted.Has(Kind_Of(run, n))) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return false;
    }
    return true;
}

// Create_Object records this number as the parent of the objects created afterwards; those that
// already exist keep theirs.
void Statement_Command_Target_Is(Run_State& run) {
    int n = 0;
    if (Target_Object(run, {Kind::Form}, n)) run.Windows->Objects.Target_Command = n;
}

void Statement_2D_Target_Is(Run_State& run) {
    int n = 0;
    if (Target_Object(run, {Kind::Form, Kind::Picture}, n)) run.Windows->Objects.Target_2D = n;
}

void Statement_Print_Target_Is(Run_State& run) {
    int n = 0;
    if (!Target_Object(run, {Kind::Scene3D, Kind::Edit, Kind::Memo, Kind::Combo, Kind::Form, Kind::List, Kind::Picture},
                       n))
        return;
    run.Windows->Objects.Target_Print = n;
    // FORM0 is stored as a FORM here, so the kind is 7 and not 0.
    run.Windows->Objects.Target_Print_Kind = n == 0 ? Kind::Form : Kind_Of(run, n);
    // Choosing an object starts printing again at 0, 0, even if it was already the target; going
    // back to FORM0 keeps the current position.
    if (n != 0) {
        run.Print.Print_X = 0;
        run.Print.Print_Y = 0;
    }
}

void Statement_Input_Source_Is(Run_State& run) {
    int n = 0;
    if (!Target_Object(run, {Kind::Edit, Kind::Combo, Kind::Form}, n)) return;
    run.Windows->Objects.Input_Source = n;
    // Unlike the print target, FORM0 keeps its own kind code here, 0.
    run.Windows->Objects.Input_Source_Kind = Kind_Of(run, n);
}

// Pairs each statement code with its handler. A new creation statement needs only a row with its
// kind, provided Create_Component can make that kind.
constexpr Handler_Binding Bindings[] = {
    {Code::FORM, Statement_Create<Kind::Form>},
    {Code::BUTTON, Statement_Create<Kind::Button>},
    {Code::EDIT, Statement_Create<Kind::Edit>},
    {Code::MEMO, Statement_Create<Kind::Memo>},
    {Code::COMBO, Statement_Create<Kind::Combo>},
    {Code::ALPHA, Statement_Create<Kind::Alpha>},
    {Code::LIST, Statement_Create<Kind::List>},
    {Code::PICTURE, Statement_Create<Kind::Picture>},
    {Code::CHECK, Statement_Create<Kind::Check>},
    {Code::OPTION, Statement_Create<Kind::Option>},
    {Code::MAIN_MENU, Statement_Create<Kind::Main_Menu>},
    {Code::SUB_MENU, Statement_Create<Kind::Sub_Menu>},
    {Code::TRACK_BAR, Statement_Create<Kind::Track_Bar>},
    {Code::OPEN_DIALOG, Statement_Create<Kind::Open_Dialog>},
    {Code::SAVE_DIALOG, Statement_Create<Kind::Save_Dialog>},
    {Code::SCROLL_BAR, Statement_Create<Kind::Scroll_Bar>},
    {Code::PROGRESS_BAR, Statement_Create<Kind::Progress_Bar>},
    {Code::SPIN, Statement_Create<Kind::Spin>},
    {Code::GRID, Statement_Create<Kind::Grid>},
    {Code::CONTAINER, Statement_Create<Kind::Container>},
    {Code::DLIST, Statement_Create<Kind::Dlist>},
    {Code::TIMER, Statement_Create<Kind::Timer>},
    {Code::PANEL, Statement_Create<Kind::Panel>},
    {Code::CONTAINER_OPTION, Statement_Create<Kind::Container_Option>},
    {Code::IMAGE, Statement_Create<Kind::Image>},
    {Code::DELETE, Statement_Delete},
    {Code::SOUND, Statement_Create<Kind::Sound>},
    {Code::MOVIE, Statement_Create<Kind::Movie>},
    {Code::PARENT, Statement_Parent},
    {Code::COMMAND_TARGET_IS, Statement_Command_Target_Is},
    {Code::K2D_TARGET_IS, Statement_2D_Target_Is},
    {Code::PRINT_TARGET_IS, Statement_Print_Target_Is},
    {Code::INPUT_SOURCE_IS, Statement_Input_Source_Is},
};

} // namespace

// The span points into a constant array that lives as long as the program, so it can be kept
// without copying.
std::span<const Handler_Binding> Object_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
