// The object table: creation, deletion, PARENT and the targets, run as
// whole programs; each case gives what the program printed and the error
// the editor received ("line/(number) message").
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "windows/objects/window_state.h"
#include "program_runner.h"
#include "windows/shell/form_window.h"

using namespace kestrilon;

// Many cases break two rules at once to show which is tested first. DELETE 0 gives 84 even when
// FORM0 is the 2D target, so FORM0 is refused before the targets are looked at. DELETE 36 is out
// of range in a fresh table, while DELETE 7 is in range and merely not created. Linking depends on
// both kinds: CONTAINER_OPTION takes an OPTION but refuses a BUTTON.
TEST(Object_Table, StatementErrorsComeInTheirOrder) {
    struct Case {
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        {{"BUTTON 0"}, "|1/(47) OBJECT number out of range"},
        {{"BUTTON 10000"}, "|1/(47) OBJECT number out of range"},
        {{"BUTTON 1 +"}, "|1/(46) Not correct expression in OBJECT number : "},
        {{"BUTTON 3", "EDIT 3"}, "|2/(62) OBJECT already defined"},
        {{"DELETE 0"}, "|1/(84) FORM0 cannot be deleted"},
        {{"2D_TARGET_IS 0", "DELETE 0"}, "|2/(84) FORM0 cannot be deleted"},
        {{"DELETE 36"}, "|1/(47) OBJECT number out of range"},
        {{"DELETE 7"}, "|1/(51) OBJECT does not exist (Not Created)"},
        {{"PICTURE 4", "2D_TARGET_IS 4", "DELETE 4"}, "|3/(85) OBJECT is a 2D TARGET and cannot be deleted"},
        {{"FORM 4", "COMMAND_TARGET_IS 4", "DELETE 4"}, "|3/(86) OBJECT is a COMMAND TARGET and cannot be deleted"},
        {{"MEMO 4", "PRINT_TARGET_IS 4", "DELETE 4"}, "|3/(87) OBJECT is a PRINT TARGET and cannot be deleted"},
        // The 2D target is tested before the command target.
        {{"FORM 4", "COMMAND_TARGET_IS 4", "2D_TARGET_IS 4", "DELETE 4"},
         "|4/(85) OBJECT is a 2D TARGET and cannot be deleted"},
        {{"BUTTON 5", "PARENT 5, 5"}, "|2/(88) An OBJECT cannot be father of itself"},
        // A FORM is refused before its father is even evaluated.
        {{"FORM 5", "PARENT 5, 1 +"}, "|2/(50) Not successful command for this kind of OBJECT"},
        {{"BUTTON 5", "PARENT 5, 1 +"}, "|2/(46) Not correct expression in OBJECT number : "},
        {{"BUTTON 5", "PARENT 5, 6"}, "|2/(51) OBJECT does not exist (Not Created)"},
        {{"BUTTON 5", "BUTTON 6", "PARENT 5, 6"}, "|3/(89) Impossible to link"},
        {{"SUB_MENU 5", "FORM 6", "PARENT 5, 6"}, "|3/(89) Impossible to link"},
        {{"OPTION 5", "CONTAINER_OPTION 6", "PARENT 5, 6", "PRINT \"linked\""}, "linked\n"},
        {{"BUTTON 5", "CONTAINER_OPTION 6", "PARENT 5, 6"}, "|3/(89) Impossible to link"},
        {{"BUTTON 5", "COMMAND_TARGET_IS 5"}, "|2/(50) Not successful command for this kind of OBJECT"},
        {{"FORM 5", "2D_TARGET_IS 5", "EDIT 6", "2D_TARGET_IS 6"},
         "|4/(50) Not successful command for this kind of OBJECT"},
        {{"EDIT 5", "INPUT_SOURCE_IS 5", "MEMO 6", "INPUT_SOURCE_IS 6"},
         "|4/(50) Not successful command for this kind of OBJECT"},
        {{"COMMAND_TARGET_IS 9"}, "|1/(51) OBJECT does not exist (Not Created)"},
    };
    for (const Case& c : cases) {
        // A new runner for each case keeps the objects and targets of one program out of the next.
        Program_Runner runner;
        EXPECT_EQ(runner.Execute(c.program), c.expected) << c.program.back();
    }
}

