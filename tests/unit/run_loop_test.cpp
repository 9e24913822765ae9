// The run as a whole: the trace file, PRINT on FORM0's surface, the step of
// a one-line IF, and faults that escape a statement.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "windows/objects/window_state.h"
#include "program_runner.h"

using namespace kestrilon;

namespace {

std::vector<std::string> Trace_Rests(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> rests;
    for (std::string line; std::getline(file, line);) {
        // date "|" time, then the rest: keep what follows the time's last digit
        const std::size_t bar = line.find('|');
        std::size_t start = line.find("->", bar);
        if (start == std::string::npos) start = line.find("***", bar);
        rests.push_back(start == std::string::npos ? line : line.substr(start));
    }
    return rests;
}

int Dark_Pixels(const QImage& image, QRect area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

} // namespace

TEST(Run_Loop, TraceHasALinePerStatementAndClosesAtTheEnd) {
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/trace.txt").toStdString();
    Program_Runner runner;
    const std::string result = runner.Execute({"TRACE_ON \"" + path + "\"", "DIM A%", "IF A% = 0 THEN A% = 1",
                                               "A% = 2 : A% = 3"});
    EXPECT_EQ(result, "");
    EXPECT_EQ(Trace_Rests(path), (std::vector<std::string>{"*** TRACE ON ***", "->line=2", "->line=3", "->line=4",
                                                           "->line=4", "*** TRACE OFF ***"}));
}

TEST(Run_Loop, TraceTwiceIsRefusedAndTheErrorIsTraced) {
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/trace.txt").toStdString();
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"TRACE_ON \"" + path + "\"", "TRACE_ON \"" + path + "\""}),
              "|2/(146) TRACE already running");
    EXPECT_EQ(Trace_Rests(path), (std::vector<std::string>{"*** TRACE ON ***", "->line=2",
                                                           "*** ERROR n\xB0" "146: TRACE already running",
                                                           "*** ERROR TRACE OFF ***"}));
}

TEST(Run_Loop, TraceFileThatCannotBeCreatedIsAFaultWithItsLine) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"PRINT 1", "TRACE_ON \"/no/such/folder/trace.txt\""}),
              "1\n|2/Cannot create file \"/no/such/folder/trace.txt\"");
    EXPECT_FALSE(runner.Run.Program_Running);
}

// A trace that cannot be written (a full device) ends the run with a fault at
// the statement whose line failed: TRACE_ON itself, or an error caught by
// ON_ERROR_GOTO whose trace line fails.
TEST(Run_Loop, TraceThatCannotBeWrittenIsAFaultWithItsLine) {
    const struct {
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        {{"PRINT 1", "TRACE_ON \"/dev/full\"", "PRINT 2"}, "1\n|2/Cannot write the trace file \"/dev/full\""},
        {{"TRACE_ON \"/dev/full\"", "TRACE_OFF"}, "|1/Cannot write the trace file \"/dev/full\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program[0]);
        Program_Runner runner;
        EXPECT_EQ(runner.Execute(c.program), c.expected);
        EXPECT_EQ(runner.Host.Last_Exit_Status, 1);
        EXPECT_FALSE(runner.Run.Trace_On);
        EXPECT_EQ(runner.Run.Trace_File, nullptr);
    }
}

TEST(Run_Loop, PrintDrawsOnFormZeroFourteenPixelsApart) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"PRINT \"W\";", "PRINT \"W\"", "PRINT \"WW\""}), "WW\nWW\n");
    const QImage& image = runner.Run.Windows->Form0_Surface.Image();
    ASSERT_EQ(image.size(), QSize(600, 480));
    const int width = runner.Run.Windows->Form0_Surface.Text_Width("W");
    EXPECT_GT(Dark_Pixels(image, QRect(0, 0, width, 14)), 0);
    EXPECT_GT(Dark_Pixels(image, QRect(width, 0, width, 14)), 0);  // after a semicolon: same line
    EXPECT_GT(Dark_Pixels(image, QRect(width, 14, width, 14)), 0); // the next PRINT: 14 pixels down
    EXPECT_EQ(Dark_Pixels(image, QRect(0, 30, 600, 100)), 0);
    EXPECT_EQ(runner.Run.Print.Print_Y, 28);
    EXPECT_EQ(runner.Run.Print.Print_X, 0);
}

