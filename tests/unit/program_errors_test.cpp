// Errors of whole programs: each case is a short program and what it printed
// before the error was sent to the editor ("line/(number) message").
#include <gtest/gtest.h>

#include "program_runner.h"

using namespace kestrilon;

// The bar splits what was printed from what was reported, so a text that starts with it also
// proves that nothing was printed first. The SELECT and IF structure errors carry -1 in place of a
// line number. Many cases sit at a limit: with DIM A(10) the indexes 11 and -1 are refused, and
// WAIT 0 and PAUSE 30001 lie just outside 1 to 30000. For undefined labels the error belongs to
// the LABEL line, so "L1 stays" is not printed although L1 exists.
TEST(Program_Errors, EachStatementReportsItsNumberAndLine) {
    struct Case {
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        {{"DIM A(1, 2, 3)"}, "|1/(36) Too many dimensions in array variable"},
        {{"DIM N%", "DIM N%"}, "|2/(35) Name already defined"},
        {{"DIM DATE$"}, "|1/(35) Name already defined"},
        {{"DIM SIN(2, 2)"}, "|1/(37) Used name is a function name"},
        {{"DIM SIN(2)", "PRINT \"ok\""}, "ok\n"},
        {{"DIM NEG(-1)"}, "|1/(38) Not correct array size"},
        {{"DIM 1A"}, "|1/(27) Illegal variable name"},
        {{"Q = 1"}, "|1/(28) Not defined variable (DIM)"},
        {{"DIM A(10)", "A(11) = 0"}, "|2/(30) Array index overflow or underflow"},
        {{"DIM A(10)", "A(-1) = 0"}, "|2/(30) Array index overflow or underflow"},
        {{"DIM M(2, 2)", "M(1) = 0"}, "|2/(31) Not correct expression in variable index of array"},
        {{"TOP = 1"}, "|1/(24) Not correct expression : error in parameter number"},
        {{"END IF"}, "|1/(48) Not correct expression"},
        {{"GOTO"}, "|1/(48) Not correct expression"},
        {{"GOTO NOWHERE"}, "|1/(56) Not a legal label"},
        {{"LABEL L1, L2", "END", "L1:"}, "|1/(70) Label not defined (LABEL)"},
        {{"LABEL L1, L2", "GOTO L1", "END", "L1:", "PRINT \"L1 stays\""}, "|1/(70) Label not defined (LABEL)"},
        {{"LABEL L1", "LABEL L1", "END", "L1:"}, "|2/(68) Label defined twice"},
        {{"LABEL L1", "END", "L1:", "L1:"}, "|1/(149) LABEL found several times"},
        {{"L1:"}, "|1/(48) Not correct expression"}, // label statement before its LABEL
        {{"FOR I = 1 TO 2", "NEXT I"}, "|1/(28) Not defined variable (DIM)"},
        {{"DIM A$", "FOR A$ = 1 TO 2", "NEXT A$"}, "|2/(41) Loop FOR/NEXT : variable must be simple integer or simple real"},
        {{"DIM I", "FOR I 1 TO 2", "NEXT I"}, "|2/(25) \"=\" is missing"},
        {{"DIM I", "FOR I = 1 TOO 2", "NEXT I"}, "|2/(26) \"TO\" is missing"},
        {{"DIM I, J", "FOR I = 1 TO 2", "NEXT J"}, "|3/(58) Loop FOR/NEXT : error in the structure"},
        {{"RETURN"}, "|1/(83) RETURN without GOSUB"},
        {{"EXIT_FOR"}, "|1/(94) No loop FOR / NEXT"},
        {{"END_SUB"}, "|1/(152) END_SUB without CALL"},
        {{"DIM_LOCAL X"}, "|1/(153) DIM_LOCAL without SUB"},
        {{"F(1, 2)", "END", "SUB F(A)", "END_SUB"}, "|1/(156) Not correct parameter number in SUB call"},
        {{"F(1)", "END", "SUB F(A, B)", "END_SUB"}, "|1/(156) Not correct parameter number in SUB call"},
        {{"UNKNOWN(1)"}, "|1/(157) Call of unknown SUB"},
        {{"SUB F(A)", "END_SUB"}, "|1/(150) Not correct SUB name"}, // reached by the flow
        {{"SUB F(A)", "END_SUB", "SUB F(B)", "END_SUB"}, "|3/(151) SUB name is already used"},
        {{"SUB F(A, A)", "END_SUB"}, "|1/(35) Name already defined"},
        {{"SUB F", "END_SUB"}, "|1/(155) Not correct SUB parameter"},
        {{"SUB F(A(1))", "END_SUB"}, "|1/(165) Negative value for coordinate"},
        {{"F(1)", "END", "SUB F(A%)", "DIM_LOCAL A%", "END_SUB"}, "|4/(154) Variable already declared as parameter"},
        {{"WAIT 0"}, "|1/(57) WAIT value must be between 1 and 30000"},
        {{"PAUSE 30001"}, "|1/(57) WAIT value must be between 1 and 30000"},
        {{"TRACE_OFF"}, "|1/(147) TRACE not running"},
        {{"READ A"}, "|1/(59) No DATA found"},
        {{"RESTORE"}, "|1/(59) No DATA found"},
        {{"DIM N%", "N% = \"x\""}, "|2/'x' is not a valid floating point value"}, // a fault, not a number
        {{"DIM N%", "N% = 1 +"}, "|2/(29) Not correct arithmetic expression : "}, // unreduced: no detail
        {{"CHAIN \"no_such_program_here\""}, "|1/(99) Impossible to load the FILE"},
        {{"SELECT 1", "CASE 1", "CASE 1", "END_SELECT"}, "|-1/(23) Two CASE with the Same value"},
        {{"IF 1 = 1", "PRINT 1"}, "|-1/(6) More IF than END_IF"},
    };
    // Each case gets its own runner, so names, labels and SUBs from one program cannot cause
    // "already defined" errors in the next. The first program line is added to a failure message
    // to tell the cases apart.
    for (const Case& c : cases) {
        Program_Runner runner;
        EXPECT_EQ(runner.Execute(c.program), c.expected) << c.program.front();
    }
}

