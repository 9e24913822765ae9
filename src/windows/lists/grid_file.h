#pragma once
// The text file of GRID_SAVE and GRID_LOAD: the row count, the column count,
// then one cell text per line, row by row from the top, each row from the
// left; lines end with CR LF. A file that cannot be created, opened or read,
// or whose counts are not whole numbers, is a fault that escapes the
// statement (Statement_Fault); a damaged file changes nothing.
#include <functional>
#include <string>
#include <vector>

namespace kestrilon {

// Writes rows x columns cells; cell(row, column), 0-based, gives each text.
void Save_Grid_File(const std::string& file_name, int rows, int columns,
                    const std::function<std::string(int, int)>& cell);

struct Grid_File_Cell {
    int Row = 0, Column = 0; // 0-based
    std::string Text;
};

struct Grid_File {
    int Rows = 0, Columns = 0;
    std::vector<Grid_File_Cell> Cells; // those inside the size asked for, in file order
};

// Reads the whole file; keeps the cells of the first keep_rows rows and
// keep_columns columns, and skips the others.
Grid_File Load_Grid_File(const std::string& file_name, int keep_rows, int keep_columns);

} // namespace kestrilon
