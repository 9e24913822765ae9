#include "core/values/functions_system.h"


#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/services/native_call_guard.h"
#include "core/system/running_executable.h"
#include "core/system/windows1252.h"
#include "core/values/functions_messages.h"
#include "core/values/variable_store.h"

namespace kestrilon {

bool Function_Label(Run_State& run, const Function_Value* a, Function_Result& result) {
    int statement_index = 0;
    result.Number = Is_Label(run, a[0].Text, statement_index) ? 1 : 0;
    return true;
}

bool Function_Variable(Run_State& run, const Function_Value* a, Function_Result& result) {
    result.Number = Variable_Exists(run, a[0].Text) ? 1 : 0;
    return true;
}

// 0 is the interpreter itself; 1 the program file, then the parameters the
// program was given. Interpreter options are never among them.
bool Function_Param_Value(Run_State& run, const Function_Value* a, Function_Result& result) {
    const std::int32_t n = a[0].Integer;
    if (n == 0) {
        // The path of the running interpreter, whether or not it has made its windows.
        result.Text = Utf8_To_Cp1252(Running_Executable_Path());
    } else if (n > 0 && static_cast<std::size_t>(n) <= run.Program_Parameters.size()) {
        result.Text = run.Program_Parameters[static_cast<std::size_t>(n) - 1];
    }
    return true;
}

// The cell of the active sheet, read through the spreadsheet connection;
// what the program refuses escapes the statement.
bool Function_Excel_Read(Run_State& run, const Function_Value* a, Function_Result& result) {
    if (!run.Office.Excel_Running()) {
        result.Failure = &Excel_Not_Running_Message;
        return false;
    }
    if (!run.Office.Excel_Workbook_Open) {
        result.Failure = &No_File_Opened_Message;
        return false;
    }
    std::string failure;
    if (!run.Office.Excel_Application->Read_Cell(std::string(a[0].Text), result.Text, failure))
        Raise_Fault("EXCEL_READ$: the spreadsheet program refused: " + failure);
    return true;
}

// The byte read from an I/O port by the library of PARALLEL_ON.
bool Function_Parallel_Inp(Run_State& run, const Function_Value* a, Function_Result& result) {
    if (!run.Devices.Port.Parallel_On()) {
        result.Failure = &Parallel_Not_On_Message;
        return false;
    }
    const std::int32_t port = a[0].Integer;
    if (port < 0 || port > 1000) {
        result.Failure = &Port_Out_Of_Range_Message;
        return false;
    }
    std::int32_t value = 0;
    int crash_signal = 0;
    // Whatever the library left behind cannot be trusted: the run ends.
    if (!run.Devices.Port.In(port, value, crash_signal))
        Raise_Fault(Native_Crash_Description(crash_signal) + " in PARALLEL_INP Inp32");
    result.Number = value;
    return true;
}

} // namespace kestrilon
