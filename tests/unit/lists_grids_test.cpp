// Lists (MEMO, COMBO, LIST, DLIST) and grids: what the statements change,
// the order of their checks, the functions that read them back, and the
// grid file written and read byte for byte.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "case_names.h"
#include "windows/objects/window_state.h"
#include "program_runner.h"
#include "core/statements/execute_statement.h"
#include "temporary_file.h"
#include "windows/lists/grid_cells.h"

using namespace kestrilon;

namespace {

struct Program_Case {
    std::vector<std::string> Program;
    std::string Result; // what the run prints, then "|" and its report when it fails
};

class Lists_And_Grids : public ::testing::TestWithParam<Program_Case> {};

TEST_P(Lists_And_Grids, PrintWhatTheStatementsLeave) {
    Program_Runner runner;
    const std::string result = runner.Execute(GetParam().Program);
    const std::string& expected = GetParam().Result;
    EXPECT_EQ(result.substr(0, expected.size()), expected) << result;
}

// Prints COUNT and every item of list 1 on one line.
const std::string Print_List = "FOR I% = 1 TO COUNT(1) : PRINT ITEM_READ$(1, I%); \" \"; : NEXT I% : PRINT";

INSTANTIATE_TEST_SUITE_P(
    Lists, Lists_And_Grids,
    ::testing::Values(
        // ITEM_INSERT 1 puts the text first; ITEM_ADD appends; COUNT + 1 appends.
        Program_Case{{"DIM I%", "LIST 1", "ITEM_ADD 1, \"B\"", "ITEM_INSERT 1, 1, \"A\"", "ITEM_ADD 1, \"C\"",
                      "ITEM_INSERT 1, 4, \"D\"", Print_List},
                     "A B C D \n"},
        // SORT once: a later item goes last; SORT_ON sorts it in; SORT_OFF keeps the order.
        Program_Case{{"DIM I%", "DLIST 1", "ITEM_ADD 1, \"B\"", "ITEM_ADD 1, \"a\"", "SORT 1",
                      "ITEM_ADD 1, \"A\"", Print_List, "SORT_ON 1", Print_List, "ITEM_ADD 1, \"b\"",
                      "ITEM_INSERT 1, 1, \"c\"", Print_List, "SORT_OFF 1", "ITEM_ADD 1, \"0\"", Print_List},
                     "a B A \nA a B \nA a B b c \nA a B b c 0 \n"},
        Program_Case{
            {"DIM I%", "COMBO 1", "ITEM_ADD 1, \"pear\"", "ITEM_ADD 1, \"Apple\"", "SORT 1", Print_List},
            "Apple pear \n"},
        // Delete moves the following items up; CLEAR empties.
        Program_Case{{"DIM I%", "LIST 1", "ITEM_ADD 1, \"A\"", "ITEM_ADD 1, \"B\"", "ITEM_ADD 1, \"C\"",
                      "ITEM_DELETE 1, 2", Print_List, "CLEAR 1", "PRINT COUNT(1)"},
                     "A C \n0\n"},
        // A memo's lines: an empty memo has none; a final line break opens no line.
        Program_Case{{"DIM I%", "MEMO 1", "PRINT COUNT(1)", "ITEM_ADD 1, \"x\"", "ITEM_ADD 1, \"y\"",
                      "ITEM_INSERT 1, 2, \"m\"", Print_List, "PRINT LEN(TEXT$(1))", "ITEM_DELETE 1, 3",
                      "ITEM_DELETE 1, 1", Print_List, "TEXT 1, \"p\" + CHR$(13) + CHR$(10) + \"q\"",
                      "ITEM_ADD 1, \"r\"", Print_List},
                     "0\nx m y \n9\nm \np q r \n"},
        // Items outside the list: 158 for every kind alike.
        Program_Case{{"MEMO 1", "ITEM_ADD 1, \"x\"", "ITEM_DELETE 1, 2"}, "|3/(158)"},
        Program_Case{{"COMBO 1", "ITEM_DELETE 1, 1"}, "|2/(158)"},
        Program_Case{{"LIST 1", "ITEM_INSERT 1, 2, \"x\""}, "|2/(158)"},
        Program_Case{{"DLIST 1", "ITEM_ADD 1, \"x\"", "ITEM_INSERT 1, 0.6, \"y\""}, "|3/(158)"},
        Program_Case{{"DLIST 1", "ITEM_ADD 1, \"x\"", "ITEM_DELETE 1, 1.4"}, "|3/(158)"},
        // The kinds: FORM0 and the others raise 50; a memo does not sort.
        Program_Case{{"CLEAR 0"}, "|1/(50)"}, Program_Case{{"BUTTON 1", "ITEM_ADD 1, \"x\""}, "|2/(50)"},
        Program_Case{{"MEMO 1", "SORT_ON 1"}, "|2/(50)"},
        Program_Case{{"GRID 1", "FONT_NAMES_ADD 1"}, "|2/(50)"},
        // The checks in order: object number, further arguments, existence, kind.
        Program_Case{{"ITEM_ADD 5, 1 +"}, "|1/(52)"}, Program_Case{{"ITEM_DELETE 5, 1"}, "|1/(51)"},
        Program_Case{{"ITEM_INSERT 99, 1, \"x\""}, "|1/(47)"},
        // The reading functions and their failures.
        Program_Case{{"LIST 1", "ITEM_ADD 1, \"x\"", "PRINT ITEM_INDEX(1); ITEM_INDEX$(1); \"!\""}, "0!\n"},
        Program_Case{{"DLIST 1", "ITEM_ADD 1, \"x\"", "PRINT ITEM_READ$(1, 0)"},
                     "|3/(52) Not correct string expression : Function call with negative or zero value"},
        Program_Case{{"DLIST 1", "PRINT ITEM_READ$(1, 1)"},
                     "|2/(52) Not correct string expression : Value greater than object size"},
        Program_Case{
            {"DLIST 1", "PRINT ITEM_INDEX(1)"},
            "|2/(29) Not correct arithmetic expression : Not successful function for this kind of OBJECT"},
        Program_Case{
            {"PRINT COUNT(0)"},
            "|1/(29) Not correct arithmetic expression : Not successful function for this kind of OBJECT"}),
    Name_From_Program{});

// Prints the cells of rows 1 .. 5, columns 1 .. 2 of grid 1.
const std::string Print_Grid =
    "FOR R% = 1 TO 5 : PRINT GRID_READ$(1, R%, 1); GRID_READ$(1, R%, 2); \" \"; : NEXT R% : PRINT";
const std::string Fill_Grid =
    "FOR R% = 1 TO 5 : GRID_WRITE 1, R%, 1, CHR$(48 + R%) : GRID_WRITE 1, R%, 2, CHR$(96 + R%) : NEXT R%";

INSTANTIATE_TEST_SUITE_P(
    Grids, Lists_And_Grids,
    ::testing::Values(
        // Deleting the last row only shrinks the grid; row 2 moves rows 3 .. 5 up.
        Program_Case{{"DIM R%", "GRID 1", Fill_Grid, "GRID_ROW_DELETE 1, 5", Print_Grid,
                      "GRID_ROW_DELETE 1, 2", Print_Grid},
                     "1a 2b 3c 4d  \n1a 3c 4d   \n"},
        // Inserting row 6 of 5 appends an empty row; row 2 moves the others down.
        Program_Case{{"DIM R%", "GRID 1", Fill_Grid, "GRID_ROW_INSERT 1, 6", "GRID_WRITE 1, 6, 1, \"6\"",
                      "GRID_ROW_INSERT 1, 2", Print_Grid, "PRINT GRID_READ$(1, 7, 1)"},
                     "1a  2b 3c 4d \n6\n"},
        Program_Case{
            {"DIM R%", "GRID 1", Fill_Grid, "GRID_COLUMN_INSERT 1, 1", "GRID_COLUMN_DELETE 1, 3", Print_Grid},
            "1 2 3 4 5 \n"},
        // Cells beyond the grid read as empty and take no text.
        Program_Case{{"GRID 1", "GRID_WRITE 1, 9, 9, \"x\"", "GRID_ROW 1, 9", "GRID_COLUMN 1, 9",
                      "PRINT GRID_READ$(1, 9, 9); GRID_READ$(1, 0, 0); \"!\""},
                     "!\n"},
        Program_Case{{"DIM R%", "GRID 1", Fill_Grid, "GRID_CLEAR 1, 2, 9", Print_Grid}, "  3c 4d 5e \n"},
        // The checks of the grid statements and their order.
        Program_Case{{"GRID 1", "GRID_ROW_FIXED 1, 5"}, "|2/(159)"},
        Program_Case{{"GRID 1", "GRID_COLUMN_FIXED 1, 4.6"}, "|2/(159)"},
        Program_Case{{"GRID 1", "GRID_ROW_INSERT 1, 7"}, "|2/(160)"},
        Program_Case{{"GRID 1", "GRID_COLUMN_DELETE 1, 6"}, "|2/(158)"},
        Program_Case{{"GRID 1", "GRID_ROW 1, 0.4"}, "|2/(79)"},
        Program_Case{{"GRID 1", "GRID_WRITE 1, 0.6, 1, \"x\""}, "|2/(79)"},
        Program_Case{{"GRID 1", "GRID_ONE_ROW_HEIGHT 1, 6, 10"}, "|2/(158)"},
        Program_Case{{"GRID 1", "GRID_FIXED_COLOR 1, 0, 256, 0"}, "|2/(75)"},
        Program_Case{{"GRID_FIXED_COLOR 5, 0, 256, 0"}, "|1/(51)"}, // existence first
        Program_Case{{"GRID_ROW 5, 0"}, "|1/(79)"},                 // existence after
        Program_Case{{"GRID_WRITE 5, 1, 1, 1 +"}, "|1/(51)"},
        Program_Case{{"LIST 1", "GRID_ROW 1, 3"}, "|2/(50)"},
        Program_Case{{"GRID_ROW_SIZING_ON 0"}, "|1/(50)"},
        Program_Case{{"GRID 1", "GRID_ROW 1, 1", "GRID_ROW 1, 5000", "GRID_COLUMN 1, 5000"},
                     "|4/Out of memory"},
        Program_Case{{"DIM R%", "GRID 1", "R% = 0 - 1", "PRINT GRID_READ$(1, R%, 1)"},
                     "|4/(52) Not correct string expression : Function call with negative value"}),
    Name_From_Program{});

QTableWidget* Table_Of(Program_Runner& runner, int n) {
    Object_Component* component = Component_Of(runner.Run, n);
    return component ? Grid_Of(*component) : nullptr;
}

// Fixed rows and columns are closed to the user and drawn in their colour;
// fewer rows than fixed ones leave the last one open.
TEST(Grids, FixedCellsFollowTheFixedCounts) {
    Program_Runner runner;
    ASSERT_EQ(
        runner.Execute({"GRID 1", "GRID_ROW_FIXED 1, 2", "GRID_FIXED_COLOR 1, 255, 0, 0", "GRID_ROW 1, 2"}),
        "");
    QTableWidget* table = Table_Of(runner, 1);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->item(0, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(table->item(0, 3)->background().color(), QColor(255, 0, 0));
    EXPECT_TRUE(table->item(1, 3) == nullptr || (table->item(1, 3)->flags() & Qt::ItemIsEditable));
    EXPECT_FALSE(table->item(1, 0)->flags() & Qt::ItemIsEditable);
}

TEST(Grids, SizesAndSizing) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"GRID 1", "GRID_COLUMN_WIDTH 1, 50", "GRID_ONE_COLUMN_WIDTH 1, 2, 80",
                              "GRID_ROW_HEIGHT 1, 20", "GRID_ONE_ROW_HEIGHT 1, 5, 7", "GRID_ROW_SIZING_ON 1",
                              "GRID_COLUMN_SIZING_ON 1", "GRID_COLUMN_SIZING_OFF 1"}),
              "");
    QTableWidget* table = Table_Of(runner, 1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnWidth(0), 50);
    EXPECT_EQ(table->columnWidth(1), 80);
    EXPECT_EQ(table->rowHeight(3), 20);
    EXPECT_EQ(table->rowHeight(4), 7);
    EXPECT_EQ(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_TRUE(table->horizontalHeader()->isHidden());
}