TEST(Run_Loop, PrintItemsAndNumbersAsTheEvaluatorWritesThem) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"DIM A$", "A$ = \"x\"", "PRINT \"A\"; \"B\"", "PRINT \"A\", \"B\"", "PRINT 1.50",
                              "PRINT A$; 2; LEN(A$)", "PRINT", "PRINT 0.1 + 0.2"}),
              "AB\nAB\n1.50\nx21\n\n0.3\n");
}

TEST(Run_Loop, AProgramOfOnlyCommentsRunsNothing) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"' nothing", "REM here", ""}), "");
    EXPECT_EQ(runner.Run.Last_Index, -1);
    EXPECT_FALSE(runner.Run.Stop_Flag);
}

TEST(Run_Loop, ResetClearsTheStateOfThePreviousRun) {
    Program_Runner runner;
    runner.Execute({"DIM A%", "LABEL L", "ON_ERROR_GOTO L", "A% = 5", "END", "L:"});
    EXPECT_TRUE(runner.Run.On_Error_Active);
    EXPECT_EQ(runner.Execute({"PRINT NUMBER_VARIABLES", "DIM A%", "PRINT A%"}), "18\n0\n");
    EXPECT_FALSE(runner.Run.On_Error_Active);
}

// A run that stops deep inside its state (in a SUB called from a GOSUB of
// the error handler) leaves nothing of one execution to the next: the reset
// gives every such field its starting value, and keeps what belongs to the
// process.
TEST(Run_Loop, ResetLeavesNothingOfAnExecutionAndKeepsTheProcess) {
    Program_Runner runner;
    runner.Run.Step_Limit = 200; // stops the endless WHILE inside the SUB
    const std::string printed =
        runner.Execute({"ERROR_FRENCH", "DIM A%", "LABEL G", "LABEL H", "ON_ERROR_GOTO H", "C% = 1", "END", "H:",
                        "GOSUB G", "END", "G:", "S(1)", "RETURN", "SUB S(X%)", "DIM_LOCAL B%", "WHILE 1 = 1",
                        "END_WHILE", "END_SUB"});
    Run_State& run = runner.Run;
    ASSERT_GT(run.Gosub_Depth, 0) << printed;
    ASSERT_TRUE(run.Inside_Sub);
    ASSERT_NE(run.Error_Number, 0);
    ASSERT_TRUE(run.On_Error_Active);
    const int variables_after_reset = [] {
        Program_Runner fresh;
        Init_Analyseur_De_Ligne(fresh.Run);
        return fresh.Run.Variables.Variable_Count;
    }();

    Init_Analyseur_De_Ligne(run);
    EXPECT_FALSE(run.Stop_Flag);
    EXPECT_EQ(run.Current_Index, 0);
    EXPECT_EQ(run.Gosub_Depth, 0);
    EXPECT_EQ(run.Gosub_Stack, std::vector<int>(Initial_Gosub_Stack_Size));
    EXPECT_FALSE(run.Inside_Sub);
    EXPECT_EQ(run.Sub_Call_Depth, 0);
    EXPECT_TRUE(run.Active_Sub_Names.empty());
    EXPECT_FALSE(run.On_Error_Active);
    EXPECT_EQ(run.Error_Number, 0);
    EXPECT_EQ(run.Error_Line, "");
    EXPECT_FALSE(run.Trace_On);
    EXPECT_EQ(run.Trace_File, nullptr);
    EXPECT_EQ(run.Labels.Label_Count, 1);
    EXPECT_EQ(run.Variables.Variable_Count, variables_after_reset); // the system variables alone
    EXPECT_TRUE(run.Events.Pending_Events.empty());
    EXPECT_EQ(run.Message_Language, 2); // ERROR_FRENCH holds for the process
}
