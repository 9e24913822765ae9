/*
 * Turns the loaded source text into a list of single statements. The two strip functions edit
 * Source_Lines in place, so they take effect only when called before Build_Statement_Lines, which
 * reads those lines, cuts them at colons through Split_Statement and stores each piece with its
 * source line number. A line that is all comment is emptied, not removed, which keeps the line
 * numbers right.
 */
#include "host/preparation.h"

#include <string_view>

#include "host/run_state.h"

namespace kestrilon {

namespace {

// The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
// blanks.
bool Is_Trim_Character(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trim_Text(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && Is_Trim_Character(text[first])) ++first;
    while (last > first && Is_Trim_Character(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

// Changes ASCII letters only and keeps the length, so a position found in the result is valid in
// the original text too.
std::string Upper_Text(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

// The comment rule shared by REM and the apostrophe, on one source line.
void Strip_Comment(std::string& entry, std::string_view word, std::string_view marker) {
    if (entry.empty()) return;
    std::size_t start = 0;
    while (start < entry.size() && Is_Trim_Character(entry[start])) ++start;
    const std::string text = entry.substr(start);
    std::string upper = Upper_Text(text);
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
    // The first marker outside quotes decides, and it starts a comment only when a colon precedes
    // it, blanks aside: A = 1 : REM note is cut to A = 1, while a marker after other text leaves
    // the line as it is.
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

bool Split_Statement(std::string& statement, std::string& continuation_text) {
    if (statement.find(':') == std::string::npos) return false;
    std::string upper = Upper_Text(statement);
    std::size_t length = statement.size();
    bool in_quote = false;
    // 0-based i; the last character is never a split point.
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if (upper[i] == '"') {
            in_quote = !in_quote;
            continue;
        }
        if (in_quote) {
            upper[i] = ' '; // text between quotes hides no THEN and no colon
            continue;
        }
        if (upper[i] != ':') continue;
        // A colon behind REM belongs to the comment, so the statement stays whole.
        const std::size_t rem_at = upper.find("REM ");
        if (rem_at != std::string::npos && rem_at < i) return false;
        const std::size_t then_at = upper.find(" THEN ");
        if (then_at != std::string::npos && then_at < i) {
            // One-line IF with several statements after THEN: make it a block.
            statement.replace(then_at + 1, 4, ":   ");
            statement += ":END_IF";
            // The colon that replaced the T of THEN becomes the split point, and length grows by
            // the 7 characters of :END_IF. IF A THEN B : C leaves IF A here and B : C:END_IF as
            // the continuation, which later calls split further.
            i = then_at + 1;
            length += 7;
        }
        continuation_text = statement.substr(i + 1, length - i - 1);
        statement.resize(i);
        return true;
    }
    return false;
}

void Build_Statement_Lines(Run_State& run) {
    run.Current_Index = 0;
    run.Last_Index = static_cast<int>(run.Source_Lines.size()) - 1;
    if (run.Source_Lines.empty()) return;
    run.Current_Statement = run.Source_Lines[0];
    std::string continuation_text;
    while (run.Current_Index <= run.Last_Index) {
        if (!run.Current_Statement.empty()) {
            std::string statement = Trim_Text(run.Current_Statement);
            const bool split = Split_Statement(statement, continuation_text);
            if (split) statement = Trim_Text(statement);
            if (!statement.empty()) {
                run.Statement_Lines.push_back(std::move(statement));
                run.Statement_Line_Numbers.push_back(std::to_string(run.Current_Index + 1));
            }
            if (split) {
                run.Current_Statement = std::move(continuation_text);
                continuation_text.clear();
                continue; // the rest of the same source line
            }
        }
        ++run.Current_Index;
        if (run.Current_Index <= run.Last_Index)
            run.Current_Statement = run.Source_Lines[static_cast<std::size_t>(run.Current_Index)];
    }
}

} // namespace kestrilon
