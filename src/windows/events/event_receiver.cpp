/*
 * Turns Qt's input events and control signals into calls of the Event_ routines, with the number
 * of the object they belong to. Watch and Watch_Form0 enter the parts in the Number_Of_Part map
 * and put the filter on them; eventFilter then finds the number, takes the object's event bits and
 * kind, and converts the mouse position before it reports. Kinds in Signal_Click report a click
 * through a signal, the others through a left press remembered in Pressed_Object and a matching
 * release. The filter answers false, so Qt still delivers the event to the widget. Forget undoes
 * what Watch and Connect_Change connected.
 */
#include "windows/events/event_receiver.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

#include "core/run/run_state.h"
#include "platform/shared/qstring_cp1252.h"
#include "windows/events/event_routines.h"
#include "windows/shell/form_window.h"
#include "core/run/key_codes.h"
#include "windows/events/qt_keys.h"
#include "windows/objects/window_state.h"

namespace kestrilon {
namespace {

// FORM0's routines: click, double click, mouse, key press, key down, key up,
// close, activate, show.
constexpr unsigned Form0_Events = Event_Bit::Click | Event_Bit::Double_Click | Event_Bit::Mouse |
                                  Event_Bit::Key_Press | Event_Bit::Key_Down | Event_Bit::Key_Up |
                                  Event_Bit::Close | Event_Bit::Activate | Event_Bit::Show;

// Kinds whose click is a signal of the control rather than a press and a
// release of the mouse on it.
constexpr Kind_Set Signal_Click{Kind::Button, Kind::Check, Kind::Option, Kind::Combo, Kind::Sub_Menu};

// Qt gives the position relative to the watched part. It is mapped when that part lies inside the
// coordinate widget: a press at (5, 5) in a child placed at (20, 30) becomes (25, 35). Otherwise
// the point stays as it came.
QPoint Object_Point(Run_State& run, int n, QObject* watched, const QMouseEvent& event) {
    QPoint point = event.position().toPoint();
    auto* from = qobject_cast<QWidget*>(watched);
    QWidget* to = Coordinate_Widget(run, n);
    if (from && to && from != to && to->isAncestorOf(from)) point = from->mapTo(to, point);
    return point;
}

// Gives -1 for a number without a component, so that the caller can compare kinds without a null
// test.
int Kind_Of_Object(Run_State& run, int n) {
    const Object_Component* component = Component_Of(run, n);
    return component ? component->Kind : -1;
}

} // namespace

// The client part wins over the whole widget where a component has both. The result can also be
// null for an object whose widget is gone, so callers must test it.
QWidget* Coordinate_Widget(Run_State& run, int n) {
    if (n == 0) return Form0_Window(run).Client();
    Object_Component* component = Component_Of(run, n);
    if (!component) return nullptr;
    if (component->Client) return component->Client.data();
    return component->Widget.data();
}

Event_Receiver::Event_Receiver(Run_State& run) : Run(run) {}

// The Mouse and Click bits are read here once, so they must be set in component.Events before the
// call. The lambdas hold the number, not the component: a late signal then looks the object up
// again instead of touching a deleted one.
void Event_Receiver::Watch(Object_Component& component) {
    const int n = component.Number;
    for (const QPointer<QObject>& part : component.Input_Parts) {
        if (!part) continue;
        Run.Windows->Objects.Number_Of_Part[part.data()] = n;
        part->installEventFilter(this);
        if (auto* widget = qobject_cast<QWidget*>(part.data())) {
            // A press on a control is the control's, never also its holder's.
            widget->setAttribute(Qt::WA_NoMousePropagation);
            // Without tracking Qt reports moves only while a button is held down.
            if (component.Events & Event_Bit::Mouse) widget->setMouseTracking(true);
        }
    }
    Run_State& run = Run;
    QWidget* widget = component.Widget.data();
    // One branch at most connects, so a click is reported once. For a combo box the signal is
    // activated, which Qt sends when the user chooses an entry and not when the program changes
    // the index.
    if (component.Events & Event_Bit::Click) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            connect(button, &QAbstractButton::clicked, this, [&run, n] { Event_Click(run, n); });
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            connect(combo, &QComboBox::activated, this, [&run, n] { Event_Click(run, n); });
        else if (component.Action)
            connect(component.Action.get(), &QAction::triggered, this, [&run, n] { Event_Click(run, n); });
    }
    // Connected whatever the event bits say; Event_Timer does nothing further while the object has
    // no timer label.
    if (component.Timer)
        connect(component.Timer.get(), &QTimer::timeout, this, [&run, n] { Event_Timer(run, n); });
}

