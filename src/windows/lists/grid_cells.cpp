/*
 * Keeps a grid's cells in a QTableWidget and its fixed counts and colour in the Object_Component.
 * Changes to the size, the fixed part or the colour end in Style_Cells, which limits the counts
 * and restyles the whole table. After it has run, each fixed cell has an item, while an unfixed
 * cell may have none and then reads as empty. Grid_Of is the way to the table, and the functions
 * here do nothing to the cells when it gives null.
 */
#include "windows/lists/grid_cells.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>
#include <algorithm>

#include "platform/shared/qstring_cp1252.h"
#include "windows/objects/object_component.h"

namespace kestrilon {
namespace {

constexpr int Default_Column_Width = 64, Default_Row_Height = 24;
// The strip that shows where the user may drag row or column borders.
constexpr int Grip_Size = 6;

// A header with no numbers: only the strip that the user drags.
class Grip_Header : public QHeaderView {
  public:
    Grip_Header(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

  protected:
    // The base painting is not called, which is what leaves the numbers out. The line lies on the
    // edge the user drags: the bottom of a row, the right side of a column.
    void paintSection(QPainter* painter, const QRect& rect, int) const override {
        painter->fillRect(rect, palette().button());
        painter->setPen(palette().mid().color());
        if (orientation() == Qt::Vertical)
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        else
            painter->drawLine(rect.topRight(), rect.bottomRight());
    }
};

// Red is in the lowest byte, then green, then blue: 0x00FF8040 gives red 64, green 128, blue 255.
// The top byte is ignored.
QColor Colour_Of(std::uint32_t colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                  static_cast<int>(colour >> 16 & 0xFF));
}

// Gives every cell the look of its place: fixed cells in the fixed colour and
// closed to the user, the others as the table's own. A grid with fewer rows
// (columns) than fixed ones first keeps its last row (column) unfixed.
void Style_Cells(Object_Component& grid) {
    QTableWidget* table = Grid_Of(grid);
    if (!table) return;
    // The limited count is stored back. With 3 fixed rows and a table cut to 2, it becomes 1 and
    // stays 1 if the table grows again. With no rows, min gives -1 and max makes it 0.
    grid.Fixed_Rows = std::max(0, std::min(grid.Fixed_Rows, table->rowCount() - 1));
    grid.Fixed_Columns = std::max(0, std::min(grid.Fixed_Columns, table->columnCount() - 1));
    const QBrush fixed_brush(Colour_Of(grid.Fixed_Colour));
    // A fresh item supplies Qt's default flags, which give a cell that stops being fixed its
    // normal behaviour back.
    const Qt::ItemFlags open_flags = QTableWidgetItem().flags();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            const bool fixed = row < grid.Fixed_Rows || column < grid.Fixed_Columns;
            QTableWidgetItem* cell = table->item(row, column);
            if (!cell) {
                // An unfixed cell without an item already looks and acts as it should, so none is
                // made and a large empty grid stays light.
                if (!fixed) continue;
                cell = new QTableWidgetItem();
                table->setItem(row, column, cell);
            }
            // Enabled alone leaves out the editable and selectable flags. The empty brush below
            // clears the fixed colour from a cell that is no longer fixed.
            cell->setFlags(fixed ? Qt::ItemFlags(Qt::ItemIsEnabled) : open_flags);
            cell->setBackground(fixed ? fixed_brush : QBrush());
        }
}

void Set_Sizing(QHeaderView* header, bool on) {
    header->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
    header->setVisible(on);
}

} // namespace

QTableWidget* Grid_Of(const Object_Component& grid) {
    // The cast gives null both for a missing widget and for one that is not a table.
    return qobject_cast<QTableWidget*>(grid.Widget.data());
}

QTableWidget* New_Grid_Table(Object_Component& grid, QWidget* parent) {
    auto* table = new QTableWidget(5, 5, parent);
    // Must be set before Style_Cells below, which reaches the table through this field.
    grid.Widget = table;
    auto* rows = new Grip_Header(Qt::Vertical, table);
    auto* columns = new Grip_Header(Qt::Horizontal, table);
    table->setVerticalHeader(rows);
    table->setHorizontalHeader(columns);
    rows->setFixedWidth(Grip_Size);
    columns->setFixedHeight(Grip_Size);
    for (QHeaderView* header : {static_cast<QHeaderView*>(rows), static_cast<QHeaderView*>(columns)}) {
        // Qt's own minimum follows the style and font; 1 lets rows and columns be made almost
        // closed.
        header->setMinimumSectionSize(1);
        Set_Sizing(header, false);
    }
    rows->setDefaultSectionSize(Default_Row_Height);
    columns->setDefaultSectionSize(Default_Column_Width);
    Style_Cells(grid);
    return table;
}

