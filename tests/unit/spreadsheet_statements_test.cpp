// The EXCEL_ statements and EXCEL_READ$ with a spreadsheet program of our
// own behind the automation interface; without one, EXCEL_START fails.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "program_runner.h"

namespace kestrilon {
namespace {

// Keeps cells in a map and logs every call; refuses to open "missing.xls".
class Fake_Spreadsheet : public Spreadsheet_Automation {
  public:
    // The log is kept by reference, so it must outlive the fake. In return, a test can still read
    // the calls after EXCEL_STOP.
    explicit Fake_Spreadsheet(std::string& log) : Log(log) {}
    bool New_Workbook(std::string&) override { return Logged("New"); }
    // The result depends on the failure text, so the caller must pass it in empty: leftover text
    // would turn a good open into a refusal.
    bool Open_Workbook(const std::string& name, std::string& failure) override {
        if (name == "missing.xls") failure = "no such workbook";
        // Logged stands on the left of the && so that a refused open is still written to the log.
        return Logged("Open " + name) && failure.empty();
    }
    bool Close_Workbooks(std::string&) override { return Logged("Close"); }
    bool Write_Cell(const std::string& cell, const std::string& text, std::string&) override {
        Cells[cell] = text;
        return Logged("Write " + cell + "=" + text);
    }
    // A cell that was not written reads as empty text and still succeeds, because the map lookup
    // creates the entry.
    bool Read_Cell(const std::string& cell, std::string& text, std::string&) override {
        text = Cells[cell];
        return Logged("Read " + cell);
    }
    void Quit() override { Logged("Quit"); }

  private:
    // Returning true lets a method log its call and report success in one expression. The closing
    // bar separates the entries when a test compares the whole log.
    bool Logged(const std::string& call) {
        Log += call + "|";
        return true;
    }
    std::string& Log;
    std::map<std::string, std::string> Cells;
};

struct Spreadsheet_Runner : Program_Runner {
    std::string Log;
    Spreadsheet_Runner() {
        // Each connection gets a new fake with no cells, but they share this runner's log. The
        // lambda holds this, so the runner must stay where it was built.
        Run.Office.Connect_Spreadsheet = [this] { return std::make_unique<Fake_Spreadsheet>(Log); };
    }
};

TEST(Spreadsheet_Statements, Workbooks_And_Cells_Through_The_Automation_Interface) {
    Spreadsheet_Runner runner;
    EXPECT_EQ(runner.Execute({"EXCEL_START", "EXCEL_FILE_OPEN 1, \"book.xls\"", "EXCEL_WRITE \"B3\", \"hello\"",
                              "PRINT EXCEL_READ$(\"B3\")", "EXCEL_FILE_CLOSE 1", "EXCEL_FILE_NEW 2",
                              "EXCEL_STOP"}),
              "hello\n");
    // The workbook numbers 1 and 2 do not appear: the statements keep them to themselves, and the
    // automation interface sees only names and cells.
    EXPECT_EQ(runner.Log, "Open book.xls|Write B3=hello|Read B3|Close|New|Quit|");
    EXPECT_FALSE(runner.Run.Office.Excel_Running());
}

// The connection and the workbook numbers outlive END and the run reset;
// the capacity of the numbers comes back to 2.
TEST(Spreadsheet_Statements, The_Connection_Outlives_The_Run) {
    Spreadsheet_Runner runner;
    EXPECT_EQ(runner.Execute({"EXCEL_START", "EXCEL_FILE_NEW 1", "EXCEL_FILE_NEW 5", "END"}), "");
    runner.Host.Editor_Texts.clear();
    // The write succeeds with no EXCEL_START in this run, so the connection was kept. Number 5 was
    // accepted in the first run but is now above the capacity of 2, hence 78 and not a close.
    EXPECT_EQ(runner.Execute({"EXCEL_WRITE \"A1\", \"kept\"", "EXCEL_FILE_CLOSE 5"}), "|2/(78) FILE number out of range");
    EXPECT_EQ(runner.Log, "New|New|Write A1=kept|");
}

// An outcome reads "|line/(error) message", with lines counted from 1. The same faulty
// "EXCEL_FILE_NEW 1+" gives 107 before the start and 55 after it, which fixes the order: running
// first, then the expression. With nothing open, closing 3 gives 78 but closing 2 gives 93, since
// 2 is within the capacity.
TEST(Spreadsheet_Statements, Errors_In_Their_Order) {
    struct Case {
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        {{"EXCEL_WRITE \"A1\", \"x\""}, "|1/(107) Excel not running"},
        {{"EXCEL_STOP"}, "|1/(107) Excel not running"},
        {{"EXCEL_FILE_NEW 1+"}, "|1/(107) Excel not running"},
        {{"EXCEL_FILE_CLOSE 1"}, "|1/(107) Excel not running"},
        {{"PRINT EXCEL_READ$(\"A1\")"}, "|1/(52) Not correct string expression : Excel not running"},
        {{"EXCEL_START", "EXCEL_WRITE \"A1\", \"x\""}, "|2/(112) No FILE opened"},
        {{"EXCEL_START", "PRINT EXCEL_READ$(\"A1\")"}, "|2/(52) Not correct string expression : No FILE opened"},
        {{"EXCEL_START", "EXCEL_START"}, "|2/(110) Excel already running"},
        {{"EXCEL_START", "EXCEL_FILE_NEW 1", "EXCEL_FILE_NEW 1"}, "|3/(122) FILE already used"},
        {{"EXCEL_START", "EXCEL_FILE_NEW 1", "EXCEL_FILE_CLOSE 2"}, "|3/(93) FILE does not exist (not created)"},
        {{"EXCEL_START", "EXCEL_FILE_CLOSE 3"}, "|2/(78) FILE number out of range"},
        {{"EXCEL_START", "EXCEL_FILE_NEW 0.4"}, "|2/(78) FILE number out of range"},
        {{"EXCEL_START", "EXCEL_FILE_NEW 1+"}, "|2/(55) Not correct expression in FILE number : "},
        {{"EXCEL_START", "EXCEL_FILE_OPEN 1, 2+"}, "|2/(52) Not correct string expression : "},
        {{"EXCEL_START", "EXCEL_FILE_NEW 1", "EXCEL_WRITE \"A1\", 1+"}, "|3/(52) Not correct string expression : "},
        // What the program refuses escapes the statement; the number stays free.
        {{"EXCEL_START", "EXCEL_FILE_OPEN 1, \"missing.xls\""},
         "|2/EXCEL_FILE_OPEN: the spreadsheet program refused: no such workbook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.back());
        // A new runner for each case is needed because a connection outlives its run: with a
        // shared one, the 107 cases would depend on what ran before.
        Spreadsheet_Runner runner;
        EXPECT_EQ(runner.Execute(c.program), c.expected);
    }
}

// This platform has no spreadsheet program to start.
TEST(Spreadsheet_Statements, Start_Fails_Without_A_Spreadsheet_Program) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"EXCEL_START"}), "|1/(111) Impossible to run Excel");
    // The failed start must leave no half-made connection behind.
    EXPECT_FALSE(runner.Run.Office.Excel_Running());
}

} // namespace
} // namespace kestrilon