// The Change bit doubles as the mark that the signal is connected. Without the test a second
// ON_CHANGE would add another connection, and one edit would start the handler twice.
void Event_Receiver::Connect_Change(Object_Component& component) {
    if (component.Events & Event_Bit::Change) return;
    component.Events |= Event_Bit::Change;
    Run_State& run = Run;
    const int n = component.Number;
    // The signals below carry different arguments. The lambda takes none and Qt drops them, so the
    // same one fits all five.
    auto changed = [&run, n] { Event_Change(run, n); };
    QWidget* widget = component.Widget.data();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        connect(edit, &QLineEdit::textChanged, this, changed);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        connect(combo, &QComboBox::editTextChanged, this, changed);
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        connect(spin, &QSpinBox::textChanged, this, changed);
    else if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        connect(slider, &QAbstractSlider::valueChanged, this, changed);
}

// Can be called again for the same window: the map entry is overwritten and the filter taken off
// before it is put on. The window and its client area both count as object 0.
void Event_Receiver::Watch_Form0() {
    Form_Window& window = Form0_Window(Run);
    for (QObject* part : {static_cast<QObject*>(&window), static_cast<QObject*>(window.Client())}) {
        Run.Windows->Objects.Number_Of_Part[part] = 0;
        part->removeEventFilter(this);
        part->installEventFilter(this);
    }
    // A press in the client area must not travel on to the window, where the filter would report
    // it a second time for object 0.
    window.Client()->setAttribute(Qt::WA_NoMousePropagation);
    window.Client()->setMouseTracking(true);
}

// Removes the filter from the parts, then the signal connections. The lambdas were connected with
// this receiver as their context, so a disconnect that names the receiver and no signal cuts them
// too, while connections to other receivers stay.
void Event_Receiver::Forget(Object_Component& component) {
    for (const QPointer<QObject>& part : component.Input_Parts)
        if (part) {
            part->removeEventFilter(this);
            disconnect(part.data(), nullptr, this, nullptr);
        }
    if (component.Widget) disconnect(component.Widget.data(), nullptr, this, nullptr);
    if (component.Action) disconnect(component.Action.get(), nullptr, this, nullptr);
    if (component.Timer) disconnect(component.Timer.get(), nullptr, this, nullptr);
}