int Row_Count(const Object_Component& grid) {
    const QTableWidget* table = Grid_Of(grid);
    return table ? table->rowCount() : 0;
}

int Column_Count(const Object_Component& grid) {
    const QTableWidget* table = Grid_Of(grid);
    return table ? table->columnCount() : 0;
}

void Set_Grid_Size(Object_Component& grid, int rows, int columns) {
    QTableWidget* table = Grid_Of(grid);
    if (!table) return;
    // Shrinking drops the cells outside the new size together with their text. The styling has to
    // follow, since added rows or columns may cross the fixed part.
    table->setRowCount(rows);
    table->setColumnCount(columns);
    Style_Cells(grid);
}

void Set_Fixed_Rows(Object_Component& grid, int rows) {
    // Any number may come in: Style_Cells turns a negative one into 0 and cuts one that is too
    // large.
    grid.Fixed_Rows = rows;
    Style_Cells(grid);
}

void Set_Fixed_Columns(Object_Component& grid, int columns) {
    grid.Fixed_Columns = columns;
    Style_Cells(grid);
}

void Set_Fixed_Colour(Object_Component& grid, std::uint32_t colour) {
    grid.Fixed_Colour = colour;
    Style_Cells(grid);
}

std::string Cell_Text(const Object_Component& grid, int row, int column) {
    const QTableWidget* table = Grid_Of(grid);
    // Qt gives null for a place outside the table as well as for an empty cell, so no range test
    // is needed.
    const QTableWidgetItem* cell = table ? table->item(row, column) : nullptr;
    return cell ? QString_To_Cp1252(cell->text()) : std::string();
}

void Write_Cell(Object_Component& grid, int row, int column, const std::string& text) {
    QTableWidget* table = Grid_Of(grid);
    // A new item needs a place in the table to be owned by it, so a cell outside is turned away
    // before one is made.
    if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount()) return;
    if (QTableWidgetItem* cell = table->item(row, column)) {
        cell->setText(Cp1252_To_QString(text));
        return;
    }
    if (text.empty()) return; // an empty cell needs no item
    // Default flags and colour are right here, because a fixed cell already has its item and took
    // the branch above.
    table->setItem(row, column, new QTableWidgetItem(Cp1252_To_QString(text)));
}

void Delete_Grid_Row(Object_Component& grid, int row) {
    if (QTableWidget* table = Grid_Of(grid)) table->removeRow(row);
    // The fixed count stays while the rows move up: with one fixed row, deleting row 0 makes the
    // old row 1 the fixed one.
    Style_Cells(grid);
}

void Insert_Grid_Row(Object_Component& grid, int row) {
    if (QTableWidget* table = Grid_Of(grid)) table->insertRow(row);
    // Inserting at row 0 pushes the old fixed row down. It keeps its text but is opened to the
    // user, and the new row takes on the fixed look.
    Style_Cells(grid);
}

void Delete_Grid_Column(Object_Component& grid, int column) {
    if (QTableWidget* table = Grid_Of(grid)) table->removeColumn(column);
    Style_Cells(grid);
}

void Insert_Grid_Column(Object_Component& grid, int column) {
    if (QTableWidget* table = Grid_Of(grid)) table->insertColumn(column);
    Style_Cells(grid);
}

void Set_Row_Sizing(Object_Component& grid, bool on) {
    // Only the header changes, hidden and locked when off, so the cells need no new styling.
    if (QTableWidget* table = Grid_Of(grid)) Set_Sizing(table->verticalHeader(), on);
}

void Set_Column_Sizing(Object_Component& grid, bool on) {
    if (QTableWidget* table = Grid_Of(grid)) Set_Sizing(table->horizontalHeader(), on);
}

} // namespace kestrilon
