/*
 * Supplies a connector that always answers null, for no spreadsheet program.
 */
#include "core/system/spreadsheet_automation.h"

namespace kestrilon {

std::unique_ptr<Spreadsheet_Automation> Connect_Spreadsheet_Program() { return nullptr; }

} // namespace kestrilon
