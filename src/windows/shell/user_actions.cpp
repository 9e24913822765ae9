/*
 * Turns one script action into the Qt events or widget calls that a user's input would cause. The
 * object number is resolved to a target, then the function for the verb acts on it and returns an
 * empty string, or a reason when the action does not fit that object; typed text skips the target
 * and goes to FORM0. Input to a hidden or disabled object is no failure: nothing happens and the
 * result is empty. The held mouse buttons belong to the caller and pass from action to action, so
 * that a press, later moves and the release agree.
 */
#include "windows/shell/user_actions.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>

#include "core/start/event_script.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/shell/screenshot.h"
#include "windows/events/event_receiver.h"
#include "windows/shell/form_window.h"
#include "windows/events/qt_keys.h"

namespace kestrilon {
namespace {

// The object an action names: FORM0, or a defined object with its component.
struct Target {
    int Number = 0;
    int Kind = Kind::Form0;
    // Stays null for FORM0, so Number has to be tested before this is used.
    Object_Component* Component = nullptr;

    std::string Name() const { return std::string(Kind_Name(Kind)) + (Number == 0 ? "" : " " + std::to_string(Number)); }
    // Can be null for an object without a widget; callers test the result.
    QWidget* Widget(Run_State& run) const { return Number == 0 ? &Form0_Window(run) : Component->Widget.data(); }
};

// Number 0 succeeds at once with the defaults of Target, which describe FORM0. A number above the
// highest one is refused before the object table is asked about it. After a failure only the
// reason is of use, as the target is half filled.
bool Find_Target(Run_State& run, int n, Target& target, std::string& reason) {
    target.Number = n;
    if (n == 0) return true;
    if (n > run.Windows->Objects.Max_Object_Number || Is_Object_Free(run, n) || !Component_Of(run, n)) {
        reason = "object " + std::to_string(n) + " does not exist";
        return false;
    }
    target.Component = Component_Of(run, n);
    target.Kind = target.Component->Kind;
    return true;
}

// A user reaches only what is shown and enabled: anything else takes no action.
bool Reachable(const QWidget* widget) { return widget && widget->isVisible() && widget->isEnabled(); }

std::string Refused(const Target& target, const std::string& action) {
    return action + " does not apply to " + target.Name();
}

Qt::MouseButton Button_Of(Mouse_Button button) {
    switch (button) {
    case Mouse_Button::Right: return Qt::RightButton;
    case Mouse_Button::Middle: return Qt::MiddleButton;
    case Mouse_Button::Left: break;
    }
    return Qt::LeftButton;
}

void Send_Mouse(QWidget* receiver, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF local(point);
    // The event carries the point in three systems: the receiver's, its window's and the screen's.
    // With a receiver at 20,30 in a window whose inner corner is at 100,100 on the screen, the
    // point 5,5 becomes 25,35 and 125,135.
    QMouseEvent event(type, local, QPointF(receiver->mapTo(receiver->window(), point)),
                      QPointF(receiver->mapToGlobal(point)), button, buttons, Qt::NoModifier);
    // The event is handled before this returns, and a handler may delete the receiver; a caller
    // that sends more than one event has to check for that.
    QCoreApplication::sendEvent(receiver, &event);
}

// The widget under the point that takes the object's mouse input (a list's
// viewport, a spin box's text field), the point moved into it; the object's
// own area when a child there belongs to another object or to nobody.
QWidget* Mouse_Receiver(Run_State& run, int n, QWidget* area, QPoint& point) {
    // childAt gives the innermost child, so the walk goes outwards and the first widget that
    // belongs to object n wins. Where no child lies under the point, the loop does not start and
    // the point stays in the area's own coordinates.
    for (QWidget* widget = area->childAt(point); widget && widget != area; widget = widget->parentWidget())
        if (Object_Of_Component(run, widget) == n) {
            point = widget->mapFrom(area, point);
            return widget;
        }
    return area;
}

// Where a click lands: the middle of the object; on a CHECK or OPTION its box,
// the part that takes a click whatever the caption.
QPoint Click_Point(const Target& target, QWidget* area) {
    const bool check = target.Kind == Kind::Check, option = target.Kind == Kind::Option;
    if (check || option) {
        QStyleOptionButton style_option;
        // Gives the style the widget's rectangle and state; without it the box would be worked out
        // for an empty rectangle.
        style_option.initFrom(area);
        return area->style()
            ->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &style_option, area)
            .center();
    }
    return area->rect().center();
}

// A menu entry is triggered and a single click on a COMBO emits its signals; everything else gets
// real mouse events, a COMBO's double click included.
std::string Click(Run_State& run, const Target& target, bool twice, Qt::MouseButtons held) {
    if (target.Kind == Kind::Sub_Menu) {
        target.Component->Action->trigger(); // choosing the entry; a menu knows no double click
        return {};
    }
    if (target.Kind == Kind::Combo && !twice) {
        // Choosing the current item again, as the drop-down list does.
        auto* combo = qobject_cast<QComboBox*>(target.Component->Widget.data());
        if (Reachable(combo)) {
            // Setting the index to the value it already has would emit nothing, so the two signals
            // are emitted directly.
            const int index = combo->currentIndex();
            emit combo->activated(index);
            emit combo->textActivated(combo->itemText(index));
        }
        return {};
    }
    QWidget* area = Coordinate_Widget(run, target.Number);
    if (!area) return Refused(target, twice ? "dblclick" : "click");
    if (!Reachable(area)) return {};
    QPoint point = Click_Point(target, area);
    // The handler of one event may delete the widget; the pointer then becomes null and the loop
    // stops before the next event.
    QPointer<QWidget> receiver = Mouse_Receiver(run, target.Number, area, point);
    const Qt::MouseButtons down = held | Qt::LeftButton;
    // A single click uses the first two entries and a double click all four. As in Qt, the second
    // press arrives as a double-click event.
    const QEvent::Type sequence[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                     QEvent::MouseButtonRelease};
    for (int i = 0; i < (twice ? 4 : 2) && receiver; ++i) {
        const bool release = sequence[i] == QEvent::MouseButtonRelease;
        // Qt reports the buttons as they are after the event: with the right button held, the
        // press carries left and right, the release only right.
        Send_Mouse(receiver, sequence[i], point, Qt::LeftButton, release ? held : down);
    }
    return {};
}

std::string Mouse(Run_State& run, const Target& target, const Script_Action& action, Qt::MouseButtons& held) {
    QWidget* area = Coordinate_Widget(run, target.Number);
    if (!area) return Refused(target, "mouse");
    QPoint point(action.X, action.Y);
    const Qt::MouseButton button = Button_Of(action.Button);
    QEvent::Type type = QEvent::MouseMove;
    // The held buttons change before the test for reachability, so a press or release on a hidden
    // or disabled object still counts for the mouse actions that follow, although no event goes
    // out.
    if (action.Motion == Mouse_Motion::Down) {
        held |= button;
        type = QEvent::MouseButtonPress;
    } else if (action.Motion == Mouse_Motion::Up) {
        held &= ~Qt::MouseButtons(button);
        type = QEvent::MouseButtonRelease;
    }
    if (!Reachable(area)) return {};
    QWidget* receiver = Mouse_Receiver(run, target.Number, area, point);
    // A move names no button as its cause, yet held still tells which are down: a drag with the
    // left button sends NoButton together with LeftButton.
    Send_Mouse(receiver, type, point, type == QEvent::MouseMove ? Qt::NoButton : button, held);
    return {};
}

// The widget that has the keyboard focus when the object has it.
QWidget* Focus_Part(QWidget* widget) {
    while (widget && widget->focusProxy()) widget = widget->focusProxy();
    return widget;
}

// Keys go to the object that has the focus: the user gives it the focus
// first (for a window, no control of it keeps the focus).
void Give_Focus(QWidget* part) {
    // The window is asked, not the application, so this also works while the window is not the
    // active one. A part that already has the focus is left alone and gets no needless focus
    // events.
    if (part->window()->focusWidget() != part) part->setFocus(Qt::OtherFocusReason);
}

void Send_Key(QWidget* receiver, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(receiver, &event);
}

// What a key types, as the keyboard gives it: letters, digits, blank and
// the control characters of Enter, Escape, Backspace and Tab.
QString Typed_Text(int code, const Script_Action& action) {
    // With Ctrl or Alt the key event still goes out with its modifiers, but it carries no text.
    if (action.Ctrl || action.Alt) return {};
    // The code is that of the capital letter: 65 gives "A" with Shift, and without it 65 - 65 + 97
    // = 97, "a".
    if (code >= 'A' && code <= 'Z') return QString(QChar(action.Shift ? code : code - 'A' + 'a'));
    // A digit with Shift matches nothing here or below and ends with no text.
    if ((code >= '0' && code <= '9' && !action.Shift) || code == ' ') return QString(QChar(code));
    // These codes give the digits a second time: 101 becomes '0' + 5, the digit 5.
    if (code >= 96 && code <= 105) return QString(QChar('0' + code - 96));
    switch (code) {
    case 13: return QStringLiteral("\r");
    case 27: return QStringLiteral("\x1b");
    case 8: return QStringLiteral("\b");
    case 9: return QStringLiteral("\t");
    default: return {};
    }
}

std::string Key_Down_Or_Up(Run_State& run, const Target& target, const Script_Action& action) {
    QWidget* receiver = Focus_Part(target.Widget(run));
    if (!receiver) return Refused(target, action.Verb == Script_Verb::Key_Down ? "keydown" : "keyup");
    if (!Reachable(receiver)) return {};
    bool keypad = false;
    // Has to come before the modifiers are gathered, because it also sets keypad.
    const Qt::Key key = Qt_Key_Of(action.Value, keypad);
    Qt::KeyboardModifiers modifiers;
    if (action.Shift) modifiers |= Qt::ShiftModifier;
    if (action.Ctrl) modifiers |= Qt::ControlModifier;
    if (action.Alt) modifiers |= Qt::AltModifier;
    if (keypad) modifiers |= Qt::KeypadModifier;
    const bool down = action.Verb == Script_Verb::Key_Down;
    // Any focus change is dealt with before the key arrives.
    Give_Focus(receiver);
    Send_Key(receiver, down ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, Typed_Text(action.Value, action));
    return {};
}

// The key of a typed character: letters and digits have their own keys
// (capitals with Shift); other characters use their code as Qt does.
int Key_Of_Character(char32_t character, Qt::KeyboardModifiers& modifiers) {
    modifiers = Qt::NoModifier;
    // The distance from 'a' picks the key: 'c' is 2 further on, which gives Key_A + 2, Key_C.
    if (character >= 'a' && character <= 'z') return Qt::Key_A + static_cast<int>(character - 'a');
    if (character >= 'A' && character <= 'Z') {
        modifiers = Qt::ShiftModifier;
        // Qt's letter keys have the codes of the capitals, so 'C' (67) already is Key_C.
        return static_cast<int>(character);
    }
    if (character == '\t') return Qt::Key_Tab;
    // A small letter outside a to z takes the code of its capital: é (233) gives 201.
    return static_cast<int>(QChar::toUpper(character));
}

std::string Type_Text(Run_State& run, const Script_Action& action) {
    QWidget* window = &Form0_Window(run);
    const QString text = QString::fromUtf8(action.Text);
    // Split into whole code points, so that a character beyond the 16-bit range is one key press
    // and not two halves.
    for (const char32_t character : text.toUcs4()) {
        // Tested for each character, as a handler may hide or disable the window midway; the rest
        // of the text is then dropped without a failure.
        if (!Reachable(window)) break;
        // Repeated for each character, because the handler of the one before may have moved the
        // focus.
        Give_Focus(window);
        Qt::KeyboardModifiers modifiers;
        const int key = Key_Of_Character(character, modifiers);
        const QString typed = QString::fromUcs4(&character, 1);
        Send_Key(window, QEvent::KeyPress, key, modifiers, typed);
        Send_Key(window, QEvent::KeyRelease, key, modifiers, typed);
    }
    return {};
}

// Replaces the whole text as a paste over a full selection does: one edit,
// one change event.
std::string Replace_Text(const Target& target, const Script_Action& action) {
    const QString text = QString::fromUtf8(action.Text);
    QWidget* widget = target.Number == 0 ? nullptr : target.Component->Widget.data();
    QLineEdit* edit = qobject_cast<QLineEdit*>(widget);
    // A COMBO is edited through its own text field. One that is not editable has none, so edit is
    // null and the action is refused at the end.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) edit = combo->lineEdit();
    if (edit && (target.Kind == Kind::Edit || target.Kind == Kind::Combo)) {
        // A read-only field ignores the action as it would ignore a user; that is no failure.
        if (Reachable(edit) && !edit->isReadOnly()) {
            edit->selectAll();
            // insert deletes the selection first, so the new text takes the place of the old, and
            // an empty text clears the field.
            edit->insert(text);
        }
        return {};
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget); memo && target.Kind == Kind::Memo) {
        if (Reachable(memo) && !memo->isReadOnly()) {
            memo->selectAll();
            memo->insertPlainText(text);
        }
        return {};
    }
    return Refused(target, "text");
}