TEST(Object_Table, NumbersRoundHalvesToEvenAndGrowTheTable) {
    Program_Runner runner;
    // 2.5 rounds to 2 and 3.5 to 4, so slot 3 stays empty. 9999 is the highest number allowed, as
    // BUTTON 10000 is refused.
    EXPECT_EQ(runner.Execute({"BUTTON 2.5", "BUTTON 3.5", "EDIT 9999", "END"}), "");
    const Object_State& objects = runner.Run.Windows->Objects;
    EXPECT_EQ(objects.Object_Table[2].Kind, Kind::Button);
    EXPECT_EQ(objects.Object_Table[4].Kind, Kind::Button);
    // Number 0 in a slot above 0 marks it as free; later tests rely on this to see that an object
    // is gone.
    EXPECT_EQ(objects.Object_Table[3].Number, 0);
    EXPECT_EQ(objects.Max_Object_Number, 9999);
    // Slot 0 belongs to FORM0, so the highest number 9999 needs 10000 slots. FORM0 is not part of
    // Object_Count, which is 3 here.
    EXPECT_EQ(objects.Object_Table.size(), 10000u);
    EXPECT_EQ(objects.Object_Table[9999].Kind, Kind::Edit);
    EXPECT_EQ(objects.Object_Count, 3);
    EXPECT_EQ(objects.Kind_Tables[Kind::Button].Live_Count, 2);
}

// The refused EDIT must leave no trace: neither the total nor the count of its kind may grow
// before the number is found to be taken.
TEST(Object_Table, ASecondCreationLeavesTheFirstObjectUntouched) {
    Program_Runner runner;
    runner.Execute({"BUTTON 3", "EDIT 3"});
    const Object_State& objects = runner.Run.Windows->Objects;
    EXPECT_EQ(objects.Object_Table[3].Kind, Kind::Button);
    EXPECT_EQ(objects.Object_Count, 1);
    EXPECT_EQ(objects.Kind_Tables[Kind::Edit].Live_Count, 0);
}

TEST(Object_Table, InvisibleHelpersBelongToNoWindow) {
    Program_Runner runner;
    runner.Execute({"FORM 1", "COMMAND_TARGET_IS 1", "DLIST 3", "TIMER 4", "IMAGE 5", "BUTTON 6", "END"});
    const Object_State& objects = runner.Run.Windows->Objects;
    // A Parent of -1 means no father at all, unlike 0, which is FORM0. The command target is form
    // 1 here, so a helper that wrongly took the target as its father would show 1.
    for (int n : {3, 4, 5}) EXPECT_EQ(objects.Object_Table[static_cast<std::size_t>(n)].Parent, -1) << n;
    EXPECT_EQ(objects.Object_Table[3].Kind, 26);
    EXPECT_EQ(objects.Object_Table[6].Parent, 1);
    EXPECT_EQ(objects.Object_Table[1].Parent, 0);
}

TEST(Object_Table, DeletingAFormDeletesWhatItHoldsAtEveryDepth) {
    Program_Runner runner;
    // 3 sits in the panel 2 on form 1; 5 was made on FORM0 and moved into the
    // panel; 6 stays on FORM0; 7 is a menu of the form with its entry 8.
    runner.Execute({"FORM 1", "COMMAND_TARGET_IS 1", "PANEL 2", "MAIN_MENU 7", "SUB_MENU 8", "PARENT 8, 7",
                    "COMMAND_TARGET_IS 0", "BUTTON 3", "PARENT 3, 2", "EDIT 5", "PARENT 5, 2", "CHECK 6",
                    "DELETE 1", "END"});
    EXPECT_EQ(runner.Host.Editor_Texts, std::vector<std::string>{});
    const Object_State& objects = runner.Run.Windows->Objects;
    for (int n : {1, 2, 3, 5, 7, 8}) EXPECT_EQ(objects.Object_Table[static_cast<std::size_t>(n)].Number, 0) << n;
    EXPECT_EQ(objects.Object_Table[6].Kind, Kind::Check);
    EXPECT_EQ(objects.Object_Count, 1);
    EXPECT_EQ(objects.Kind_Tables[Kind::Panel].Live_Count, 0);
    EXPECT_TRUE(objects.Number_Of_Part.size() >= 2); // FORM0's parts stay
    // The map leads from the parts of the widgets to object numbers. An entry left behind by a
    // deleted object would still lead to a freed slot, so only FORM0 and the surviving check box 6
    // may appear.
    for (const auto& [part, number] : objects.Number_Of_Part) EXPECT_TRUE(number == 0 || number == 6) << number;
}