bool Event_Receiver::eventFilter(QObject* watched, QEvent* event) {
    // Most events (paints, layouts ...) are not ours: no lookup for them.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Show:
    case QEvent::WindowActivate: break;
    default: return false;
    }
    // A negative number means that the watched object belongs to no numbered object.
    const int n = Object_Of_Component(Run, watched);
    if (n < 0) return false;
    // FORM0 is not looked up as a component: its bits and kind are fixed here, and other objects
    // replace them with their own.
    unsigned events = Form0_Events;
    int kind = Kind::Form0;
    if (n != 0) {
        Object_Component* component = Component_Of(Run, n);
        if (!component) return false;
        events = component->Events;
        kind = component->Kind;
    }
    const bool mouse = (events & Event_Bit::Mouse) != 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        const QPoint point = Object_Point(Run, n, watched, press);
        const bool right = press.button() == Qt::RightButton;
        if (mouse) Event_Mouse_Down(Run, n, right, point.x(), point.y());
        if (event->type() == QEvent::MouseButtonDblClick) {
            // Qt sends press, release, double click, release. Forgetting the pressed object here
            // keeps the second release from counting, so a double click gives one click and one
            // double click, not two clicks.
            Pressed_Object = -1;
            if (events & Event_Bit::Double_Click) Event_Double_Click(Run, n);
        } else if (press.button() == Qt::LeftButton) {
            Pressed_Object = n;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto& release = static_cast<const QMouseEvent&>(*event);
        const QPoint point = Object_Point(Run, n, watched, release);
        if (mouse) Event_Mouse_Up(Run, n, release.button() == Qt::RightButton, point.x(), point.y());
        // Must be worked out before the next line clears Pressed_Object.
        const bool clicked = release.button() == Qt::LeftButton && Pressed_Object == n;
        // Cleared by a left release on whatever object, so that an old press cannot pair with a
        // later release.
        if (release.button() == Qt::LeftButton) Pressed_Object = -1;
        QWidget* area = Coordinate_Widget(Run, n);
        // A press dragged off the object and released outside it is no click. Kinds in
        // Signal_Click are left out because their signal already reports it; without that test
        // they would click twice.
        if (clicked && (events & Event_Bit::Click) && !Signal_Click.Has(kind) && area && area->rect().contains(point))
            Event_Click(Run, n);
        break;
    }
    case QEvent::MouseMove:
        if (mouse) {
            const QPoint point = Object_Point(Run, n, watched, static_cast<const QMouseEvent&>(*event));
            Event_Mouse_Move(Run, n, point.x(), point.y());
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return Key_Event(n, watched, event);
    case QEvent::Show:
        // The filter may sit on several parts of one object, and child parts get Show events as
        // well. The isWindow test lets the top-level part alone report, so one showing counts
        // once. WindowActivate below follows the same rule.
        if ((events & Event_Bit::Show) && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            Event_Show(Run, n);
        break;
    case QEvent::WindowActivate:
        if ((events & Event_Bit::Activate) && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            Event_Activate(Run, n);
        break;
    default: break;
    }
    return false;
}

bool Event_Receiver::Key_Event(int n, QObject* watched, QEvent* event) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A window takes keys at its window part only (its client area passes
    // on what the controls leave), and only when no control of another
    // object has the focus: keys go to the focused control, and one that
    // the control leaves travels on to its window, which must not take it.
    auto* widget = qobject_cast<QWidget*>(watched);
    // For example, while an edit with number 5 has the focus, a key it leaves unhandled reaches
    // the window of object 0. The focus owner is then 5, not 0, and the window ignores the key,
    // which was already reported for 5.
    const bool window_kind = n == 0 || Kind_Of_Object(Run, n) == Kind::Form;
    if (window_kind) {
        if (!widget || !widget->isWindow()) return false;
        if (QWidget* focus = widget->focusWidget(); focus && focus != widget) {
            const int owner = Object_Of_Component(Run, focus);
            if (owner >= 0 && owner != n) return false;
        }
    }
    unsigned events = Form0_Events;
    if (n != 0) {
        Object_Component* component = Component_Of(Run, n);
        if (!component) return false;
        events = component->Events;
    }
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const bool shift = modifiers & Qt::ShiftModifier, alt = modifiers & Qt::AltModifier,
               ctrl = modifiers & Qt::ControlModifier;
    const int code = Virtual_Key_Of(key.key(), (key.modifiers() & Qt::KeypadModifier) != 0);
    if (event->type() == QEvent::KeyPress) {
        // The state of the left button goes into the modifier code of a key down; a key up passes
        // false for it.
        const bool left_held = QGuiApplication::mouseButtons() & Qt::LeftButton;
        if (events & Event_Bit::Key_Down) Event_Key_Down(Run, n, code, Modifier_Code(shift, alt, ctrl, left_held, true));
        // Takes the first character of the text. Codes below 8 are dropped, so Ctrl+A (1) is not
        // typed input, while Backspace (8), Tab (9) and Enter (13) are. The unsigned cast matters
        // for codes above 127: 233 could otherwise read as -23 and be dropped.
        if ((events & Event_Bit::Key_Press) && !key.text().isEmpty()) {
            const std::string typed = QString_To_Cp1252(key.text().left(1));
            if (!typed.empty() && static_cast<unsigned char>(typed[0]) >= 8) Event_Key_Press(Run, typed);
        }
    } else if (!key.isAutoRepeat() && (events & Event_Bit::Key_Up)) {
        // While a key is held Qt repeats releases as well as presses. Repeated releases are
        // skipped, so the key up comes once, at the real release; repeated presses do report key
        // downs.
        Event_Key_Up(Run, n, code, Modifier_Code(shift, alt, ctrl, false, false));
    }
    return false;
}

} // namespace kestrilon
