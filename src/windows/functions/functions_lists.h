#pragma once
// Functions that read lists and grids: COUNT, ITEM_INDEX, ITEM_INDEX$,
// ITEM_READ$, GRID_READ$, GRID_X_TO_COLUMN and GRID_Y_TO_ROW. The object
// check comes first, then the function's own arguments.
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_Count(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Item_Index(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Item_Index_Text(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Item_Read(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Grid_Read(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Grid_X_To_Column(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Grid_Y_To_Row(Run_State& run, const Function_Value* arguments, Function_Result& result);

} // namespace kestrilon
