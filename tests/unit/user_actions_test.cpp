// Scripted user actions reach the program's objects as a user's would: on
// the widgets (items picked, boxes ticked, sliders stopped at their ends),
// and not at all where a user cannot reach.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>

#include "windows/objects/window_state.h"
#include "core/start/event_script.h"
#include "windows/shell/user_actions.h"
#include "program_runner.h"
#include "windows/shell/form_window.h"

using namespace kestrilon;

namespace {

// A program idle after END with a LIST 1, COMBO 2, CHECK 3, TRACK_BAR 4,
// EDIT 5 and BUTTON 6, each printing its number when clicked or changed.
struct Idle_Program : Program_Runner {
    Idle_Program() {
        Execute({"LABEL PRESSED, CHANGED", "LIST 1", "COMBO 2", "CHECK 3", "TRACK_BAR 4", "EDIT 5", "BUTTON 6",
                 "ON_CLICK 1, PRESSED", "ON_CLICK 2, PRESSED", "ON_CLICK 3, PRESSED", "ON_CLICK 6, PRESSED",
                 "ON_CHANGE 4, CHANGED", "ON_CHANGE 5, CHANGED", "END", "PRESSED:", "PRINT \"click \"; NUMBER_CLICK",
                 "RETURN", "CHANGED:", "PRINT \"change \"; NUMBER_CHANGE", "RETURN"});
        Form0_Window(Run).show(); // a user reaches only what is shown
    }
    template <typename Widget> Widget* Widget_Of(int n) {
        return qobject_cast<Widget*>(Component_Of(Run, n)->Widget.data());
    }
    // Delivers the script's actions, then lets the queued handlers run.
    std::string Play(const std::string& script) {
        std::vector<Script_Action> actions;
        Script_Error error;
        EXPECT_TRUE(Parse_Event_Script(script, actions, error)) << error.Reason;
        std::string reasons;
        for (const Script_Action& action : actions) reasons += Deliver_User_Action(Run, action, Held);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        return reasons;
    }
    std::string Take_Printed() { return std::exchange(Host.Printed, std::string()); }
    Qt::MouseButtons Held;
};

} // namespace

TEST(User_Actions, SelectPicksTheItemOfAListOrCombo) {
    Idle_Program program;
    program.Widget_Of<QListWidget>(1)->addItems({"one", "two", "three"});
    program.Widget_Of<QComboBox>(2)->addItems({"red", "green"});

    EXPECT_EQ(program.Play("select 1 2\nselect 2 2"), "");
    EXPECT_EQ(program.Widget_Of<QListWidget>(1)->currentRow(), 1);
    EXPECT_EQ(program.Widget_Of<QComboBox>(2)->currentIndex(), 1);
    EXPECT_EQ(program.Take_Printed(), "click 2\nclick 2\n"); // both handlers read the last click

    EXPECT_EQ(program.Play("select 1 4"), "LIST 1 has no item 4 (it has 3)");
    EXPECT_EQ(program.Play("select 6 1"), "select does not apply to BUTTON 6");
    EXPECT_EQ(program.Take_Printed(), "");
}

TEST(User_Actions, ClicksTickABoxAndMovesStopAtTheEnds) {
    Idle_Program program;
    EXPECT_EQ(program.Play("click 3"), "");
    EXPECT_TRUE(program.Widget_Of<QCheckBox>(3)->isChecked());
    EXPECT_EQ(program.Take_Printed(), "click 3\n");

    EXPECT_EQ(program.Play("position 4 99"), "");
    EXPECT_EQ(program.Widget_Of<QSlider>(4)->value(), 10); // a track bar goes from 0 to 10
    EXPECT_EQ(program.Take_Printed(), "change 4\n");
}

TEST(User_Actions, WhatAUserCannotReachTakesNoAction) {
    Idle_Program program;
    program.Widget_Of<QLineEdit>(5)->setReadOnly(true);
    program.Widget_Of<QWidget>(6)->hide();
    program.Widget_Of<QCheckBox>(3)->setEnabled(false);
    EXPECT_EQ(program.Play("text 5 typed\nclick 6\nclick 3\nkeydown 5 65"), "");
    EXPECT_EQ(program.Widget_Of<QLineEdit>(5)->text(), "");
    EXPECT_FALSE(program.Widget_Of<QCheckBox>(3)->isChecked());
    EXPECT_EQ(program.Take_Printed(), "");
}

TEST(User_Actions, ObjectsThatDoNotExistOrTakeNoSuchAction) {
    Idle_Program program;
    EXPECT_EQ(program.Play("click 7"), "object 7 does not exist");
    EXPECT_EQ(program.Play("click 9999"), "object 9999 does not exist");
    EXPECT_EQ(program.Play("close 6"), "close does not apply to BUTTON 6");
    EXPECT_EQ(program.Play("text 0 x"), "text does not apply to FORM0");
    EXPECT_EQ(program.Play("position 5 1"), "position does not apply to EDIT 5");
}
