// The statements of GRID objects: size and fixed rows and columns, row and
// column sizes and whether the user may drag them, the fixed cells' colour,
// writing and clearing cells, deleting and inserting rows and columns, and
// saving and loading the cells as a grid file. Each runs the common checks
// of the property statements; every other kind, FORM0 included, raises 50.
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/run/statement_fault.h"
#include "core/statements/statement_handlers.h"
#include "windows/lists/grid_cells.h"
#include "windows/lists/grid_file.h"
#include "windows/objects/property_statements.h"

namespace kestrilon {
namespace {

using enum Value_Test;

constexpr Kind_Set Grid_Kind{Kind::Grid};

// A rule of a grid statement with these further arguments.
constexpr Property_Rule Grid_Rule(int count, Further_Argument first = {}, Further_Argument second = {},
                                  Further_Argument third = {}, bool early = false) {
    return {.Acts_On = Grid_Kind,
            .Refused = Grid_Kind.Complement(),
            .Form0_Acts = false,
            .Early_Existence = early,
            .Argument_Count = count,
            .Arguments = {first, second, third}};
}

constexpr Property_Rule One_Positive = Grid_Rule(1, Number_Argument(Whole_Positive));

// The grid the statement acts on, after its checks; null after an error.
Object_Component* Checked_Grid(Run_State& run, const Property_Rule& rule, Property_Call& call) {
    if (!Property_Applies(run, rule, call)) return nullptr;
    return Component_Of(run, call.Number);
}

// A grid of more cells than the limit would take memory without bound.
void Check_Cell_Count(long long rows, long long columns) {
    if (rows * columns > Max_Grid_Cells) Raise_Fault("Out of memory");
}

void Statement_Grid_Row(Run_State& run) {
    Property_Call call;
    Object_Component* grid = Checked_Grid(run, One_Positive, call);
    if (!grid) return;
    Check_Cell_Count(call.Values[0], Column_Count(*grid));
    Set_Grid_Size(*grid, call.Values[0], Column_Count(*grid));
}

void Statement_Grid_Column(Run_State& run) {
    Property_Call call;
    Object_Component* grid = Checked_Grid(run, One_Positive, call);
    if (!grid) return;
    Check_Cell_Count(Row_Count(*grid), call.Values[0]);
    Set_Grid_Size(*grid, Row_Count(*grid), call.Values[0]);
}

// k fixed rows (columns) leave at least one that is not: else 159.
bool Fewer_Than(Run_State& run, const Property_Call& call, int count) {
    if (call.Numbers[0] < count && call.Values[0] < count) return true;
    Raise_Error(run, Error::Grid_With_Only_Fixed_Cells);
    return false;
}

void Statement_Grid_Row_Fixed(Run_State& run) {
    Property_Call call;
    Object_Component* grid = Checked_Grid(run, One_Positive, call);
    if (grid && Fewer_Than(run, call, Row_Count(*grid))) Set_Fixed_Rows(*grid, call.Values[0]);
}

void Statement_Grid_Column_Fixed(Run_State& run) {
    Property_Call call;
    Object_Component* grid = Checked_Grid(run, One_Positive, call);
    if (grid && Fewer_Than(run, call, Column_Count(*grid))) Set_Fixed_Columns(*grid, call.Values[0]);
}

// Every section of the header takes the size, and so do those added later.
void Set_All_Sections(QHeaderView* header, int size) {
    header->setDefaultSectionSize(size);
    for (int i = 0; i < header->count(); ++i)
        header->resizeSection(i, size);
}

void Statement_Grid_Row_Height(Run_State& run) {
    Property_Call call;
    if (Object_Component* grid = Checked_Grid(run, One_Positive, call))
        if (QTableWidget* table = Grid_Of(*grid)) Set_All_Sections(table->verticalHeader(), call.Values[0]);
}

void Statement_Grid_Column_Width(Run_State& run) {
    Property_Call call;
    if (Object_Component* grid = Checked_Grid(run, One_Positive, call))
        if (QTableWidget* table = Grid_Of(*grid)) Set_All_Sections(table->horizontalHeader(), call.Values[0]);
}

constexpr Property_Rule Section_Size_Rule =
    Grid_Rule(2, Number_Argument(Whole_Positive), Number_Argument(Whole_Positive));

// GRID_ONE_ROW_HEIGHT and GRID_ONE_COLUMN_WIDTH: a row (column) beyond the
// grid raises 158.
void Set_One_Section(Run_State& run, bool rows) {
    Property_Call call;
    Object_Component* grid = Checked_Grid(run, Section_Size_Rule, call);
    QTableWidget* table = grid ? Grid_Of(*grid) : nullptr;
    if (!table) return;
    QHeaderView* header = rows ? table->verticalHeader() : table->horizontalHeader();
    if (call.Numbers[0] > header->count()) {
        Raise_Error(run, Error::Value_Greater_Than_Object_Size);
        return;
    }
    header->resizeSection(call.Values[0] - 1, call.Values[1]);
}

void Statement_Grid_One_Row_Height(Run_State& run) {
    Set_One_Section(run, true);
}
void Statement_Grid_One_Column_Width(Run_State& run) {
    Set_One_Section(run, false);
}

template <void (*Set)(Object_Component&, bool), bool On> void Statement_Grid_Sizing(Run_State& run) {
    Property_Call call;
    if (Object_Component* grid = Checked_Grid(run, Grid_Rule(0), call)) Set(*grid, On);
}

void Statement_Grid_Fixed_Color(Run_State& run) {
    static constexpr Property_Rule rule = Grid_Rule(
        3, Number_Argument(Colour_Part), Number_Argument(Colour_Part), Number_Argument(Colour_Part), true);
    Property_Call call;
    Object_Component* grid = Checked_Grid(run, rule, call);
    if (!grid) return;
    const auto& [red, green, blue] = call.Values;
    Set_Fixed_Colour(*grid, static_cast<std::uint32_t>(red + 256 * green + 65536 * blue));
}

void Statement_Grid_Write(Run_State& run) {
    static constexpr Property_Rule rule =
        Grid_Rule(3, Number_Argument(From_One), Number_Argument(From_One), Text_Argument(), true);
    Property_Call call;
    if (Object_Component* grid = Checked_Grid(run, rule, call))
        Write_Cell(*grid, call.Values[0] - 1, call.Values[1] - 1, call.Text);
}

void Statement_Grid_Clear(Run_State& run) {
    static constexpr Property_Rule rule =
        Grid_Rule(2, Number_Argument(From_One), Number_Argument(From_One), {}, true);
    Property_Call call;
    Object_Component* grid = Checked_Grid(run, rule, call);
    if (!grid) return;
    const int rows = std::min(call.Values[0], Row_Count(*grid));
    const int columns = std::min(call.Values[1], Column_Count(*grid));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            Write_Cell(*grid, row, column, std::string());
}

// GRID_ROW_DELETE and GRID_COLUMN_DELETE: 1 .. count, else 158.
void Delete_Line(Run_State& run, bool rows) {
    Property_Call call;
    Object_Component* grid = Checked_Grid(run, One_Positive, call);
    if (!grid) return;
    if (call.Numbers[0] > (rows ? Row_Count(*grid) : Column_Count(*grid))) {
        Raise_Error(run, Error::Value_Greater_Than_Object_Size);
        return;
    }
    (rows ? Delete_Grid_Row : Delete_Grid_Column)(*grid, call.Values[0] - 1);
}

// GRID_ROW_INSERT and GRID_COLUMN_INSERT: 1 .. count + 1 (the last
// appends), else 160.
void Insert_Line(Run_State& run, bool rows) {
    Property_Call call;
    Object_Component* grid = Checked_Grid(run, One_Positive, call);
    if (!grid) return;
    if (call.Numbers[0] > (rows ? Row_Count(*grid) : Column_Count(*grid)) + 1) {
        Raise_Error(run, Error::Impossible_To_Insert);
        return;
    }
    if (rows)
        Check_Cell_Count(Row_Count(*grid) + 1LL, Column_Count(*grid));
    else
        Check_Cell_Count(Row_Count(*grid), Column_Count(*grid) + 1LL);
    (rows ? Insert_Grid_Row : Insert_Grid_Column)(*grid, call.Values[0] - 1);
}

void Statement_Grid_Row_Delete(Run_State& run) {
    Delete_Line(run, true);
}
void Statement_Grid_Column_Delete(Run_State& run) {
    Delete_Line(run, false);
}
void Statement_Grid_Row_Insert(Run_State& run) {
    Insert_Line(run, true);
}
void Statement_Grid_Column_Insert(Run_State& run) {
    Insert_Line(run, false);
}

// GRID_SAVE n, r, c, file: the first r rows and c columns; cells beyond the
// grid are written empty.
void Statement_Grid_Save(Run_State& run) {
    static constexpr Property_Rule rule =
        Grid_Rule(3, Number_Argument(From_One), Number_Argument(From_One), Text_Argument(), true);
    Property_Call call;
    Object_Component* grid = Checked_Grid(run, rule, call);
    if (!grid) return;
    Save_Grid_File(call.Text, call.Values[0], call.Values[1],
                   [grid](int row, int column) { return Cell_Text(*grid, row, column); });
}

// GRID_LOAD n, file: the cells the file holds, row by row; the grid keeps its
// size, and cells beyond it are not kept.
void Statement_Grid_Load(Run_State& run) {
    static constexpr Property_Rule rule = Grid_Rule(1, Text_Argument());
    Property_Call call;
    Object_Component* grid = Checked_Grid(run, rule, call);
    if (!grid) return;
    const Grid_File file = Load_Grid_File(call.Text, Row_Count(*grid), Column_Count(*grid));
    for (const Grid_File_Cell& cell : file.Cells)
        Write_Cell(*grid, cell.Row, cell.Column, cell.Text);
}

constexpr Handler_Binding Bindings[] = {
    {Code::GRID_ROW, Statement_Grid_Row},
    {Code::GRID_COLUMN, Statement_Grid_Column},
    {Code::GRID_ROW_FIXED, Statement_Grid_Row_Fixed},
    {Code::GRID_COLUMN_FIXED, Statement_Grid_Column_Fixed},
    {Code::GRID_ROW_HEIGHT, Statement_Grid_Row_Height},
    {Code::GRID_COLUMN_WIDTH, Statement_Grid_Column_Width},
    {Code::GRID_ONE_ROW_HEIGHT, Statement_Grid_One_Row_Height},
    {Code::GRID_ONE_COLUMN_WIDTH, Statement_Grid_One_Column_Width},
    {Code::GRID_ROW_SIZING_ON, Statement_Grid_Sizing<Set_Row_Sizing, true>},
    {Code::GRID_ROW_SIZING_OFF, Statement_Grid_Sizing<Set_Row_Sizing, false>},
    {Code::GRID_COLUMN_SIZING_ON, Statement_Grid_Sizing<Set_Column_Sizing, true>},
    {Code::GRID_COLUMN_SIZING_OFF, Statement_Grid_Sizing<Set_Column_Sizing, false>},
    {Code::GRID_FIXED_COLOR, Statement_Grid_Fixed_Color},
    {Code::GRID_WRITE, Statement_Grid_Write},
    {Code::GRID_CLEAR, Statement_Grid_Clear},
    {Code::GRID_ROW_DELETE, Statement_Grid_Row_Delete},
    {Code::GRID_ROW_INSERT, Statement_Grid_Row_Insert},
    {Code::GRID_COLUMN_DELETE, Statement_Grid_Column_Delete},
    {Code::GRID_COLUMN_INSERT, Statement_Grid_Column_Insert},
    {Code::GRID_SAVE, Statement_Grid_Save},
    {Code::GRID_LOAD, Statement_Grid_Load},
};

} // namespace

std::span<const Handler_Binding> Grid_Statement_Handlers() {
    return Bindings;
}

} // namespace kestrilon
