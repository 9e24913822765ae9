#pragma once
// The cells of a GRID object, held by its table widget: the size, the fixed
// rows and columns (grey headers the user cannot edit), rows and columns
// moved by deletion and insertion. Indexes are 0-based; a cell outside the
// grid's size reads as empty and takes no text.
#include <cstdint>
#include <string>

class QTableWidget;
class QWidget;

namespace kestrilon {

struct Object_Component;

// The most cells a grid may have (and a grid file may name): beyond it a
// grid would take memory without bound.
inline constexpr long long Max_Grid_Cells = 4'000'000;

QTableWidget* Grid_Of(const Object_Component& grid);
// A new grid's table: 5 x 5 cells, the first row and column fixed.
QTableWidget* New_Grid_Table(Object_Component& grid, QWidget* parent);

int Row_Count(const Object_Component& grid);
int Column_Count(const Object_Component& grid);
// Fewer rows or columns than fixed ones leave one row or column unfixed.
void Set_Grid_Size(Object_Component& grid, int rows, int columns);
void Set_Fixed_Rows(Object_Component& grid, int rows);
void Set_Fixed_Columns(Object_Component& grid, int columns);
void Set_Fixed_Colour(Object_Component& grid, std::uint32_t colour);

std::string Cell_Text(const Object_Component& grid, int row, int column);
void Write_Cell(Object_Component& grid, int row, int column, const std::string& text);

void Delete_Grid_Row(Object_Component& grid, int row);
void Insert_Grid_Row(Object_Component& grid, int row);
void Delete_Grid_Column(Object_Component& grid, int column);
void Insert_Grid_Column(Object_Component& grid, int column);

// Lets the user drag the borders of rows (columns) or not.
void Set_Row_Sizing(Object_Component& grid, bool on);
void Set_Column_Sizing(Object_Component& grid, bool on);

} // namespace kestrilon