std::string No_Item(const Target& target, int item, int count) {
    return target.Name() + " has no item " + std::to_string(item) + " (it has " + std::to_string(count) + ")";
}

std::string Select_Item(const Target& target, int item) {
    QWidget* widget = target.Number == 0 ? nullptr : target.Component->Widget.data();
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // Items count from 1 in the script and from 0 in Qt: item 3 is row 2, and an item equal to
        // the count is the last one. The count is checked before reachability, so a number too
        // high fails even on a hidden list.
        if (item > list->count()) return No_Item(target, item, list->count());
        if (!Reachable(list)) return {};
        // A click on the item, where the list shows it.
        QListWidgetItem* entry = list->item(item - 1);
        // Scrolled before the rectangle is asked for, since that is relative to the viewport and
        // moves with the scrolling.
        list->scrollToItem(entry);
        // The press may run a handler that deletes the list, in which case the release is left
        // out.
        QPointer<QWidget> viewport = list->viewport();
        const QPoint point = list->visualItemRect(entry).center();
        Send_Mouse(viewport, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
        if (viewport) Send_Mouse(viewport, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
        return {};
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (item > combo->count()) return No_Item(target, item, combo->count());
        if (!Reachable(combo)) return {};
        // What choosing the item in the drop-down list does.
        combo->setCurrentIndex(item - 1);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so both
        // signals are emitted here, even when the item was already the current one.
        emit combo->activated(item - 1);
        emit combo->textActivated(combo->itemText(item - 1));
        return {};
    }
    return Refused(target, "select");
}

std::string Move_To_Position(const Target& target, int value) {
    QWidget* widget = target.Number == 0 ? nullptr : target.Component->Widget.data();
    // This class is the base of Qt's sliders and scroll bars, so both take this path.
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        if (!Reachable(slider)) return {};
        // Dragging the handle there and letting it go.
        slider->setSliderDown(true);
        // Qt moves a value outside the range to the nearer end. A slider without tracking takes on
        // the new value only when the handle is let go, which the next line does.
        slider->setSliderPosition(value);
        slider->setSliderDown(false);
        return {};
    }
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        // The spin box limits the value to its range as well: 150 with a maximum of 100 gives 100.
        if (Reachable(spin) && !spin->isReadOnly()) spin->setValue(value);
        return {};
    }
    return Refused(target, "position");
}

