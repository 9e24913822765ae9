#pragma once
// The keyword table: every statement keyword of the language, its numeric
// code and how its arguments are delivered to the handler.
#include <span>
#include <string_view>

namespace kestrilon {

enum class Argument_Form {
    No_Arguments,   // the statement equals the keyword
    Text,           // Argument_1: the rest as written, trimmed
    Upper_Text,     // Argument_1: the rest upper-cased, trimmed
    Two,            // Separe_Expression2 .. Separe_Expression5
    Three,
    Four,
    Five,
    Statement_Text, // IF, FOR, WHILE, UNTIL: the handler reads the statement
    Comment,        // REM, the apostrophe, DATA: nothing to do when executed
};

struct Keyword {
    std::string_view Name; // without the trailing blank of keywords with arguments
    int Code;
    Argument_Form Form;
};

std::span<const Keyword> All_Keywords();

// The keyword that matches an upper-cased, trimmed statement, or nullptr. A
// keyword with arguments matches "KEYWORD rest" (at least one character after
// its blank); one without arguments matches the whole statement. Found through
// an index by first word, never by scanning the table.
const Keyword* Find_Keyword(std::string_view upper_statement);
const Keyword* Find_Keyword_By_Name(std::string_view name, bool with_arguments);

} // namespace kestrilon
