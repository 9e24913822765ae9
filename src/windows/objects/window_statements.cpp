// Visibility, enabled state and keyboard focus of objects; the state,
// stacking and border of windows (FORM0 and FORM).
#include <QAction>
#include <QEvent>
#include <QFont>
#include <QWidget>
#include <algorithm>

#include "core/run/run_state.h"
#include "core/statements/statement_codes.h"
#include "windows/objects/window_state.h"
#include "windows/shell/form_window.h"
#include "windows/objects/full_space.h"
#include "windows/objects/property_statements.h"

namespace kestrilon {
namespace {

using namespace Kind;

constexpr Kind_Set Focus_Kinds{Button, Edit,   Memo,      Combo,     Form,       List,
                               Check,  Option, Movie,     Track_Bar, Scroll_Bar, Progress_Bar,
                               Spin,   Grid,   Container, Scene2D,   Panel,      Container_Option};
constexpr Kind_Set Focus_Refused{Scene3D,     Alpha,       Picture, Main_Menu, Sub_Menu, Sound,
                                 Open_Dialog, Save_Dialog, Dlist,   Timer,     Image};
constexpr Kind_Set Shown_Kinds = Kinds::Visual | Kind_Set{Sub_Menu};
constexpr Property_Rule Visibility_Rule{
    .Acts_On = Shown_Kinds, .Refused = {Main_Menu, Sound, Open_Dialog, Save_Dialog, Dlist, Timer}};
// Unlike in Visibility_Rule, TIMER is not among the refused kinds here.
constexpr Property_Rule Enabling_Rule{.Acts_On = Shown_Kinds,
                                      .Refused = {Main_Menu, Sound, Open_Dialog, Save_Dialog, Dlist}};
// The window statements act on FORM0 and on a FORM.
constexpr Property_Rule Window_Rule{.Acts_On = {Form}, .Refused = Kind_Set{Form}.Complement()};

// A menu entry shows and enables through its action, every other object
// through its widget.
template <typename Change> void Change_Object(Run_State& run, const Property_Rule& rule, Change change) {
    // The change runs on a QAction or on a QWidget, so it must be a generic callable that uses
    // only members both have, such as setVisible and setEnabled. An entry without an action, or an
    // object without a widget, is left alone.
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    if (call.Kind == Sub_Menu) {
        if (Object_Component* entry = Component_Of(run, call.Number); entry && entry->Action)
            change(*entry->Action);
    } else if (QWidget* widget = Property_Widget(run, call.Number)) {
        change(*widget);
    }
}

// Null stands both for a call the checks turned down and for an object without a widget, so
// callers test just the pointer.
QWidget* Checked_Window(Run_State& run) {
    Property_Call call;
    return Property_Applies(run, Window_Rule, call) ? Property_Widget(run, call.Number) : nullptr;
}

struct Window_State_Statement {
    int Code;
    Qt::WindowState State;
};

constexpr Window_State_Statement Window_State_Statements[] = {
    {Code::MINIMIZE, Qt::WindowMinimized},
    {Code::MAXIMIZE, Qt::WindowMaximized},
    {Code::NORMAL, Qt::WindowNoState},
};

struct Border_Statement {
    int Code;
    Qt::WindowFlags Flags;
};

// BORDER_HIDE keeps the normal window type and differs from BORDER_NORMAL by the frameless hint
// alone, which is why Restore_Form0_Defaults tests the type and the hint separately.
constexpr Border_Statement Border_Statements[] = {
    {Code::BORDER_HIDE, Qt::Window | Qt::FramelessWindowHint},
    {Code::BORDER_SMALL, Qt::Tool}, // a tool window: small caption
    {Code::BORDER_NORMAL, Qt::Window},
};

// Matches on the row's Code member and gives null for a code that is not in the table; the array's
// length is deduced.
template <typename Row, std::size_t Count> const Row* Row_Of(const Row (&rows)[Count], int code) {
    const Row* row =
        std::find_if(rows, rows + Count, [code](const Row& entry) { return entry.Code == code; });
    return row == rows + Count ? nullptr : row;
}

// A window whose border changes is made again by the window system and shown
// again; that is no new showing of the window for the program.
class Show_Swallower : public QObject {
  public:
    // The filter works just while this object lives, so its scope must enclose the show() call,
    // and the window must outlive it.
    explicit Show_Swallower(QWidget& window) : Window(window) { Window.installEventFilter(this); }
    ~Show_Swallower() override { Window.removeEventFilter(this); }

