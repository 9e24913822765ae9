/*
 * Reads lists and grids for a program: the number of items, the chosen item, the text of an item
 * or a cell, and the grid line under a pixel. Checked_Component turns the object number into a
 * component, and a null from it ends the function with false. The list and grid helpers then do
 * the reading. The program counts items, rows and columns from 1 and those helpers from 0, so the
 * code here shifts by one on the way in or out.
 */
#include "windows/functions/functions_lists.h"

#include <QTableWidget>

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/lists/grid_cells.h"
#include "windows/lists/list_items.h"
#include "core/values/function_rules_messages.h"
#include "windows/functions/object_function_check.h"

namespace kestrilon {
namespace {

using namespace Kind;

constexpr Kind_Set List_Kinds = Served({Memo, Combo, List, Dlist});
// Narrower than List_Kinds: a Memo or Dlist can be counted and read item by item, but asking for
// its chosen item fails the object check.
constexpr Kind_Set Choice_Kinds = Served({Combo, List});
constexpr Kind_Set Grid_Kinds = Served({Grid});

// ITEM_READ$ of an item beyond the last one.
constexpr Message_Pair Beyond_List_Message{"Value greater than object size", "Valeur sup\xE9"
                                                                             "rieure \xE0"
                                                                             " la taille de l'objet"};

// The object check, then the object's component; an object without one
// fails as a kind the function does not serve.
Object_Component* Checked_Component(Run_State& run, std::int32_t n, Kind_Set served,
                                    Function_Result& result) {
    Served_Object object;
    if (!Check_Object(run, n, served, object, result)) return nullptr;
    // The null component is then returned as it is, so callers have one test for both failures.
    if (!object.Component) result.Failure = &Object_Kind_Message;
    return object.Component;
}

// The row or column of the grid under a pixel of the control, 1-based; 0
// where there is none.
bool Grid_Line_At(Run_State& run, const Function_Value* a, Function_Result& result, bool rows) {
    Object_Component* grid = Checked_Component(run, a[0].Integer, Grid_Kinds, result);
    if (!grid) return false;
    if (a[1].Integer < 0) {
        result.Failure = &Negative_Value_Message;
        return false;
    }
    QTableWidget* table = Grid_Of(*grid);
    if (!table) {
        result.Failure = &Object_Kind_Message;
        return false;
    }
    // The program's pixel is measured from the corner of the whole control, headers included, but
    // rowAt and columnAt count from the viewport inside it. With the viewport starting 25 pixels
    // down, y = 30 becomes 5. The coordinate that is not asked about is just 0.
    const QPoint point =
        table->viewport()->mapFrom(table, rows ? QPoint(0, a[1].Integer) : QPoint(a[1].Integer, 0));
    // Qt gives -1 where there is no row or column, which the + 1 turns into 0, while the first
    // line, 0 in Qt, becomes 1.
    result.Number = (rows ? table->rowAt(point.y()) : table->columnAt(point.x())) + 1;
    return true;
}

} // namespace

bool Function_Count(Run_State& run, const Function_Value* a, Function_Result& result) {
    Object_Component* list = Checked_Component(run, a[0].Integer, List_Kinds, result);
    if (!list) return false;
    result.Number = Item_Count(*list);
    return true;
}

bool Function_Item_Index(Run_State& run, const Function_Value* a, Function_Result& result) {
    Object_Component* list = Checked_Component(run, a[0].Integer, Choice_Kinds, result);
    if (!list) return false;
    // The third item, index 2, reads as 3; an index of -1, for nothing chosen, comes out as 0.
    result.Number = Selected_Item(*list) + 1;
    return true;
}

bool Function_Item_Index_Text(Run_State& run, const Function_Value* a, Function_Result& result) {
    Object_Component* list = Checked_Component(run, a[0].Integer, Choice_Kinds, result);
    if (!list) return false;
    const int selected = Selected_Item(*list);
    // Nothing chosen is no failure but an empty text, and the test keeps a negative index away
    // from Item_Text.
    result.Text = selected >= 0 ? Item_Text(*list, selected) : std::string();
    return true;
}

bool Function_Item_Read(Run_State& run, const Function_Value* a, Function_Result& result) {
    Object_Component* list = Checked_Component(run, a[0].Integer, List_Kinds, result);
    if (!list) return false;
    if (a[1].Integer <= 0) {
        result.Failure = &Negative_Or_Zero_Value_Message;
        return false;
    }
    // With 5 items, 5 is the last number accepted and is read at index 4; 6 fails here, and 0 has
    // already failed above with its own message.
    if (a[1].Integer > Item_Count(*list)) {
        result.Failure = &Beyond_List_Message;
        return false;
    }
    result.Text = Item_Text(*list, a[1].Integer - 1);
    return true;
}

// Row or column 0, and cells beyond the grid, read as empty.
bool Function_Grid_Read(Run_State& run, const Function_Value* a, Function_Result& result) {
    Object_Component* grid = Checked_Component(run, a[0].Integer, Grid_Kinds, result);
    if (!grid) return false;
    if (a[1].Integer < 0 || a[2].Integer < 0) {
        result.Failure = &Negative_Value_Message;
        return false;
    }
    // Row 2, column 3 is asked for as 1 and 2. Row or column 0 goes on as -1, so Cell_Text has to
    // accept indexes outside the grid on either side.
    result.Text = Cell_Text(*grid, a[1].Integer - 1, a[2].Integer - 1);
    return true;
}

bool Function_Grid_X_To_Column(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Grid_Line_At(run, a, result, false);
}

bool Function_Grid_Y_To_Row(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Grid_Line_At(run, a, result, true);
}

} // namespace kestrilon
