#pragma once
// The services that outlive END and the run reset: the connection to the
// spreadsheet program with its workbook numbers, and the zip archiver.
#include <map>
#include <memory>

#include "core/system/spreadsheet_automation.h"
#include "core/services/file_tables.h"

namespace kestrilon {

inline constexpr int Initial_Excel_Files = 2;

struct Office_State {
    // How EXCEL_START reaches the spreadsheet program (replaced by tests).
    Spreadsheet_Connector Connect_Spreadsheet = Connect_Spreadsheet_Program;
    // The running program, from EXCEL_START to EXCEL_STOP.
    std::unique_ptr<Spreadsheet_Automation> Excel_Application;
    bool Excel_Workbook_Open = false;
    // Workbook numbers in use, each with Mode "I".
    std::map<int, Tableau_Fichiers> Excel_Files;
    int Max_Excel_Files = Initial_Excel_Files;

    // From ARCHIVER_ON (or the first archiver statement) to ARCHIVER_OFF.
    bool Archiver_Created = false;

    bool Excel_Running() const { return Excel_Application != nullptr; }
};

// Part of the run reset: the workbook numbers come back to their first
// capacity; a number above it is given up (its workbook stays open in the
// spreadsheet program, which EXCEL_STOP closes).
void Reset_Excel_Capacity(Office_State& office);

} // namespace kestrilon
