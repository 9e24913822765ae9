#include "core/program/preparation.h"

#include <string_view>

#include "core/run/run_state.h"
#include "core/values/text_basics.h"

namespace kestrilon {

namespace {

// The comment rule shared by REM and the apostrophe, on one source line.
void Strip_Comment(std::string& entry, std::string_view word, std::string_view marker) {
    if (entry.empty()) return;
    std::size_t start = 0;
    while (start < entry.size() && Is_Blank(entry[start])) ++start;
    const std::string text = entry.substr(start);
    std::string upper = Upper_Case(text);
    if (upper == word) {
        entry.clear();
        return;
    }
    if (upper.find(marker) == std::string::npos) return;
    if (upper.starts_with(marker)) {
        entry.clear();
        return;
    }
    // A marker between quotes is text, not a comment.
    bool in_quote = false;
    for (char& c : upper) {
        if (c == '"')
            in_quote = !in_quote;
        else if (in_quote)
            c = ' ';
    }
    const std::size_t marker_at = upper.find(marker);
    if (marker_at == std::string::npos || marker_at == 0) return;
    std::size_t k = marker_at;
    while (k > 0 && upper[k - 1] == ' ') --k;
    if (k > 0 && upper[k - 1] == ':') entry = text.substr(0, k - 1);
}

} // namespace

void Strip_Rem_Comments(Run_State& run) {
    for (std::string& line : run.Source_Lines) Strip_Comment(line, "REM", "REM ");
}

void Strip_Apostrophe_Comments(Run_State& run) {
    for (std::string& line : run.Source_Lines) Strip_Comment(line, "'", "' ");
}

namespace {

char Upper_Char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Finds where the statement text[start, end) splits: its first colon outside
// double quotes, never its last character, and none once "REM " stands before
// it. A " THEN " before that colon first turns the line into a block
// (THEN becomes a colon, ":END_IF" is appended; end follows). Text between
// quotes hides colons, "REM " and " THEN ". Returns the colon's position, or
// npos when the statement does not split. Works in place, in one pass over
// the part before the colon, so cutting a whole line costs its length.
std::size_t Find_Split(std::string& text, std::size_t start, std::size_t& end) {
    char recent[6] = {0, 0, 0, 0, 0, 0}; // the last characters seen, quoted ones as blanks
    std::size_t then_at = std::string::npos;
    bool in_quote = false;
    for (std::size_t i = start; i + 1 < end; ++i) {
        char c = Upper_Char(text[i]);
        if (c == '"') {
            in_quote = !in_quote;
        } else if (in_quote) {
            c = ' ';
        } else if (c == ':') {
            if (then_at != std::string::npos) {
                // One-line IF with several statements after THEN: make it a block.
                text.replace(then_at + 1, 4, ":   ");
                text.erase(end);
                text += ":END_IF";
                end = text.size();
                return then_at + 1;
            }
            return i;
        }
        for (int k = 0; k < 5; ++k) recent[k] = recent[k + 1];
        recent[5] = c;
        if (i >= start + 3 && std::string_view(recent + 2, 4) == "REM ") return std::string::npos;
        if (then_at == std::string::npos && i >= start + 5 && std::string_view(recent, 6) == " THEN ")
            then_at = i - 5;
    }
    return std::string::npos;
}

} // namespace

bool Split_Statement(std::string& statement, std::string& continuation_text) {
    std::size_t end = statement.size();
    const std::size_t colon = Find_Split(statement, 0, end);
    if (colon == std::string::npos) return false;
    continuation_text = statement.substr(colon + 1, end - colon - 1);
    statement.resize(colon);
    return true;
}

void Build_Statement_Lines(Run_State& run) {
    run.Current_Index = 0;
    run.Last_Index = static_cast<int>(run.Source_Lines.size()) - 1;
    for (; run.Current_Index <= run.Last_Index; ++run.Current_Index) {
        std::string line = run.Source_Lines[static_cast<std::size_t>(run.Current_Index)];
        const std::string number = std::to_string(run.Current_Index + 1);
        std::size_t end = line.size();
        while (end > 0 && Is_Blank(line[end - 1])) --end;
        std::size_t start = 0;
        for (;;) {
            while (start < end && Is_Blank(line[start])) ++start;
            if (start >= end) break;
            const std::size_t colon = Find_Split(line, start, end);
            const std::size_t stop = colon == std::string::npos ? end : colon;
            std::string statement = Trim(std::string_view(line).substr(start, stop - start));
            if (!statement.empty()) {
                run.Statement_Lines.push_back(std::move(statement));
                run.Statement_Line_Numbers.push_back(number);
            }
            if (colon == std::string::npos) break;
            start = colon + 1; // the rest of the same source line
        }
    }
    if (!run.Source_Lines.empty()) run.Current_Statement = run.Source_Lines.back();
}

} // namespace kestrilon
