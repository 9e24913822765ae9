#pragma once
// Cuts an expression text into entries: numbers, names, texts, comparisons
// and single operator characters, each with its type letter. Every entry is
// a contiguous piece of the text, so the sink receives views into it and the
// tokenizer itself never allocates.
#include <string_view>

#include "core/values/function_names.h"

namespace kestrilon {

// F for a name of the first function list, W for the second, V otherwise.
char Name_Type_Letter(std::string_view name);

// Calls add(type_letter, text) for each entry in order. Returns false at the
// first character outside a text that no state accepts (a tab, a letter
// beyond ASCII, ...); the entries before it have been added.
template <class Add_Entry>
bool Tokenize_Expression(std::string_view text, Add_Entry&& add) {
    enum class State { None, Number, Name, Text, Comparison };
    State state = State::None;
    std::size_t start = 0;
    char previous = 0; // last character read that was not a blank; 0: none yet

    auto end_token = [&](std::size_t end) {
        const std::string_view piece = text.substr(start, end - start);
        if (piece.empty() || piece == " ") return;
        switch (state) {
        case State::Number: add('N', piece); break;
        case State::Name: add(Name_Type_Letter(piece), piece); break;
        case State::Text: add('T', piece); break;
        case State::Comparison: add('C', piece); break;
        case State::None: break;
        }
    };
    auto begin = [&](State next, std::size_t at) {
        state = next;
        start = at;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (state == State::Text) {
            if (c == '"') {
                end_token(i + 1);
                state = State::None;
            }
            if (c != ' ') previous = c;
            continue;
        }
        const char before = previous;
        if (c != ' ') previous = c;
        switch (c) {
        case ' ':
            if (state != State::None) end_token(i);
            state = State::None;
            break;
        case '-':
            // A minus starts a number at the beginning and after an operator
            // or a comparison character, but never inside a number or name.
            if (state == State::None || state == State::Comparison) {
                if (before == 0 || before == '(' || before == '*' || before == '+' || before == '-' ||
                    before == '/' || before == '<' || before == '=' || before == '>') {
                    if (state == State::Comparison) end_token(i);
                    begin(State::Number, i);
                    break;
                }
            }
            [[fallthrough]];
        case '*': case '+': case '/': case '(': case ')': case ',':
            if (state != State::None) end_token(i);
            state = State::None;
            add(c, text.substr(i, 1));
            break;
        case '.': case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9':
            if (state == State::Number || state == State::Name) break;
            if (state == State::Comparison) end_token(i);
            begin(State::Number, i);
            break;
        case '"':
            if (state != State::None) end_token(i);
            begin(State::Text, i);
            break;
        case '<': case '=': case '>':
            if (state == State::Comparison) break;
            if (state != State::None) end_token(i);
            begin(State::Comparison, i);
            break;
        default:
            if (c == '$' || c == '%' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
                if (state == State::Name) break;
                if (state != State::None) end_token(i);
                begin(State::Name, i);
                break;
            }
            return false;
        }
    }
    if (state != State::None) end_token(text.size());
    return true;
}

} // namespace kestrilon