TEST(Grids, PixelsToRowsAndColumns) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"DIM Y", "GRID 1", "GRID_COLUMN_WIDTH 1, 50", "GRID_ROW_HEIGHT 1, 20",
                              "PRINT GRID_X_TO_COLUMN(1, 25); GRID_X_TO_COLUMN(1, 75); GRID_Y_TO_ROW(1, 45)",
                              "PRINT GRID_X_TO_COLUMN(1, 1000)", "Y = 0 - 1", "PRINT GRID_Y_TO_ROW(1, Y)"}),
              "123\n0\n|8/(29) Not correct arithmetic expression : Function call with negative value");
}

// One more statement of the run that has just ended, on the objects it made.
void Run_Statement(Program_Runner& runner, const std::string& statement) {
    runner.Run.Current_Statement = statement;
    Execute_Statement(runner.Run);
}

// The combo's edit text stays while items come and go; CLEAR empties it.
TEST(Lists, ComboKeepsItsEditText) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"COMBO 1", "TEXT 1, \"typed\"", "ITEM_ADD 1, \"b\"", "ITEM_INSERT 1, 1, \"a\"",
                              "SORT_ON 1", "PRINT TEXT$(1); ITEM_INDEX(1)", "CLEAR 1",
                              "PRINT \"[\"; TEXT$(1); \"]\""}),
              "typed0\n[]\n");
}