// Unlike a form, a deleted sub menu does not take its entries along. 3 and 4 keep their slots and
// their kind but lose their father, so a later PARENT can still refer to them.
TEST(Object_Table, ASubMenuLeavesItsOwnEntriesAliveWithoutFather) {
    Program_Runner runner;
    runner.Execute({"MAIN_MENU 1", "SUB_MENU 2", "PARENT 2, 1", "SUB_MENU 3", "PARENT 3, 2", "SUB_MENU 4",
                    "PARENT 4, 2", "DELETE 2", "END"});
    const Object_State& objects = runner.Run.Windows->Objects;
    EXPECT_EQ(objects.Object_Table[2].Number, 0);
    for (int n : {3, 4}) {
        EXPECT_EQ(objects.Object_Table[static_cast<std::size_t>(n)].Kind, Kind::Sub_Menu);
        EXPECT_EQ(objects.Object_Table[static_cast<std::size_t>(n)].Parent, -1);
        // An action without associated objects is shown in no menu, so the entries are detached in
        // Qt too and not only in the table.
        EXPECT_TRUE(objects.Components[static_cast<std::size_t>(n)]->Action->associatedObjects().isEmpty());
    }
    EXPECT_TRUE(objects.Components[1]->Bar->actions().isEmpty());
}

TEST(Object_Table, AMainMenuBecomesTheMenuBarOfItsForm) {
    Program_Runner runner;
    // MAIN_MENU 4 comes second and must not displace the bar that menu 1 already gave to the form.
    runner.Execute({"MAIN_MENU 1", "SUB_MENU 2", "PARENT 2, 1", "SUB_MENU 3", "PARENT 3, 2", "MAIN_MENU 4", "END"});
    Form_Window& form0 = Form0_Window(runner.Run);
    const Object_State& objects = runner.Run.Windows->Objects;
    EXPECT_EQ(form0.Menu_Bar(), objects.Components[1]->Bar.data());
    ASSERT_EQ(form0.Menu_Bar()->actions().size(), 1);
    // Entry 2 holds a menu of its own because 3 was linked to it; the action in the bar must be
    // the very one the component owns, not a copy.
    QAction* entry = form0.Menu_Bar()->actions().first();
    EXPECT_EQ(entry, objects.Components[2]->Action.get());
    ASSERT_NE(entry->menu(), nullptr);
    EXPECT_EQ(entry->menu()->actions().first(), objects.Components[3]->Action.get());
    // With menu 1 deleted the place is free, so menu 4 becomes the bar this time. The form0
    // reference outlives the new run, since FORM0 is not made anew.
    runner.Execute({"MAIN_MENU 1", "DELETE 1", "MAIN_MENU 4", "END"});
    EXPECT_EQ(form0.Menu_Bar(), runner.Run.Windows->Objects.Components[4]->Bar.data()); // the window may take another
}

TEST(Object_Table, ParentMovesTheControlAndKeepsItsPlace) {
    Program_Runner runner;
    runner.Execute({"CONTAINER 1", "BUTTON 2", "PARENT 2, 1", "END"});
    const Object_State& objects = runner.Run.Windows->Objects;
    EXPECT_EQ(objects.Object_Table[2].Parent, 1);
    QWidget* button = objects.Components[2]->Widget.data();
    EXPECT_EQ(button->parentWidget(), objects.Components[1]->Widget.data());
    // The position counts from the new father, so the button keeps 0, 0 and its size of 75 by 25
    // inside the container.
    EXPECT_EQ(button->geometry(), QRect(0, 0, 75, 25));
}

