// Event routing: the ON_ and OFF_ statements, handlers entered while a
// statement executes and queued while the program is idle, timers, and the
// key and modifier codes. Real Qt input events reach the widgets here, as a
// user's actions would.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "windows/objects/window_state.h"
#include "core/run/event_queue.h"
#include "program_runner.h"
#include "windows/events/event_routines.h"
#include "windows/shell/form_window.h"
#include "core/run/key_codes.h"
#include "windows/events/qt_keys.h"

using namespace kestrilon;

namespace {

// Lets the event loop run until the condition holds or the time is up.
template <typename Condition> bool Process_Until(Condition condition, int milliseconds = 3000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < milliseconds) {
        // The 20 milliseconds bound one batch of events, so the condition and the time limit are
        // tested again soon even when events keep coming.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents does not carry out deleteLater requests when no event loop is running, so
        // they are sent here; otherwise deleted widgets would linger.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The condition is evaluated once more after the loop, so it must be cheap and free of side
    // effects. A caller that passes one that is always false uses the function as a plain wait.
    return condition();
}

// Sends a press and a release at the middle of the widget. sendEvent delivers before it returns
// and does not take ownership, so the events can live on the stack. The release reports no button
// still held, since the left one has just gone up.
void Mouse_Click(QWidget* widget) {
    const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// The number must be that of an existing object with a widget; the caller does not own the result
// and must not keep it past the object's deletion.
QWidget* Widget_Of(Program_Runner& runner, int n) { return runner.Run.Windows->Objects.Components[static_cast<std::size_t>(n)]->Widget.data(); }

} // namespace

TEST(Events, StatementErrorsComeInTheirOrder) {
    // An expected text starting with "|" is an error with nothing printed before it: the
    // statement's position counted from 1, the error number and the message. The cases fix the
    // order of the tests: 99 is refused for its range before its bad label is noticed, 5 for the
    // label before the missing object, and the kind comes after both. OFF_CHANGE 0 and
    // OFF_DOUBLE_CLICK 1 are accepted where the matching ON_ statements are refused.
    struct Case {
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        // The label is tested before the object exists.
        {{"ON_CLICK 5, NOWHERE"}, "|1/(56) Not a legal label"},
        {{"ON_CLICK 99, NOWHERE"}, "|1/(47) OBJECT number out of range"},
        {{"LABEL H", "ON_CLICK 5, H", "END", "H:", "RETURN"}, "|2/(51) OBJECT does not exist (Not Created)"},
        {{"LABEL H", "ON_CHANGE 0, H", "END", "H:", "RETURN"},
         "|2/(50) Not successful command for this kind of OBJECT"},
        {{"OFF_CHANGE 0", "CONTAINER 1", "OFF_CHANGE 1", "PRINT \"accepted\""}, "accepted\n"},
        {{"LABEL H", "CONTAINER 1", "ON_CHANGE 1, H", "END", "H:", "RETURN"},
         "|3/(50) Not successful command for this kind of OBJECT"},
        {{"LABEL H", "BUTTON 1", "ON_DOUBLE_CLICK 1, H", "END", "H:", "RETURN"},
         "|3/(50) Not successful command for this kind of OBJECT"},
        {{"BUTTON 1", "OFF_DOUBLE_CLICK 1", "PRINT \"accepted\""}, "accepted\n"},
        {{"LABEL H", "TRACK_BAR 1", "ON_CLICK 1, H", "END", "H:", "RETURN"},
         "|3/(50) Not successful command for this kind of OBJECT"},
        {{"LABEL H", "ON_TIMER 0, H", "END", "H:", "RETURN"},
         "|2/(50) Not successful command for this kind of OBJECT"},
        {{"BUTTON 1", "TRIGGER_CLICK 1"}, "|2/(172) No active ON_CLICK for this object"},
        {{"TIMER 5", "TIMER_INTERVAL 5, 0"}, "|2/(79) Zero or negative value"},
        {{"TIMER 5", "TIMER_INTERVAL 5, 1 +"}, "|2/(29) Not correct arithmetic expression : "},
        {{"BUTTON 5", "TIMER_INTERVAL 5, 10"}, "|2/(50) Not successful command for this kind of OBJECT"},
        {{"TIMER_ON 0"}, "|1/(50) Not successful command for this kind of OBJECT"},
        // A handler needs a statement after its label.
        {{"LABEL H", "BUTTON 1", "ON_CLICK 1, H", "END", "H:"}, "|3/(56) Not a legal label"},
    };
    for (const Case& c : cases) {
        // A new runner per case, so that objects and errors of one program cannot affect the next.
        Program_Runner runner;
        // Names the failing case by its second statement, or by the first when there is no other.
        EXPECT_EQ(runner.Execute(c.program), c.expected) << c.program[1 < c.program.size() ? 1 : 0];
    }
}

TEST(Events, TriggerClickRunsTheHandlerRightAfterItAndComesBack) {
    Program_Runner runner;
    // "handler" comes before "back", so the handler runs before the statement after TRIGGER_CLICK,
    // and its RETURN leads to that statement. The 3 is NUMBER_CLICK, the object that was clicked.
    EXPECT_EQ(runner.Execute({"LABEL H", "PANEL 3", "ON_CLICK 3, H", "TRIGGER_CLICK 3", "PRINT \"back\"; NUMBER_CLICK",
                              "END", "H:", "PRINT \"handler\"", "RETURN"}),
              "handler\nback3\n");
    EXPECT_EQ(runner.Run.Windows->Objects.Object_Table[3].Clicked, 1);
}

TEST(Events, OffForgetsOnlyItsOwnLabel) {
    Program_Runner runner;
    runner.Execute({"LABEL H", "ON_ACTIVATE 0, H", "ON_CLICK 0, H", "OFF_ACTIVATE 0", "END", "H:", "RETURN"});
    // -1 means that no handler is set. Both events used the same label H, so OFF_ works on the
    // event and not on the label.
    EXPECT_EQ(runner.Run.Windows->Objects.Object_Table[0].Activate_Label, -1);
    // 5 is the position of "H:" in the program, counted from 0, unlike the positions in error
    // messages.
    EXPECT_EQ(runner.Run.Windows->Objects.Object_Table[0].Click_Label, 5);
}

TEST(Events, TwoClicksAfterEndRunOneAfterTheOther) {
    Program_Runner runner;
    runner.Execute({"LABEL H", "DIM N%", "BUTTON 1", "ON_CLICK 1, H", "END", "H:", "N% = N% + 1",
                    "PRINT \"click \"; N%; \" waiting \"; NUMBER_EVENTS", "RETURN"});
    // The clicks below must find an ended program, since a click during a statement takes another
    // path than the queue.
    ASSERT_TRUE(runner.Run.Stop_Flag);
    QWidget* button = Widget_Of(runner, 1);
    Mouse_Click(button);
    Mouse_Click(button);
    EXPECT_EQ(runner.Run.Events.Pending_Event_Count, 2); // queued; they run once the loop comes back
    EXPECT_TRUE(Process_Until([&] { return runner.Run.Events.Pending_Events.empty(); }));
    // An event leaves the queue before its handler runs: the first handler still sees one waiting,
    // the second sees none.
    EXPECT_EQ(runner.Host.Printed, "click 1 waiting 1\nclick 2 waiting 0\n");
    EXPECT_TRUE(Program_Idle(runner.Run));
}

TEST(Events, AClickDuringAStatementRunsItsHandlerAfterTheStatement) {
    // The click arrives while WHILE lets events through for the test that
    // ends the loop: the handler runs once WHILE has jumped out, and its
    // RETURN continues after the loop.
    Program_Runner runner;
    runner.Host.On_Event_Pass = [&runner](int pass) {
        if (pass == 4) Event_Click(runner.Run, 1);
    };
    // Both lines show 2: the handler was not entered until the loop had finished counting, and it
    // came back to the statement after END_WHILE.
    EXPECT_EQ(runner.Execute({"LABEL H", "DIM I%", "BUTTON 1", "ON_CLICK 1, H", "WHILE I% < 2", "I% = I% + 1",
                              "END_WHILE", "PRINT \"after \"; I%", "END", "H:", "PRINT \"handler \"; I%", "RETURN"}),
              "handler 2\nafter 2\n");
    // Entering the handler takes a GOSUB level, which its RETURN must give back.
    EXPECT_EQ(runner.Run.Gosub_Depth, 0);
}

TEST(Events, SeveralClicksDuringOneStatementNestLikeGosubs) {
    Program_Runner runner;
    runner.Host.On_Event_Pass = [&runner](int pass) {
        if (pass != 3) return;
        Event_Click(runner.Run, 1);
        Event_Click(runner.Run, 2);
    };
    // Both clicks arrive within one pass, during DISPLAY. The handler of 1 is entered first and
    // that of 2 on top of it, so B runs first, returns into A, and A returns to the main program:
    // b, a, main.
    EXPECT_EQ(runner.Execute({"LABEL A, B", "BUTTON 1", "BUTTON 2", "ON_CLICK 1, A", "ON_CLICK 2, B", "DISPLAY",
                              "PRINT \"main\"", "END", "A:", "PRINT \"a\"", "RETURN", "B:", "PRINT \"b\"", "RETURN"}),
              "b\na\nmain\n");
}

TEST(Events, AHandlerMayDeleteItsOwnObjectOrTheFormItSitsOn) {
    Program_Runner runner;
    // COMMAND_TARGET_IS 1 puts both buttons on form 1. Handler H deletes the button whose click it
    // is handling, and G deletes the form that carries the clicked button, so the code that
    // delivers a click must survive the loss of the widget it came from.
    runner.Execute({"LABEL H, G", "FORM 1", "COMMAND_TARGET_IS 1", "BUTTON 2", "BUTTON 3", "COMMAND_TARGET_IS 0",
                    "ON_CLICK 2, H", "ON_CLICK 3, G", "END", "H:", "DELETE 2", "PRINT \"deleted 2\"", "RETURN", "G:",
                    "DELETE 1", "PRINT NUMBER_OBJECTS", "RETURN"});
    Mouse_Click(Widget_Of(runner, 2));
    // A Number of 0 marks a record without an object. Waiting for it lets the first handler finish
    // its deletion before the second click.
    EXPECT_TRUE(Process_Until([&] { return runner.Run.Windows->Objects.Object_Table[2].Number == 0; }));
    Mouse_Click(Widget_Of(runner, 3));
    EXPECT_TRUE(Process_Until([&] { return runner.Run.Windows->Objects.Object_Table[1].Number == 0; }));
    // The 0 is NUMBER_OBJECTS after form 1 is gone: button 3 went with its form, and button 2 had
    // been deleted before.
    EXPECT_EQ(runner.Host.Printed, "deleted 2\n0\n");
    // No error text reached the editor.
    EXPECT_EQ(runner.Host.Editor_Texts, std::vector<std::string>{});
}

TEST(Events, ATimerTicksUntilItIsTurnedOff) {
    Program_Runner runner;
    runner.Execute({"LABEL T", "DIM N%", "TIMER 4", "TIMER_INTERVAL 4, 20", "ON_TIMER 4, T", "END", "T:",
                    "N% = N% + 1", "PRINT \"tick \"; N%", "IF N% = 3 THEN TIMER_OFF 4", "RETURN"});
    // One line such as "tick 1\n" has 7 characters, so 21 characters are three ticks.
    EXPECT_TRUE(Process_Until([&] { return runner.Host.Printed.size() >= 21; }));
    // Over seven intervals of 20 milliseconds, long enough for a timer still running to show
    // another tick.
    Process_Until([] { return false; }, 150); // no fourth tick
    EXPECT_EQ(runner.Host.Printed, "tick 1\ntick 2\ntick 3\n");
}

TEST(Events, AnIntervalRoundedToZeroKeepsTheTimerOnWithoutTicks) {
    Program_Runner runner;
    runner.Execute({"LABEL T", "TIMER 4", "ON_TIMER 4, T", "TIMER_INTERVAL 4, 0.5", "END", "T:", "PRINT \"tick\"",
                    "RETURN"});
    // An interval of 0 is refused as an error, but 0.5 passes that test and is rounded to 0
    // afterwards, so the stored interval can be 0 while the timer is on.
    const Object_Component& timer = *runner.Run.Windows->Objects.Components[4];
    EXPECT_TRUE(timer.Timer_Enabled);
    EXPECT_EQ(timer.Timer_Interval, 0);
    // A Qt timer with interval 0 fires whenever the event loop has nothing else to do, so it must
    // not be started here.
    EXPECT_FALSE(timer.Timer->isActive());
    Process_Until([] { return false; }, 100);
    EXPECT_EQ(runner.Host.Printed, "");
}

TEST(Events, MouseButtonsRecordRightAndEverythingElseAsLeft) {
    Program_Runner runner;
    runner.Execute({"ALPHA 1", "END"});
    QWidget* label = Widget_Of(runner, 1);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 6), label->mapToGlobal(QPointF(5, 6)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    // Sent straight to the label, so the record gets the position inside the widget: 5 and 6.
    QCoreApplication::sendEvent(label, &right);
    QMouseEvent middle(QEvent::MouseButtonPress, QPointF(7, 8), label->mapToGlobal(QPointF(7, 8)), Qt::MiddleButton,
                       Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &middle);
    const Object_Record& record = runner.Run.Windows->Objects.Object_Table[1];
    EXPECT_EQ(record.Right_Down, 1);
    EXPECT_EQ(record.Right_Down_X, 5);
    EXPECT_EQ(record.Left_Down, 1);
    // The 8 comes from the middle button, which is recorded in the left button's fields.
    EXPECT_EQ(record.Left_Down_Y, 8);
    EXPECT_EQ(record.Clicked, 0); // a press alone is no click
}

TEST(Events, KeysReachTheFocusedControlAndFormZeroWithWindowsCodes) {
    Program_Runner runner;
    runner.Execute({"LABEL K, F", "EDIT 1", "ON_KEY_DOWN 1, K", "ON_KEY_DOWN 0, F", "END", "K:",
                    "PRINT \"edit \"; KEY_DOWN_CODE; \" \"; KEY_DOWN_SPECIAL", "RETURN", "F:",
                    "PRINT \"form \"; KEY_DOWN_CODE; \" \"; KEY_DOWN_SPECIAL", "RETURN"});
    // Each handler reads the codes of the last key: let it run before the next key.
    const auto handled = [&runner](std::size_t lines) {
        // A handler prints one line, so the number of line ends tells how many handlers have run.
        return Process_Until([&] { return std::count(runner.Host.Printed.begin(), runner.Host.Printed.end(), '\n') >= static_cast<long>(lines); });
    };
    Widget_Of(runner, 1)->setFocus();
    // Expected as "edit 65 5": 65 is the virtual-key code of A, and 5 stands for Shift with Ctrl.
    QKeyEvent on_edit(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, "a");
    QCoreApplication::sendEvent(Widget_Of(runner, 1), &on_edit);
    EXPECT_TRUE(handled(1));
    Form0_Window(runner.Run).setFocus(); // the user clicks on the window: the edit loses the focus
    // Expected as "form 37 6": 37 is the left arrow, and 6 stands for Alt with Ctrl. The event
    // carries no text.
    QKeyEvent on_form(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier | Qt::ControlModifier);
    QCoreApplication::sendEvent(&Form0_Window(runner.Run), &on_form);
    EXPECT_TRUE(handled(2));
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q");
    QCoreApplication::sendEvent(&Form0_Window(runner.Run), &typed);
    EXPECT_TRUE(handled(3));
    EXPECT_EQ(runner.Host.Printed, "edit 65 5\nform 37 6\nform 81 0\n");
    // The key typed on the form is there, but not the "a" sent to the edit, and the arrow had no
    // text to add.
    EXPECT_EQ(runner.Run.Events.Key_Buffer, "q");
    // The last handler printed 81, yet the code is back to 0: a key that has been handled does not
    // stay behind.
    EXPECT_EQ(runner.Run.Events.Last_Key_Down, 0);
}

TEST(Events, AKeyThatTheFocusedControlLeavesIsNotTheWindows) {
    Program_Runner runner;
    runner.Execute({"LABEL F", "BUTTON 1", "ON_KEY_DOWN 0, F", "END", "F:", "PRINT \"form\"", "RETURN"});
    QWidget* button = Widget_Of(runner, 1);
    button->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(button, &key); // a button ignores X: Qt hands it on to the window
    // Gives a handler queued by mistake the time to run; checking at once would pass even if one
    // were waiting.
    Process_Until([] { return false; }, 50);
    EXPECT_EQ(runner.Host.Printed, "");
    EXPECT_EQ(runner.Run.Events.Key_Buffer, "");
}

TEST(Events, VirtualKeyCodesAndModifierCodes) {
    // The same Qt key can have two codes, depending on the keypad modifier: 7 gives 55 on the main
    // keys and 103 on the keypad.
    struct Key_Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Code;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier, 13},  {Qt::Key_Enter, Qt::KeypadModifier, 13},
                {Qt::Key_Escape, Qt::NoModifier, 27},  {Qt::Key_Space, Qt::NoModifier, 32},
                {Qt::Key_Left, Qt::NoModifier, 37},    {Qt::Key_Down, Qt::NoModifier, 40},
                {Qt::Key_7, Qt::NoModifier, 55},       {Qt::Key_7, Qt::KeypadModifier, 103},
                {Qt::Key_Z, Qt::NoModifier, 90},       {Qt::Key_F1, Qt::NoModifier, 112},
                {Qt::Key_F12, Qt::NoModifier, 123},    {Qt::Key_Delete, Qt::NoModifier, 46},
                {Qt::Key_Comma, Qt::NoModifier, 188},  {Qt::Key_Minus, Qt::KeypadModifier, 109}};
    for (const Key_Case& c : keys) {
        QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers);
        EXPECT_EQ(Virtual_Key_Of(event.key(), (event.modifiers() & Qt::KeypadModifier) != 0), c.Code) << c.Code;
        bool keypad = false;
        // Return and Enter both give 13, so the way back can name just one of them, and that is
        // Return.
        if (c.Key != Qt::Key_Enter) {
            EXPECT_EQ(Qt_Key_Of(c.Code, keypad), c.Key) << c.Code;
        }
    }
    // Shift alone is 1, Alt 2 and Ctrl 3; Shift with Alt is 4, Shift with Ctrl 5, Alt with Ctrl 6,
    // and the three together also 6. Left counts when Down is set too: it then gives 4, the same
    // as Shift with Alt, and otherwise 0.
    struct Modifier_Case {
        bool Shift, Alt, Ctrl, Left, Down;
        int Code;
    } modifiers[] = {{false, false, false, false, true, 0}, {true, false, false, false, true, 1},
                     {false, true, false, false, true, 2},  {false, false, true, false, true, 3},
                     {false, false, false, true, true, 4},  {false, false, false, true, false, 0},
                     {true, true, false, false, false, 4},  {true, false, true, false, true, 5},
                     {false, true, true, false, true, 6},   {true, true, true, false, false, 6}};
    for (const Modifier_Case& c : modifiers)
        EXPECT_EQ(Modifier_Code(c.Shift, c.Alt, c.Ctrl, c.Left, c.Down), c.Code) << c.Code;
}