// The item the user chose stays chosen when the items move, and is none
// once deleted.
TEST(Lists, ChosenItemFollowsItsText) {
    Program_Runner runner;
    ASSERT_EQ(runner.Execute({"COMBO 1", "ITEM_ADD 1, \"b\"", "ITEM_ADD 1, \"a\"", "LIST 2",
                              "ITEM_ADD 2, \"b\"", "ITEM_ADD 2, \"a\""}),
              "");
    auto* combo = qobject_cast<QComboBox*>(Component_Of(runner.Run, 1)->Widget.data());
    auto* list = qobject_cast<QListWidget*>(Component_Of(runner.Run, 2)->Widget.data());
    ASSERT_TRUE(combo && list);
    combo->setCurrentIndex(0); // the user picks "b" in both
    list->setCurrentRow(0);
    for (const char* statement :
         {"SORT 1", "SORT 2", "PRINT ITEM_INDEX(1); ITEM_INDEX$(1); ITEM_INDEX(2); ITEM_INDEX$(2)",
          "ITEM_DELETE 1, 2", "ITEM_DELETE 2, 2", "PRINT ITEM_INDEX(1); ITEM_INDEX(2); TEXT$(1)"})
        Run_Statement(runner, statement);
    EXPECT_EQ(runner.Host.Printed, "2b2b\n00b\n");
}

