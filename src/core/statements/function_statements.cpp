// Statements that belong with the built-in functions: the debugging boxes
// TESTIII, TESTRRR and TESTSSS, the decimal separator, the native library of
// DLL_ON / DLL_OFF, and POKE into a variable cell handed out by ADR.
#include <cstdint>
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/system/virtual_addresses.h"
#include "core/system/windows1252.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "core/values/functions_debug.h"
#include "core/values/number_text.h"

namespace kestrilon {
namespace {

// An address that is not a byte of a registered variable cell; the same
// error as an address that is not above 0.
constexpr Error Refused_Address_Error = Error::Value_Not_Between_1_And_2000;

// Copies the three argument texts out of the run, so that evaluating one of them reads a local
// copy and not the run's fields.
void Arguments_1_To_3(Run_State& run, std::string (&texts)[3]) {
    texts[0] = run.Argument_1;
    texts[1] = run.Argument_2;
    texts[2] = run.Argument_3;
}

// TESTIII and TESTRRR: three numeric arguments, error 29 on failure.
bool Three_Numbers(Run_State& run, double (&values)[3]) {
    std::string texts[3];
    Arguments_1_To_3(run, texts);
    for (int i = 0; i < 3; ++i)
        if (!Numeric_Value(run, texts[i], values[i])) {
            // The first argument that fails ends the loop, and the later ones are not evaluated.
            // The error is already raised when false comes back, so callers simply return.
            Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
            return false;
        }
    return true;
}

void Show_Debug_Box(Run_State& run, const char* name, const std::string (&values)[3]) {
    run.Host->Show_Message_Box(Message_Box_Kind::Information, Debug_Box_Text(name, values, 3), false);
}

void Statement_Testiii(Run_State& run) {
    double values[3];
    if (!Three_Numbers(run, values)) return;
    std::string texts[3];
    // Rounds to the nearest integer, halves to even, so 2.5 shows as 2 and 3.5 as 4. A value
    // outside the 32-bit range raises a fault here, before the box is shown.
    for (int i = 0; i < 3; ++i) texts[i] = std::to_string(Real_To_Integer(values[i]));
    Show_Debug_Box(run, "TESTIII", texts);
}

void Statement_Testrrr(Run_State& run) {
    double values[3];
    if (!Three_Numbers(run, values)) return;
    std::string texts[3];
    // Uses the separator in force at this moment, so an earlier separator statement changes how
    // the numbers read in the box.
    for (int i = 0; i < 3; ++i) texts[i] = Format_General(values[i], run.Decimal_Separator);
    Show_Debug_Box(run, "TESTRRR", texts);
}

// All three texts must evaluate before the box appears; one failure raises the string error and
// shows nothing.
void Statement_Testsss(Run_State& run) {
    std::string arguments[3];
    Arguments_1_To_3(run, arguments);
    std::string texts[3];
    for (int i = 0; i < 3; ++i)
        if (!String_Value(run, arguments[i], texts[i])) {
            Raise_Error(run, Error::Not_Correct_String_Expression);
            return;
        }
    Show_Debug_Box(run, "TESTSSS", texts);
}

void Statement_Separator_Is_Point(Run_State& run) { run.Decimal_Separator = '.'; }
void Statement_Separator_Is_Comma(Run_State& run) { run.Decimal_Separator = ','; }

// The name is evaluated before the loaded check, so a bad string expression is reported even while
// a library is in use. One library can be loaded at a time: DLL_OFF must come before the next
// DLL_ON.
void Statement_Dll_On(Run_State& run) {
    std::string name;
    if (!String_Value(run, run.Argument_1, name)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    if (run.Dll.Loaded()) {
        Raise_Error(run, Error::Dll_Already_Used);
        return;
    }
    // When native libraries are not allowed, the short circuit skips Load altogether, and the
    // program sees the same error as for a failed load. The name is converted from Windows-1252 to
    // UTF-8 for Load.
    if (!run.Native_Libraries_Allowed || !run.Dll.Load(Cp1252_To_Utf8(name)))
        Raise_Error(run, Error::Impossible_To_Load_Dll);
}

void Statement_Dll_Off(Run_State& run) {
    if (!run.Dll.Loaded()) {
        Raise_Error(run, Error::No_Dll_In_Use);
        return;
    }
    run.Dll.Unload();
}

// The address is evaluated and checked against 0 before the value is evaluated, so when both are
// wrong the address error is the one raised.
void Statement_Poke(Run_State& run) {
    double address = 0, value = 0;
    if (!Numeric_Value(run, run.Argument_1, address)) {
        Raise_Error(run, Error::Not_Correct_Object_Number_Expression);
        return;
    }
    // Written as a negated comparison so that a NaN is refused as well.
    if (!(address > 0)) {
        Raise_Error(run, Error::Value_Not_Between_1_And_2000);
        return;
    }
    if (!Numeric_Value(run, run.Argument_2, value)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return;
    }
    // The range is tested before rounding: 254.6 passes and becomes 255, while 255.2 is refused.
    // What passes therefore rounds to 0 to 255, and the narrowing to one byte below cannot wrap.
    if (!(value >= 0 && value <= 255)) {
        Raise_Error(run, Error::Value_Not_Between_0_And_255);
        return;
    }
    // Every address ADR hands out is a positive 32-bit number.
    if (!(address < static_cast<double>(End_Of_Virtual_Addresses) - 0.5)) {
        // The half subtracted in the test allows for rounding: with an end of 1000, 999.4 passes
        // and becomes 999, but 999.5 would round to 1000 and is refused.
        Raise_Error(run, Refused_Address_Error);
        return;
    }
    const std::int32_t at = Real_To_Integer(address);
    const auto byte = static_cast<std::uint8_t>(Real_To_Integer(value));
    // An address within the range can still be refused by Poke_Byte, and that gives the same error
    // as one beyond the end.
    if (!Poke_Byte(run, at, byte)) Raise_Error(run, Refused_Address_Error);
}

constexpr Handler_Binding Bindings[] = {
    {Code::TESTIII, Statement_Testiii},
    {Code::TESTRRR, Statement_Testrrr},
    {Code::TESTSSS, Statement_Testsss},
    {Code::SEPARATOR_IS_POINT, Statement_Separator_Is_Point},
    {Code::SEPARATOR_IS_COMMA, Statement_Separator_Is_Comma},
    {Code::DLL_ON, Statement_Dll_On},
    {Code::DLL_OFF, Statement_Dll_Off},
    {Code::POKE, Statement_Poke},
};

} // namespace

// The span refers to a constant array with static storage, so it stays valid for the whole run.
std::span<const Handler_Binding> Function_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