  protected:
    // Returning true stops the event before the window's own handlers see it; other events pass.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Show; }

  private:
    QWidget& Window;
};

void Set_Border(QWidget& window, Qt::WindowFlags border) {
    // The type bits are cleared as a whole because Qt::Tool contains the bit of Qt::Window: adding
    // Qt::Window to a tool window's flags would leave it a tool window. The frameless hint lies
    // outside that mask and is cleared on its own.
    const Qt::WindowFlags kept = window.windowFlags() & ~(Qt::WindowType_Mask | Qt::FramelessWindowHint);
    const QRect place = window.geometry();
    // Read before setWindowFlags, which hides the window; afterwards a window that was showing
    // could not be told from a hidden one.
    const bool visible = window.isVisible();
    window.setWindowFlags(kept | border);
    window.setGeometry(place);
    if (visible) {
        Show_Swallower swallower(window);
        window.show();
    }
}

} // namespace

void Restore_Form0_Defaults(Run_State& run) {
    Form_Window& window = Form0_Window(run);
    Cancel_Full_Space(window);
    window.setWindowState(Qt::WindowNoState);
    // Skipped for a window that already has the normal border, as Set_Border would hide it and
    // show it again for nothing.
    if (window.windowType() != Qt::Window || (window.windowFlags() & Qt::FramelessWindowHint))
        Set_Border(window, Qt::Window);
    window.setEnabled(true);
    window.unsetCursor();
    window.Client()->unsetCursor();
    window.setFont(QFont());
    window.setToolTip(QString());
    window.Client()->setToolTip(QString());
}

void Statement_Set_Focus(Run_State& run) {
    static constexpr Property_Rule rule{.Acts_On = Focus_Kinds, .Refused = Focus_Refused};
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    QWidget* widget = Property_Widget(run, call.Number);
    if (!widget) return;
    if (call.Number == 0) {
        // No control of the main window keeps the focus: the window takes it.
        if (QWidget* focused = widget->focusWidget()) focused->clearFocus();
        widget->update();
    }
    // Activation concerns top-level windows; a control inside a window just takes the focus there.
    if (widget->isWindow()) widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

void Statement_Show(Run_State& run) {
    Change_Object(run, Visibility_Rule, [](auto& object) { object.setVisible(true); });
}

void Statement_Hide(Run_State& run) {
    Change_Object(run, Visibility_Rule, [](auto& object) { object.setVisible(false); });
}

void Statement_Active(Run_State& run) {
    Change_Object(run, Enabling_Rule, [](auto& object) { object.setEnabled(true); });
}

void Statement_Inactive(Run_State& run) {
    Change_Object(run, Enabling_Rule, [](auto& object) { object.setEnabled(false); });
}

// A hidden window keeps its new state for when it is shown.
void Statement_Window_State(Run_State& run) {
    const Window_State_Statement* row = Row_Of(Window_State_Statements, run.Statement_Code);
    QWidget* window = Checked_Window(run);
    if (!window || !row) return;
    // The three states are separate bits, so the old one must go first: MINIMIZE on a maximized
    // window leaves it minimized only, and NORMAL, which adds no bit, works by this clearing
    // alone. Other bits, such as Qt::WindowActive, are kept.
    const Qt::WindowStates others =
        window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    window->setWindowState(others | row->State);
}

void Statement_To_Background(Run_State& run) {
    if (QWidget* window = Checked_Window(run)) window->lower();
}

void Statement_To_Foreground(Run_State& run) {
    if (QWidget* window = Checked_Window(run)) window->raise();
}

void Statement_Border(Run_State& run) {
    const Border_Statement* row = Row_Of(Border_Statements, run.Statement_Code);
    QWidget* window = Checked_Window(run);
    if (window && row) Set_Border(*window, row->Flags);
}

} // namespace kestrilon