// A memo's change handler runs once for each list statement that changes its text.
TEST(Lists, MemoChangesRunTheChangeHandler) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"DIM N%", "LABEL CHANGED", "MEMO 1", "ON_CHANGE 1, CHANGED",
                              "ITEM_ADD 1, \"x\"", "FONT_NAMES_ADD 1", "ITEM_DELETE 1, 1", "CLEAR 1", "END",
                              "CHANGED:", "N% = N% + 1", "PRINT N%", "RETURN"}),
              "1\n2\n3\n4\n");
}

TEST(Lists, FontNamesAreTheSystemFamilies) {
    Program_Runner runner;
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(runner.Execute({"DLIST 1", "ITEM_ADD 1, \"first\"", "FONT_NAMES_ADD 1", "PRINT COUNT(1)",
                              "FONT_NAMES_LOAD 1", "PRINT COUNT(1)", "PRINT ITEM_READ$(1, 1)"}),
              std::to_string(families.size() + 1) + "\n" + std::to_string(families.size()) + "\n" +
                  families.first().toStdString() + "\n");
}

std::string File_Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// GRID_SAVE writes the counts and the cells, CR LF after each; GRID_LOAD of
// that file into an empty grid restores the same cells.
TEST(Grid_Files, SaveThenLoadRestoresTheCells) {
    Temporary_Directory folder;
    const std::string path = folder.Path + "/cells.txt";
    Program_Runner runner;
    ASSERT_EQ(
        runner.Execute(
            {"DIM R%, C%", "GRID 1", "GRID_WRITE 1, 1, 1, \"r1c1\"",
             "GRID_WRITE 1, 1, 3, \"caf"
             "\xE9"
             "\"",
             "GRID_WRITE 1, 2, 2, \"x y\"", "GRID_SAVE 1, 2, 3, \"" + path + "\"", "GRID 2",
             "GRID_LOAD 2, \"" + path + "\"",
             "FOR R% = 1 TO 2 : FOR C% = 1 TO 3 : PRINT GRID_READ$(2, R%, C%); \"|\"; : NEXT C% : NEXT R%"}),
        "r1c1||caf\xE9|"
        "|x y||");
    EXPECT_EQ(File_Bytes(path), "2\r\n3\r\nr1c1\r\n\r\ncaf\xE9\r\n\r\nx y\r\n\r\n");
}

