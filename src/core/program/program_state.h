#pragma once
// What lives as long as one loaded program: its text as loaded, the
// statements prepared from it with their source lines and what is kept of
// each (recognition, lookups), and the tables that the structure passes
// build from it before each run.
#include <string>
#include <vector>

#include "core/program/structure_tables.h"
#include "core/statements/prepared_statements.h"
#include "core/statements/sub_table.h"

namespace kestrilon {

struct Program_State {
    // Program text as loaded, and as prepared into one statement per entry.
    std::vector<std::string> Source_Lines;
    std::vector<std::string> Statement_Lines;
    std::vector<std::string> Statement_Line_Numbers; // 1-based source line, as text
    int Last_Index = -1;                             // the last statement the loop runs

    // What is kept of each prepared statement between its executions.
    Statement_Preparation_State Preparation;
    // IF, FOR, WHILE, REPEAT and SELECT partners, the DATA position.
    Structure_Tables Structures;
    // The SUB definitions and their parameters; slot 0 unused.
    std::vector<Tableau_Sub> Sub_Table;
};

} // namespace kestrilon
