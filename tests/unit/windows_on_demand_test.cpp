// A console run without windows makes them at the first statement, function
// or system variable that needs them, and only then.
#include "evaluator_test_fixture.h"

#include "core/statements/keyword_table.h"
#include "test_application.h"
#include "core/values/system_variables.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/print_output.h"
#include "core/values/function_rules.h"

namespace kestrilon {
namespace {

// A name missing from the rules would only cost speed (its function would
// make the windows), but it is a slip all the same.
TEST(Windows_On_Demand, Every_Function_Said_Plain_Is_A_Function) {
    for (const std::string_view name : Functions_Without_Windows) {
        bool found = false;
        for (const Function_Rule& rule : Function_Rules())
            if (const Function_Entry* entry = Find_Function(rule, name)) found = found || !entry->Needs_Windows;
        EXPECT_TRUE(found) << name;
    }
}

TEST(Windows_On_Demand, Statements_On_Objects_Need_Windows_And_Flow_Does_Not) {
    const auto code = [](std::string_view name) {
        for (const Keyword& keyword : All_Keywords())
            if (keyword.Name == name) return keyword.Code;
        ADD_FAILURE() << name;
        return 0;
    };
    for (const char* plain : {"PRINT", "FOR", "NEXT", "WHILE", "GOSUB", "DIM", "FILE_OPEN_READ", "CHAIN", "END"})
        EXPECT_FALSE(Statement_Needs_Windows(code(plain))) << plain;
    for (const char* windowed : {"BUTTON", "CLS", "2D_LINE", "INPUT", "ON_CLICK", "SPRITE", "SCENE3D", "PLAY"})
        EXPECT_TRUE(Statement_Needs_Windows(code(windowed))) << windowed;
}

class Deferred_Windows_Test : public Evaluator_Test {
  protected:
    Deferred_Windows_Test() {
        run.Windows_Deferred = true;
        host.Windows_Run = [this] { run.Windows_Deferred = false; };
    }
};

TEST_F(Deferred_Windows_Test, Functions_On_Numbers_And_Texts_Make_No_Windows) {
    EXPECT_EQ(Evaluate_Numeric(run, "LEN(\"abc\")+MOD(7,2)+INT(2.5)+ASC(MID$(\"xyz\",2,1))"), 3 + 1 + 2 + 121);
    EXPECT_EQ(host.Windows_Made, 0);
    EXPECT_TRUE(run.Windows_Deferred);
}

TEST_F(Deferred_Windows_Test, A_Function_On_Objects_Makes_Them_Once) {
    EXPECT_EQ(Evaluate_Numeric(run, "OBJECT_EXISTS(3)+OBJECT_EXISTS(4)"), 0.0);
    EXPECT_EQ(host.Windows_Made, 1);
    EXPECT_FALSE(run.Windows_Deferred);
}

TEST_F(Deferred_Windows_Test, Screen_Size_Makes_Them) {
    Ensure_Test_Application();
    double width = 0;
    ASSERT_TRUE(Read_System_Real(run, "SCREEN_X", width));
    EXPECT_EQ(host.Windows_Made, 1);
}

TEST_F(Deferred_Windows_Test, A_Host_That_Makes_None_Is_A_Fault) {
    host.Windows_Run = nullptr;
    double width = 0;
    EXPECT_THROW(Read_System_Real(run, "SCREEN_X", width), Statement_Fault);
}

TEST_F(Deferred_Windows_Test, Printed_Texts_Are_Written_At_Once_And_Kept_For_Form0) {
    Print_Text(run, "kept", true);
    Print_Text(run, " open", false);
    EXPECT_EQ(host.Printed, "kept open\n");
    EXPECT_EQ(host.Windows_Made, 0);
    ASSERT_EQ(run.Print.Kept_For_Form0.size(), 2u);
    EXPECT_TRUE(run.Print.Kept_For_Form0[0].Stay);
    EXPECT_FALSE(run.Print.Kept_For_Form0[1].Stay);
    // The print position moves when they are drawn, not before.
    EXPECT_EQ(run.Print.Print_Y, 0.0);
}

TEST_F(Deferred_Windows_Test, Too_Many_Kept_Texts_Make_The_Windows) {
    // The test host makes no FORM0 and draws nothing kept: the text that
    // does not fit is drawn on a stand-in.
    Ensure_Test_Application();
    for (int i = 0; i < 1024; ++i) Print_Text(run, "x", false);
    EXPECT_EQ(host.Windows_Made, 0);
    Print_Text(run, "one more", false);
    EXPECT_EQ(host.Windows_Made, 1);
    EXPECT_EQ(run.Print.Kept_For_Form0.size(), 1024u);
}

} // namespace
} // namespace kestrilon