// Cells beyond the grid are saved empty; loaded ones beyond it are not kept;
// a file's lines may end with LF or CR alone.
TEST(Grid_Files, CellsBeyondTheGrid) {
    Temporary_Directory folder;
    const std::string saved = folder.Path + "/saved.txt", wide = folder.Path + "/wide.txt";
    std::ofstream(wide, std::ios::binary) << "2\n6\na\rb\r\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl";
    Program_Runner runner;
    EXPECT_EQ(
        runner.Execute({"GRID 1", "GRID_ROW 1, 1", "GRID_COLUMN 1, 1", "GRID_WRITE 1, 1, 1, \"x\"",
                        "GRID_SAVE 1, 2, 2, \"" + saved + "\"", "GRID 2", "GRID_LOAD 2, \"" + wide + "\"",
                        "PRINT GRID_READ$(2, 1, 5); GRID_READ$(2, 2, 1); GRID_READ$(2, 2, 6); \"!\""}),
        "eg!\n");
    EXPECT_EQ(File_Bytes(saved), "2\r\n2\r\nx\r\n\r\n\r\n\r\n");
}

// A file that cannot be opened or is not a grid file is a fault that escapes
// the statement, and the grid keeps its cells.
TEST(Grid_Files, DamagedFilesAreFaultsAndChangeNothing) {
    Temporary_Directory folder;
    const std::string path = folder.Path + "/grid.txt";
    struct Damaged {
        std::string Bytes;
        std::string Fault;
    };
    const Damaged cases[] = {
        {"", "is not a grid file"},
        {"x\r\n1\r\n", "is not a grid file"},
        {"1\r\n-1\r\n", "is not a grid file"},
        {"2\r\n99999999999\r\n", "is not a grid file"},
        {"2\r\n2\r\nnew\r\nnew\r\n", "ends before its last cell"},
        {"2000000000\r\n2000000000\r\nnew\r\n", "ends before its last cell"},
        {std::string(70, ' ') + "1\r\n1\r\nnew\r\n", "is not a grid file"},
    };
    for (const Damaged& damaged : cases) {
        std::ofstream(path, std::ios::binary) << damaged.Bytes;
        Program_Runner runner;
        const std::string result =
            runner.Execute({"LABEL CAUGHT", "ON_ERROR_GOTO CAUGHT", "GRID 1", "GRID_WRITE 1, 1, 1, \"old\"",
                            "GRID_LOAD 1, \"" + path + "\"", "CAUGHT:", "PRINT \"caught\""});
        EXPECT_NE(result.find(damaged.Fault), std::string::npos)
            << damaged.Bytes.substr(0, 20) << ": " << result;
        EXPECT_EQ(result.find("caught"), std::string::npos) << result;
        EXPECT_EQ(Cell_Text(*Component_Of(runner.Run, 1), 0, 0), "old");
    }
    Program_Runner folder_read, missing, uncreated;
    EXPECT_EQ(folder_read.Execute({"GRID 1", "GRID_LOAD 1, \"" + folder.Path + "\""}),
              "|2/Cannot read the file " + folder.Path);
    EXPECT_EQ(missing.Execute({"GRID 1", "GRID_LOAD 1, \"" + folder.Path + "/missing.txt\""}),
              "|2/Cannot open the file " + folder.Path + "/missing.txt");
    EXPECT_EQ(uncreated.Execute({"GRID 1", "GRID_SAVE 1, 1, 1, \"" + folder.Path + "/no/such/folder.txt\""}),
              "|2/Cannot create the file " + folder.Path + "/no/such/folder.txt");
}

} // namespace