// The core checks a script's key codes without the window system's keys:
// both must agree on which codes a key gives.
TEST(Events, TheCoreKnowsTheVirtualKeysThatTheWindowSystemMaps) {
    // Runs past both ends of the range 1 to 255 that scripts accept, so codes outside it must be
    // refused by both sides as well.
    for (int code = 0; code <= 300; ++code) {
        bool keypad = false;
        EXPECT_EQ(Virtual_Key_Has_Key(code), Qt_Key_Of(code, keypad) != Qt::Key_unknown) << code;
    }
}

TEST(Events, AThousandEventsQueuedWhileIdleEndTheProgram) {
    Program_Runner runner;
    runner.Execute({"LABEL H", "BUTTON 1", "ON_CLICK 1, H", "END", "H:", "RETURN"});
    // The event loop does not run between these calls, so no handler can empty the queue and it
    // grows until the limit ends the program.
    for (int i = 0; i < 1000; ++i) Event_Click(runner.Run, 1);
    // The error is reported once, with -1 in place of a statement's position, because the program
    // was idle.
    EXPECT_EQ(runner.Host.Editor_Texts,
              std::vector<std::string>{"-1/(27) Too much nested GOSUB or EVENTS (more than 1000)"});
    EXPECT_TRUE(runner.Run.Stop_Flag);
}

TEST(Events, ClosingAFormRunsItsHandlerAndOnlyHidesIt) {
    Program_Runner runner;
    runner.Execute({"LABEL C", "FORM 2", "ON_CLOSE 2, C", "END", "C:", "PRINT \"closing\"",
                    "RETURN"});
    QWidget* form = Widget_Of(runner, 2);
    ASSERT_TRUE(form->isVisible());
    // close() hides the form before it returns, while the handler waits for the event loop; that
    // is why visibility is checked first and the output after processing events.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Process_Until([&] { return !runner.Host.Printed.empty(); }));
    EXPECT_EQ(runner.Host.Printed, "closing\n");
    // The record still holds a form, so closing did not delete the object.
    EXPECT_EQ(runner.Run.Windows->Objects.Object_Table[2].Kind, Kind::Form);
}
