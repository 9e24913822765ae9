#pragma once
// Names for the cases of parameterised tests, so that a test's name (as
// ctest lists it) says which case it runs instead of the case's bytes. A
// name keeps the letters and digits of the case's text; any other run of
// characters becomes one "_" (gtest takes nothing else).
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace kestrilon {

namespace case_names_detail {

inline void Append_Separator(std::string& name) {
    if (!name.empty() && name.back() != '_') name += '_';
}

inline void Append_Word(std::string& name, std::string_view word) {
    Append_Separator(name);
    name += word;
    name += '_';
}

// Operators are spelt out: "1 +" and "1", "-1" and "1" are different cases.
inline std::string_view Operator_Word(char c) {
    switch (c) {
    case '+': return "Plus";
    case '-': return "Minus";
    case '*': return "Times";
    case '/': return "Over";
    case '=': return "Equals";
    case '<': return "Less";
    case '>': return "Greater";
    default: return {};
    }
}

inline void Append_Text(std::string& name, std::string_view text, bool spell_operators) {
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (const std::string_view word = Operator_Word(c); spell_operators && !word.empty()) {
            Append_Word(name, word);
        } else {
            Append_Separator(name);
        }
    }
}

// Long texts are cut: the name is to tell the cases apart at a glance.
inline std::string Shortened(std::string name) {
    constexpr std::size_t Longest = 64;
    if (name.size() > Longest) name.resize(Longest);
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

} // namespace case_names_detail

// A name from a case's own title ("label followed by a statement"); the
// titles of a table are different texts.
inline std::string Test_Name_From_Title(std::string_view title) {
    std::string name;
    case_names_detail::Append_Text(name, title, false);
    name = case_names_detail::Shortened(std::move(name));
    return name.empty() ? "Untitled" : name;
}

// A name from the statements a case runs, operators spelt out, after the
// case's position: statements that differ only in quotes or punctuation
// still give different names ("3_INPUT_Name_A").
inline std::string Test_Name_From_Statements(const std::vector<std::string>& statements, std::size_t index) {
    std::string name;
    for (const std::string& statement : statements) {
        case_names_detail::Append_Text(name, statement, true);
        case_names_detail::Append_Separator(name);
    }
    name = case_names_detail::Shortened(std::move(name));
    return std::to_string(index) + (name.empty() ? "" : "_" + name);
}

// The name generator for cases that hold the program they run (Program).
struct Name_From_Program {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return Test_Name_From_Statements(info.param.Program, info.index);
    }
};

} // namespace kestrilon