TEST(Object_Table, TargetsKeepTheirValueWhenRefusedAndReturnToFormZero) {
    Program_Runner runner;
    runner.Execute({"FORM 1", "COMMAND_TARGET_IS 1", "BUTTON 2", "COMMAND_TARGET_IS 2"});
    // The last statement was refused because a button cannot be a command target, and the target
    // from before it still stands.
    EXPECT_EQ(runner.Run.Windows->Objects.Target_Command, 1);
    EXPECT_EQ(runner.Run.Windows->Objects.Object_Table[2].Parent, 1);
    // The refusal above left its message in the recorded texts; it is cleared before the second
    // program runs.
    runner.Host.Editor_Texts.clear();
    runner.Execute({"FORM 1", "COMMAND_TARGET_IS 1", "COMMAND_TARGET_IS 0", "BUTTON 2", "PRINT_TARGET_IS 1",
                    "INPUT_SOURCE_IS 1", "END"});
    // The button was made after the target had gone back to 0, so it belongs to FORM0 although
    // form 1 exists.
    EXPECT_EQ(runner.Run.Windows->Objects.Object_Table[2].Parent, 0);
    EXPECT_EQ(runner.Run.Windows->Objects.Target_Print_Kind, Kind::Form);
    EXPECT_EQ(runner.Run.Windows->Objects.Input_Source_Kind, Kind::Form);
}

TEST(Object_Table, ARunResetFreesEveryObjectAndTheTableShrinksBack) {
    Program_Runner runner;
    runner.Execute({"FORM 100", "COMMAND_TARGET_IS 100", "BUTTON 200", "END"});
    EXPECT_EQ(runner.Run.Windows->Objects.Max_Object_Number, 200);
    // Starting the next run does the clearing. This program creates nothing, so whatever is
    // counted afterwards would be left over from the first one, whose highest number was 200.
    runner.Execute({"PRINT NUMBER_OBJECTS; NUMBER_COMMAND_TARGET", "END"});
    EXPECT_EQ(runner.Run.Windows->Objects.Max_Object_Number, Initial_Object_Capacity);
    EXPECT_EQ(runner.Run.Windows->Objects.Object_Count, 0);
}

// FORM0 is not deleted between runs, so the reset has to put back each property a program may have
// changed. The first program alters the border, cursor, enabled state, font, caption and width,
// and the second one only ends.
TEST(Object_Table, ARunResetGivesFormZeroItsDefaultsBack) {
    Program_Runner runner;
    runner.Execute({"BORDER_HIDE 0", "CURSOR_CROSS 0", "INACTIVE 0", "FONT_BOLD 0", "CAPTION 0, \"Mine\"",
                    "WIDTH 0, 200", "END"});
    const Form_Window& form = Form0_Window(runner.Run);
    // Makes sure the first program really took the border away; otherwise the check after the
    // reset would prove nothing.
    ASSERT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    runner.Execute({"END"});
    EXPECT_FALSE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.windowType(), Qt::Window);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(form.font().bold());
    EXPECT_EQ(form.windowTitle().toStdString(), Interpreter_Caption);
    EXPECT_EQ(form.width(), 600);
}

TEST(Object_Table, ManyObjectsCreatedAndDeletedLeaveNoWidgetBehind) {
    Program_Runner runner;
    // Taken before the run; the widget must stay valid throughout, as it is searched for leftover
    // children at the end.
    QWidget* client = Form0_Window(runner.Run).Client();
    runner.Execute({"DIM I%", "FOR I% = 1 TO 9999", "BUTTON I%", "NEXT I%", "FOR I% = 1 TO 9999", "DELETE I%",
                    "NEXT I%", "END"});
    EXPECT_EQ(runner.Host.Editor_Texts, std::vector<std::string>{});
    EXPECT_EQ(runner.Run.Windows->Objects.Object_Count, 0);
    // Qt carries out deleteLater only when its deferred events are delivered, and no event loop
    // runs here. Without this call, widgets already given up could still be found as children
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(client->findChildren<QWidget*>().isEmpty());
    // At most the parts of FORM0 itself may remain, after 9999 buttons have come and gone.
    EXPECT_TRUE(runner.Run.Windows->Objects.Number_Of_Part.size() <= 2);
}
