// PARALLEL_ON, PARALLEL_OUT and PARALLEL_OFF: bytes written to I/O ports
// through the port library.
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/services/native_call_guard.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

// The permission flag is tested first, so without it no library is even looked for. A library that
// is not found and one that lacks an entry point end in the same error.
void Statement_Parallel_On(Run_State& run) {
    Port_Library& port = run.Devices.Port;
    if (port.Parallel_On()) {
        Raise_Error(run, Error::Parallel_Port_Already_On);
        return;
    }
    // Unattended runs of untrusted programs load no native code.
    if (!run.Native_Libraries_Allowed ||
        port.Load(Port_Library_Folders(run.Program_Parameters)) != Port_Library::Load_Outcome::Loaded)
        Raise_Error(run, Error::Inpout32_Not_Ready);
}

// Raises the error itself, so a caller only has to return on false; value is then left unchanged.
// No range is tested here: callers check the rounded integer.
bool Rounded_Number(Run_State& run, const std::string& text, int& value) {
    double number = 0;
    if (!Numeric_Value(run, text, number)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return false;
    }
    value = Real_To_Integer(number);
    return true;
}

// Both arguments are evaluated before either range is checked, so a faulty second expression is
// reported even when the port number is too large. Each failure returns at once: port 1001 with
// value 256 raises only the port error.
void Statement_Parallel_Out(Run_State& run) {
    const Port_Library& port = run.Devices.Port;
    if (!port.Parallel_On()) {
        Raise_Error(run, Error::Parallel_Port_Not_On);
        return;
    }
    int number = 0, value = 0;
    if (!Rounded_Number(run, run.Argument_1, number) || !Rounded_Number(run, run.Argument_2, value)) return;
    if (number < 0 || number > 1000) {
        Raise_Error(run, Error::Port_Number_Out_Of_Range);
        return;
    }
    if (value < 0 || value > 255) {
        Raise_Error(run, Error::Value_Not_Between_0_And_255);
        return;
    }
    // Filled in by the guarded call and read only when Out returns false.
    int crash_signal = 0;
    // Whatever the library left behind cannot be trusted: the run ends.
    if (!port.Out(number, value, crash_signal))
        Raise_Fault(Native_Crash_Description(crash_signal) + " in PARALLEL_OUT Out32");
}

// Unloading also clears the on state, so a later PARALLEL_ON searches for the library afresh.
void Statement_Parallel_Off(Run_State& run) {
    Port_Library& port = run.Devices.Port;
    if (!port.Parallel_On()) {
        Raise_Error(run, Error::Parallel_Port_Already_Off);
        return;
    }
    port.Unload();
}

constexpr Handler_Binding Bindings[] = {
    {Code::PARALLEL_ON, Statement_Parallel_On},
    {Code::PARALLEL_OUT, Statement_Parallel_Out},
    {Code::PARALLEL_OFF, Statement_Parallel_Off},
};

} // namespace

std::span<const Handler_Binding> Parallel_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