std::string Close_Form(Run_State& run, const Target& target) {
    if (target.Kind != Kind::Form0 && target.Kind != Kind::Form) return Refused(target, "close");
    QWidget* window = target.Widget(run);
    // close sends a close event, so the window's own close handling decides, just as when the user
    // closes it. A window already hidden is left alone, and its handling does not run again.
    if (window && window->isVisible()) window->close();
    return {};
}

std::string Screenshot(Run_State& run, const Target& target, const Script_Action& action) {
    QWidget* widget = target.Widget(run);
    // Reachability is not asked for here, as a hidden or disabled widget can be drawn into a
    // picture too.
    if (!widget) return Refused(target, "screenshot");
    if (!Save_Widget_Png(*widget, action.Text)) return "cannot write the picture '" + action.Text + "'";
    return {};
}

} // namespace

std::string Deliver_User_Action(Run_State& run, const Script_Action& action, Qt::MouseButtons& held) {
    if (action.Verb == Script_Verb::Key) return Type_Text(run, action);
    Target target;
    std::string reason;
    // A screenshot that names no object has a negative number, which becomes 0 and so means FORM0;
    // other verbs pass their number on unchanged.
    if (!Find_Target(run, action.Verb == Script_Verb::Screenshot && action.Object < 0 ? 0 : action.Object, target, reason))
        return reason;
    switch (action.Verb) {
    case Script_Verb::Click: return Click(run, target, false, held);
    case Script_Verb::Double_Click: return Click(run, target, true, held);
    case Script_Verb::Mouse: return Mouse(run, target, action, held);
    case Script_Verb::Key_Down:
    case Script_Verb::Key_Up: return Key_Down_Or_Up(run, target, action);
    case Script_Verb::Text: return Replace_Text(target, action);
    case Script_Verb::Select: return Select_Item(target, action.Value);
    case Script_Verb::Position: return Move_To_Position(target, action.Value);
    case Script_Verb::Close: return Close_Form(run, target);
    case Script_Verb::Screenshot: return Screenshot(run, target, action);
    // Idle and Wait send nothing to an object, and Key has returned above, so these end with the
    // empty result.
    case Script_Verb::Idle:
    case Script_Verb::Wait:
    case Script_Verb::Key: break;
    }
    return {};
}

} // namespace kestrilon
