/*
 * Each constant pairs an English text with its French counterpart, in that order. Functions report
 * a failure by pointing Function_Result::Failure at one of these objects, so they have to outlive
 * the call, which namespace-scope constants do.
 */
#pragma once
// Failure messages shared by many built-in functions (Windows-1252 bytes).
#include "core/values/evaluator_messages.h"

namespace kestrilon {

// The general failure, for cases without a message of their own: a text VAL cannot read, a bad
// drive letter, a remainder by zero, or a result that is not finite.
inline constexpr Message_Pair Function_Error_Message{"Error in function", "Erreur dans une fonction"};
// A \x escape takes in every hexadecimal digit that follows it, so closing the literal after \xE9
// is what protects a next letter from a to f. Keep this in mind when changing the wording.
inline constexpr Message_Pair Negative_Value_Message{"Function call with negative value",
                                                    "Appel interdit d'une fonction avec valeur n\xE9""gative"};
inline constexpr Message_Pair Negative_Or_Zero_Value_Message{
    "Function call with negative or zero value",
    "Appel interdit d'une fonction avec valeur n\xE9""gative ou nulle"};
inline constexpr Message_Pair Value_Above_255_Message{"Function call with value greater than 255",
                                                     "Appel interdit d'une fonction avec valeur sup\xE9""rieure \xE0"" 255"};
inline constexpr Message_Pair Invalid_Character_Message{"Function call with invalid character",
                                                       "Appel d'une fonction avec caract\xE8""re invalide"};
// The bounds themselves are accepted: ASIN and ACOS report this only below -1 or above 1.
inline constexpr Message_Pair Not_Between_Minus_One_And_One_Message{"Number not between -1 and 1",
                                                                   "Nombre non compris entre -1 et 1"};
inline constexpr Message_Pair Object_Out_Of_Range_Message{"OBJECT number out of range",
                                                         "Num\xE9ro d'OBJET hors limites"};
inline constexpr Message_Pair Object_Not_Created_Message{"OBJECT does not exist (not created)",
                                                        "L'OBJET n'existe pas (pas cr\xE9\xE9)"};
inline constexpr Message_Pair Object_Kind_Message{"Not successful function for this kind of OBJECT",
                                                 "Fonction non applicable pour ce type d'OBJET"};
inline constexpr Message_Pair Object_3D_Out_Of_Range_Message{"3D OBJECT number out of range",
                                                            "Num\xE9""ro d'OBJET 3D hors limites"};
inline constexpr Message_Pair Object_3D_Not_Created_Message{"3D OBJECT does not exist (not created)",
                                                           "L'OBJET 3D n'existe pas (pas cr\xE9\xE9)"};

} // namespace kestrilon
