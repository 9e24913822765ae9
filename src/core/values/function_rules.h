#pragma once
// Built-in functions as rewrite rules: each rule has a signature pattern
// ("F(N)", "W(T,N,N)", ...), the type of its result and the names it
// serves. A function declares how each argument is taken (number, whole
// number, rounded, text); the common steps convert the arguments, run the
// function and report its failure through Error_Detail.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/values/evaluator_messages.h"

namespace kestrilon {

struct Run_State;

// How an argument reaches the function: N number (a double), W whole number
// (an integer text), R rounded (number, then nearest integer, halves to
// even), T text unchanged.
struct Function_Value {
    double Number = 0.0;
    std::int32_t Integer = 0;
    std::string_view Text;
};

struct Function_Result {
    long double Number = 0.0L;     // for rules with an N result
    std::string Text;              // for rules with a T result
    const Message_Pair* Failure = nullptr;
};

// Returns false with Failure set when the function fails.
using Function_Body = bool (*)(Run_State& run, const Function_Value* arguments, Function_Result& result);

// Functions that need no window, object or device: numbers, texts, files,
// variables, native calls and the dialogs (which a console run answers from
// its standard streams). Any other makes the windows of a console run that
// has none yet (see Run_State::Windows_Deferred).
constexpr std::string_view Functions_Without_Windows[] = {
    "ABS", "ACOS", "ADR", "ASIN", "ATN", "COS", "EVEN", "EXP", "FILE_EOF", "FILEBIN_POS", "FILEBIN_READ",
    "FILEBIN_SIZE", "FRAC", "HCOS", "HSIN", "HTAN", "INT", "LOG", "LOG10", "LOG2", "ODD", "PEEK", "RND", "SGN",
    "SIN", "SQR", "TAN", "WRAP_VALUE", "BIN_AND", "BIN_OR", "BIN_XOR", "MAX", "MIN", "MOD", "POWER",
    "CURVE_ANGLE", "CURVE_VALUE", "DISK_EXISTS", "DISK_KILO_FREE", "DISK_KILO_SIZE", "DLL_CALL0", "DLL_CALL1",
    "DLL_CALL2", "DLL_CALL3", "DLL_CALL4", "DLL_CALL5", "DLL_CALL6", "MESSAGE_CONFIRMATION_OK",
    "MESSAGE_CONFIRMATION_YES_NO", "MESSAGE_ERROR_OK", "MESSAGE_ERROR_YES_NO", "MESSAGE_INFORMATION_OK",
    "MESSAGE_INFORMATION_YES_NO", "MESSAGE_WARNING_OK", "MESSAGE_WARNING_YES_NO", "MESSAGE_INPUT",
    "MESSAGE_INPUT$", "INSTR", "INSTR_POS", "ASC", "DIR_EXISTS", "FILE_EXISTS", "HEX", "LABEL", "LEN",
    "NUMERIC", "VAL", "VARIABLE", "CHR$", "FILE_READ$", "FILE_READLN$", "FTESTI$", "FTESTR$",
    "HEX$", "PARAM_VALUE$", "STR$", "FILE_EXTRACT_EXTENSION$", "FILE_EXTRACT_DISK$", "FILE_EXTRACT_NAME$",
    "FILE_EXTRACT_PATH$", "LOWER$", "LTRIM$", "RTRIM$", "REVERSE$", "TRIM$", "UPPER$", "LEFT$", "RIGHT$",
    "RIGHT_POS$", "INSERT$", "STRING$", "FILEBIN_HEXA_READ$", "FTESTII$", "FTESTRR$", "FTESTIII$", "FTESTRRR$",
    "MID$"};

constexpr bool Function_Needs_Windows(std::string_view name) {
    for (const std::string_view plain : Functions_Without_Windows)
        if (plain == name) return false;
    return true;
}

struct Function_Entry {
    constexpr Function_Entry(std::string_view name, const char* arguments, Function_Body body)
        : Name(name), Arguments(arguments), Body(body), Needs_Windows(Function_Needs_Windows(name)) {}
    std::string_view Name;      // upper case
    const char* Arguments;      // one mode letter per argument: N, W, R or T
    Function_Body Body;         // null: not built yet
    bool Needs_Windows;
};

struct Function_Rule {
    std::string_view Pattern;   // "F(N,N)" ...
    char Result_Type;           // 'N' or 'T'
    std::span<const Function_Entry> Functions;
    int Argument_Count;
};

// The rules in the order the reduction loop applies them.
std::span<const Function_Rule> Function_Rules();

// The rule's entry for a name written in any case; null when the rule does
// not serve it.
const Function_Entry* Find_Function(const Function_Rule& rule, std::string_view name);

// One argument as it stands in the expression: its text and, when the
// caller has it already, its converted number.
struct Function_Argument {
    std::string_view Text;
    const long double* Number = nullptr;
    // For an integer-text argument (W): the integer its text reads as, when
    // the caller knows it without the text.
    bool Integer_Known = false;
    std::int32_t Integer = 0;
};

// Converts the arguments (conversion failures escape as faults), runs the
// function and, when it fails, sets Error_Detail and Expression_Error and
// returns false. A function that is not built yet is a fault naming it.
// The fault of a function whose body is not built yet.
[[noreturn]] void Raise_Function_Not_Built(const Function_Entry& entry);

bool Call_Function(Run_State& run, const Function_Entry& entry, const Function_Argument* arguments,
                   Function_Result& result);
// Call_Function for a function whose arguments are all of number mode (N or
// R) and given as numbers, count of them, without texts.
bool Call_Function_On_Numbers(Run_State& run, const Function_Entry& entry, const long double* const* numbers,
                              int count, Function_Result& result);

} // namespace kestrilon
