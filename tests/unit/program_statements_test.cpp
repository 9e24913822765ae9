// EXECUTE and EXECUTE_WAIT with small scripts of our own: the command line
// cut at its first blank, the wait letting events through, and programs
// that cannot start.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <filesystem>

#include "file_test_fixture.h"

namespace kestrilon {
namespace {

namespace fs = std::filesystem;

class Programs : public File_Test {
  protected:
    // An executable shell script in the test's folder.
    void Make_Script(const std::string& name, const std::string& body) {
        Make(name, "#!/bin/sh\n" + body);
        fs::permissions(Path(name), fs::perms::owner_all);
    }
};

TEST_F(Programs, Execute_Wait_Passes_Everything_After_The_First_Blank_As_One_Argument) {
    Make_Script("args.sh", "sleep 0.2\nprintf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/result.txt\"\n");
    struct Case {
        std::string command_line;
        std::string written;
    } cases[] = {
        {"@/args.sh two  blanks here", "1|two  blanks here"},
        {"@/args.sh", "0|"},
        {"@/args.sh \xE9t\xE9", "1|\xC3\xA9t\xC3\xA9"}, // as UTF-8 on this system
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command_line);
        fs::remove(Path("result.txt"));
        Runner->Host.Event_Passes = 0;
        EXPECT_EQ(Run({"EXECUTE_WAIT \"" + c.command_line + "\"", "PRINT \"back\""}), "back\n");
        EXPECT_EQ(Content("result.txt"), c.written);
        EXPECT_GT(Runner->Host.Event_Passes, 0); // events flowed while it ran
    }
}

// EXECUTE goes on at once: the script waits for a file that the test makes
// only after the statement has returned.
TEST_F(Programs, Execute_Returns_At_Once) {
    Make_Script("waiter.sh", "cd \"$(dirname \"$0\")\"\nn=0\n"
                             "while [ ! -e go ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n"
                             "if [ -e go ]; then printf '%s' \"$1\" > result.txt; else echo late > result.txt; fi\n");
    EXPECT_EQ(Run({"EXECUTE \"@/waiter.sh a  b\"", "PRINT \"back\""}), "back\n");
    Make("go", "");
    QElapsedTimer timer;
    timer.start();
    while (!fs::exists(Path("result.txt")) && timer.elapsed() < 20000) QThread::msleep(20);
    QThread::msleep(50); // the write that follows the file's creation
    EXPECT_EQ(Content("result.txt"), "a  b");
}

TEST_F(Programs, Programs_That_Cannot_Start) {
    Make("plain.txt", "not a program");
    struct Case {
        std::string line;
        std::string expected;
    } cases[] = {
        {"EXECUTE_WAIT \"no_such_program_anywhere_kx\"", "|1/(97) Impossible to execute"},
        {"EXECUTE_WAIT \"@/plain.txt\"", "|1/(97) Impossible to execute"},
        {"EXECUTE_WAIT \"\"", "|1/(97) Impossible to execute"},
        {"EXECUTE_WAIT 1+", "|1/(52) Not correct string expression : "},
        {"EXECUTE 1+", "|1/(52) Not correct string expression : "},
        // EXECUTE does not look at whether the program started.
        {"EXECUTE \"no_such_program_anywhere_kx\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run({c.line}), c.expected);
    }
}

// Where programs run unattended and untrusted nothing is started.
TEST_F(Programs, Nothing_Starts_When_Programs_Are_Not_Allowed) {
    Make_Script("touch.sh", "touch \"$(dirname \"$0\")/touched\"\n");
    Runner->Run.Programs_Allowed = false;
    EXPECT_EQ(Run({"EXECUTE \"@/touch.sh\"", "EXECUTE_WAIT \"@/touch.sh\""}), "|2/(97) Impossible to execute");
    QThread::msleep(200);
    EXPECT_FALSE(fs::exists(Path("touched")));
}

TEST_F(Programs, Message_Send_Is_Accepted) {
    EXPECT_EQ(Run({"MESSAGE_SEND 1, 2, \"any\", text", "PRINT \"next\""}), "next\n");
}

} // namespace
} // namespace kestrilon
