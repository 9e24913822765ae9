#pragma once
// Texts the evaluator leaves in Error_Detail or in a variable reference's
// message, in English and French (Windows-1252 bytes).
#include "core/run/run_state.h"

namespace kestrilon {

struct Message_Pair {
    const char* English;
    const char* French;
};

inline constexpr Message_Pair Bad_Character_Message{"Sequence error, bad character",
                                                   "Erreur dans la s\xE9""quence, mauvais caract\xE8""re"};
inline constexpr Message_Pair Division_Error_Message{"Error when dividing", "Erreur pendant la division"};
inline constexpr Message_Pair Expression_Too_Long_Message{
    "Expression too long (more than 1000000 values and operators)",
    "Expression trop longue (plus de 1000000 valeurs et op\xE9""rateurs)"};
inline constexpr Message_Pair Index_Overflow_Message{"Index overflow", "D\xE9""passement d'indice"};

inline constexpr Message_Pair Illegal_Variable_Name_Message{"Illegal variable name", "Nom de variable incorrect"};
inline constexpr Message_Pair Undefined_Variable_Message{"Not defined variable (DIM)", "Variable non d\xE9""clar\xE9""e (DIM)"};
inline constexpr Message_Pair Incorrect_Index_Expression_Message{"Not correct expression : ", "Expression incorrecte : "};
inline constexpr Message_Pair Array_Index_Range_Message{"Array index overflow or underflow",
                                                        "Indice de tableau hors limites"};
inline constexpr Message_Pair Missing_Second_Index_Message{
    "Not correct expression in variable index of array",
    "Expression incorrecte dans une variable indexant un tableau"};

// Error_Detail follows Message_Language: English for 1, French for 2, and
// for any other language it keeps what it held.
inline void Set_Error_Detail(Run_State& run, const Message_Pair& message) {
    if (run.Message_Language == 1) run.Error_Detail = message.English;
    else if (run.Message_Language == 2) run.Error_Detail = message.French;
}

// Messages handed back to a caller are always in one of the two languages.
inline const char* Message_Text(const Run_State& run, const Message_Pair& message) {
    return run.Message_Language == 2 ? message.French : message.English;
}

// Sets the failure of a rule: Error_Detail and Expression_Error.
inline void Fail_Expression(Run_State& run, const Message_Pair& message) {
    Set_Error_Detail(run, message);
    run.Expression_Error = true;
}

} // namespace kestrilon
