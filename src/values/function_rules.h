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

#include "values/evaluator_messages.h"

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

struct Function_Entry {
    std::string_view Name;      // upper case
    const char* Arguments;      // one mode letter per argument: N, W, R or T
    Function_Body Body;         // null: not built yet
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
bool Call_Function(Run_State& run, const Function_Entry& entry, const Function_Argument* arguments,
                   Function_Result& result);
// Call_Function for a function whose arguments are all of number mode (N or
// R) and given as numbers, count of them, without texts.
bool Call_Function_On_Numbers(Run_State& run, const Function_Entry& entry, const long double* const* numbers,
                              int count, Function_Result& result);

} // namespace kestrilon