// F calls itself with no condition to stop it, so the depth limit is the one thing that ends the
// program. The report carries -1 instead of the line of the call, and the depth counter still
// stands at 1000 afterwards because the run stops without unwinding the calls.
TEST(Program_Errors, TheThousandthNestedSubCallIsRefused) {
    Program_Runner runner;
    const std::string result = runner.Execute({"DIM D%", "F()", "END", "SUB F()", "D% = D% + 1", "F()", "END_SUB"});
    EXPECT_EQ(result, "|-1/(27) Too much nested GOSUB or EVENTS (more than 1000)");
    EXPECT_EQ(runner.Run.Sub_Call_Depth, 1000);
}

// Answering No to the STOP question raises error 61, which ON_ERROR_GOTO can catch like another
// error. The handler prints the number and the line of the STOP statement, 3, and the result has
// no bar because nothing was reported to the editor.
TEST(Program_Errors, StopAnsweredNoIsCaughtByTheHandler) {
    Program_Runner runner;
    // The host answers the question from this list, so the test needs no user; false stands for
    // No.
    runner.Host.Answers = {false};
    const std::string result =
        runner.Execute({"LABEL H", "ON_ERROR_GOTO H", "STOP", "END", "H:", "PRINT ERROR_NUMBER; \" \"; ERROR_LINE"});
    EXPECT_EQ(result, "61 3\n");
    // Comparing the whole list also proves that the question was asked exactly once.
    EXPECT_EQ(runner.Host.Questions, std::vector<std::string>{"STOP at line 3. Continue or Not ?"});
}

TEST(Program_Errors, ErrorsInFrench) {
    Program_Runner runner;
    runner.Host.Answers = {false};
    EXPECT_EQ(runner.Execute({"ERROR_FRENCH", "STOP"}), "|2/(61) STOP");
    EXPECT_EQ(runner.Host.Questions, std::vector<std::string>{"STOP en ligne 2. Continue ou Non ?"});
    EXPECT_EQ(runner.Run.Message_Language, 2); // lasts beyond the run
}
