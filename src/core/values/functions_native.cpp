/*
 * Runs routines of a loaded native library and reads single bytes by address on behalf of built-in
 * functions. The numbered entry points share one signature and only add their argument count
 * before handing over to Function_Dll_Call, which does the work. An ordinary failure sets
 * result.Failure and returns false, while a crash inside the library raises a fault and gives no
 * result.
 */
#include "core/values/functions_native.h"

#include <string>

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/services/native_call_guard.h"
#include "core/system/virtual_addresses.h"
#include "core/values/function_rules_messages.h"
#include "core/values/functions_messages.h"

namespace kestrilon {

// Argument 0 names the routine; the others are whole numbers.
bool Function_Dll_Call(Run_State& run, const Function_Value* a, Function_Result& result, int count) {
    if (!run.Dll.Loaded()) {
        result.Failure = &No_Dll_Loaded_Message;
        return false;
    }
    // Six slots match the largest count the numbered wrappers pass; a larger one would write past
    // the array. The routine's name takes a[0], so value i comes from a[i + 1]: DLL_CALL2 reads
    // a[1] and a[2].
    std::int32_t values[6] = {};
    for (int i = 0; i < count; ++i) values[i] = a[i + 1].Integer;
    std::int32_t returned = 0;
    int crash_signal = 0;
    const std::string routine(a[0].Text);
    // The crash case has no break of its own: it relies on Raise_Fault not coming back, as control
    // would otherwise go on to the normal result.
    switch (run.Dll.Call(routine, values, count, returned, crash_signal)) {
    case Native_Library::Call_Outcome::No_Such_Routine:
        result.Failure = &Function_Error_Message;
        return false;
    case Native_Library::Call_Outcome::Crashed:
        // Whatever the routine left behind cannot be trusted: the run ends.
        Raise_Fault(Native_Crash_Description(crash_signal) + " in DLL_CALL" + std::to_string(count) + " " + routine);
    case Native_Library::Call_Outcome::Returned: break;
    }
    result.Number = returned;
    return true;
}

bool Function_Dll_Call_0(Run_State& run, const Function_Value* a, Function_Result& r) { return Function_Dll_Call(run, a, r, 0); }
bool Function_Dll_Call_1(Run_State& run, const Function_Value* a, Function_Result& r) { return Function_Dll_Call(run, a, r, 1); }
bool Function_Dll_Call_2(Run_State& run, const Function_Value* a, Function_Result& r) { return Function_Dll_Call(run, a, r, 2); }
bool Function_Dll_Call_3(Run_State& run, const Function_Value* a, Function_Result& r) { return Function_Dll_Call(run, a, r, 3); }
bool Function_Dll_Call_4(Run_State& run, const Function_Value* a, Function_Result& r) { return Function_Dll_Call(run, a, r, 4); }
bool Function_Dll_Call_5(Run_State& run, const Function_Value* a, Function_Result& r) { return Function_Dll_Call(run, a, r, 5); }
bool Function_Dll_Call_6(Run_State& run, const Function_Value* a, Function_Result& r) { return Function_Dll_Call(run, a, r, 6); }

// The evaluator already put the address in place of a variable name.
bool Function_Adr(Run_State&, const Function_Value* a, Function_Result& result) {
    result.Number = a[0].Number;
    return true;
}

bool Function_Peek(Run_State& run, const Function_Value* a, Function_Result& result) {
    std::uint8_t byte = 0;
    // When the address cannot be read the call fails with the general function error, so the
    // initial 0 in byte is not handed out as if it had been read.
    if (!Peek_Byte(run, a[0].Integer, byte)) {
        result.Failure = &Function_Error_Message;
        return false;
    }
    result.Number = byte;
    return true;
}

} // namespace kestrilon
