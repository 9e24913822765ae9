#pragma once
// SUB definitions found by the structure pass: where each SUB starts and ends,
// and its parameters in their full local form (SUBNAME!PARAM).
#include <string>
#include <vector>

namespace kestrilon {

struct Tableau_Sub {
    int Start_Index = 0;   // statement index of SUB
    int End_Sub_Index = 0; // statement index of END_SUB
    std::string Name;      // upper case
    std::vector<std::string> Parameter_Names; // SUBNAME!PARAM, upper case
    std::vector<int> Parameter_Kinds;         // Kind_Integer, Kind_String or Kind_Real
};

} // namespace kestrilon
