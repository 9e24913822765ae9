/*
 * Pairs an English with a French wording for each failure that concerns one built-in function. A
 * function that cannot give a result points its result's Failure at one of these constants and
 * returns false. As inline constexpr variables they have static storage and a single address in
 * the whole program, so the stored pointer stays valid for the whole run.
 */
#pragma once
// Failure messages of single built-in functions (Windows-1252 bytes); the
// ones shared by many functions are in function_rules_messages.h.
#include "core/values/evaluator_messages.h"

namespace kestrilon {

inline constexpr Message_Pair Log_Not_Positive_Message{"LOG(number<=0) is not possible",
                                                      "LOG(nombre<=0) n'est pas possible"};
inline constexpr Message_Pair Log10_Not_Positive_Message{"LOG10(number<=0) is not possible",
                                                        "LOG10(nombre<=0) n'est pas possible"};
inline constexpr Message_Pair Log2_Not_Positive_Message{"LOG2(number<=0) is not possible",
                                                       "LOG2(nombre<=0) n'est pas possible"};
// The literal is split after \xE9 because a hexadecimal escape takes in every hex digit that
// follows it, and the next letter, e, is one.
inline constexpr Message_Pair No_Dll_Loaded_Message{"No DLL loaded", "Pas de DLL charg\xE9""e"};
inline constexpr Message_Pair Excel_Not_Running_Message{"Excel not running", "Excel non d\xE9""marr\xE9"};
inline constexpr Message_Pair No_File_Opened_Message{"No FILE opened", "Aucun FICHIER ouvert"};
inline constexpr Message_Pair Parallel_Not_On_Message{"Parallel port is not ON",
                                                     "Le port parall\xE8""le n'est pas ouvert"};
inline constexpr Message_Pair Port_Out_Of_Range_Message{"PORT number out of range",
                                                       "Num\xE9""ro de PORT hors limites"};

} // namespace kestrilon
