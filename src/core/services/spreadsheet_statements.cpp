// The EXCEL_ statements: start and stop the spreadsheet program, make, open
// and close workbooks under numbers of their own, write cells. What the
// program itself refuses is no numbered error: it escapes the statement.
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/services/office_state.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

// Every handler of this table starts with this guard except EXCEL_START, which needs the opposite.
// The error is already raised when it returns false, so the caller just returns.
bool Running_Or_Error(Run_State& run) {
    if (run.Office.Excel_Running()) return true;
    Raise_Error(run, Error::Excel_Not_Running);
    return false;
}

// Evaluates one string argument. On false the error is raised already and the caller must not use
// value.
bool Text_Argument(Run_State& run, const std::string& text, std::string& value) {
    if (String_Value(run, text, value)) return true;
    Raise_Error(run, Error::Not_Correct_String_Expression);
    return false;
}

// The number is taken from the statement's first argument and turned into an integer, without a
// range check: opening and closing have different limits and test n themselves.
bool Workbook_Number(Run_State& run, int& n) {
    double value = 0;
    if (!Numeric_Value(run, run.Argument_1, value)) {
        Raise_Error(run, Error::Not_Correct_File_Number_Expression);
        return false;
    }
    n = Real_To_Integer(value);
    return true;
}

// The callers rely on Raise_Fault not coming back. If it returned, a refused open would still be
// entered in the table below.
void Refused(const char* statement, const std::string& failure) {
    Raise_Fault(std::string(statement) + ": the spreadsheet program refused: " + failure);
}

void Statement_Excel_Start(Run_State& run) {
    Office_State& office = run.Office;
    if (office.Excel_Running()) {
        Raise_Error(run, Error::Excel_Already_Running);
        return;
    }
    // Connect_Spreadsheet may be unset. An unset connector and one that yields nothing end in the
    // same error.
    office.Excel_Application = office.Connect_Spreadsheet ? office.Connect_Spreadsheet() : nullptr;
    if (!office.Excel_Application) Raise_Error(run, Error::Impossible_To_Run_Excel);
}

void Statement_Excel_Stop(Run_State& run) {
    if (!Running_Or_Error(run)) return;
    // Quit goes through the pointer, so it has to come before the reset. Clearing the open flag
    // makes EXCEL_WRITE after a restart report No_File_Opened until a workbook is opened again.
    run.Office.Excel_Application->Quit();
    run.Office.Excel_Application.reset();
    run.Office.Excel_Workbook_Open = false;
}

// EXCEL_FILE_NEW n and EXCEL_FILE_OPEN n, f.
void Open_Workbook(Run_State& run, bool existing) {
    Office_State& office = run.Office;
    if (!Running_Or_Error(run)) return;
    int n = 0;
    if (!Workbook_Number(run, n)) return;
    if (n < 1) {
        Raise_Error(run, Error::File_Number_Out_Of_Range);
        return;
    }
    // Opening raises the limit where closing tests against it. After EXCEL_FILE_NEW 15 the limit
    // is at least 15, so closing an unused 12 reports File_Does_Not_Exist, not
    // File_Number_Out_Of_Range.
    if (n > office.Max_Excel_Files) office.Max_Excel_Files = n;
    if (office.Excel_Files.count(n) != 0) {
        Raise_Error(run, Error::File_Already_Used);
        return;
    }
    std::string file_name;
    // The name is evaluated after the number has passed its checks, so a number in use is reported
    // before a bad name.
    if (existing && !Text_Argument(run, run.Argument_2, file_name)) return;
    std::string failure;
    if (existing ? !office.Excel_Application->Open_Workbook(file_name, failure)
                 : !office.Excel_Application->New_Workbook(failure))
        Refused(existing ? "EXCEL_FILE_OPEN" : "EXCEL_FILE_NEW", failure);
    // Reached when the program accepted the workbook: after a refusal the number stays free and
    // can be tried again.
    office.Excel_Workbook_Open = true;
    office.Excel_Files[n] = Tableau_Fichiers{"I", file_name};
}

void Statement_Excel_File_New(Run_State& run) { Open_Workbook(run, false); }
void Statement_Excel_File_Open(Run_State& run) { Open_Workbook(run, true); }

void Statement_Excel_File_Close(Run_State& run) {
    Office_State& office = run.Office;
    if (!Running_Or_Error(run)) return;
    int n = 0;
    if (!Workbook_Number(run, n)) return;
    if (n < 1 || n > office.Max_Excel_Files) {
        Raise_Error(run, Error::File_Number_Out_Of_Range);
        return;
    }
    const auto slot = office.Excel_Files.find(n);
    if (slot == office.Excel_Files.end()) {
        Raise_Error(run, Error::File_Does_Not_Exist);
        return;
    }
    std::string failure;
    // The entry is erased after this call, so a refusal leaves the number in use.
    if (!office.Excel_Application->Close_Workbooks(failure)) Refused("EXCEL_FILE_CLOSE", failure);
    office.Excel_Workbook_Open = false;
    office.Excel_Files.erase(slot);
}

void Statement_Excel_Write(Run_State& run) {
    if (!Running_Or_Error(run)) return;
    if (!run.Office.Excel_Workbook_Open) {
        Raise_Error(run, Error::No_File_Opened);
        return;
    }
    std::string cell, text;
    // The second argument is not evaluated when the first fails, so one statement raises one
    // error.
    if (!Text_Argument(run, run.Argument_1, cell) || !Text_Argument(run, run.Argument_2, text)) return;
    std::string failure;
    if (!run.Office.Excel_Application->Write_Cell(cell, text, failure)) Refused("EXCEL_WRITE", failure);
}

constexpr Handler_Binding Bindings[] = {
    {Code::EXCEL_START, Statement_Excel_Start},           {Code::EXCEL_STOP, Statement_Excel_Stop},
    {Code::EXCEL_FILE_NEW, Statement_Excel_File_New},     {Code::EXCEL_FILE_OPEN, Statement_Excel_File_Open},
    {Code::EXCEL_FILE_CLOSE, Statement_Excel_File_Close}, {Code::EXCEL_WRITE, Statement_Excel_Write},
};

} // namespace

// Brings the limit back to its initial value and drops the entries above it. Were that value 10,
// number 10 would stay and 11 would go. This needs the table ordered by number.
void Reset_Excel_Capacity(Office_State& office) {
    office.Max_Excel_Files = Initial_Excel_Files;
    office.Excel_Files.erase(office.Excel_Files.upper_bound(Initial_Excel_Files), office.Excel_Files.end());
}

std::span<const Handler_Binding> Spreadsheet_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
