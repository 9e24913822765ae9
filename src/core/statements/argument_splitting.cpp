/*
 * Cuts argument text at separators without evaluating it. The fixed-count splitters share
 * Split_Into, which writes to the run state's argument fields, while the PRINT cutter takes one
 * item per call from a list that it shortens. The two scans written out here track quotes and
 * parenthesis depth themselves; Split_Into relies on Top_Level_Comma instead.
 */
#include "core/statements/argument_splitting.h"

#include <array>

#include "core/run/run_state.h"

namespace kestrilon {
namespace {

void Split_Into(Run_State& run, std::string_view text, int count) {
    std::array<std::string*, 5> fields = {&run.Argument_1, &run.Argument_2, &run.Argument_3, &run.Argument_4,
                                          &run.Argument_5};
    // Pieces are gathered here first, so a missing comma leaves all the argument fields as they
    // were, and text may even view one of those fields. Fields beyond count keep their old values.
    std::array<std::string, 5> parts;
    for (int k = 0; k < count - 1; ++k) {
        const std::size_t comma = Top_Level_Comma(text);
        if (comma == std::string_view::npos) {
            run.Parameter_Count_Error = true;
            return;
        }
        parts[static_cast<std::size_t>(k)] = std::string(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    parts[static_cast<std::size_t>(count - 1)] = std::string(text);
    for (int k = 0; k < count; ++k)
        *fields[static_cast<std::size_t>(k)] = std::move(parts[static_cast<std::size_t>(k)]);
}

} // namespace

std::string Extract_Right_From(std::string_view text, int position) {
    return std::string(Right_From_View(text, position));
}

std::string_view Right_From_View(std::string_view text, int position) {
    // Positions below 1 count as 1. With "ABC", position 2 gives "BC" and 4 gives an empty view.
    // The result is valid only as long as the characters behind text.
    if (position < 1) position = 1;
    const auto start = static_cast<std::size_t>(position - 1);
    return start >= text.size() ? std::string_view() : text.substr(start);
}

int Position_Virgule_Entre_Parametres(std::string_view text) {
    bool quoted = false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A doubled quote inside a literal flips the state twice, so the scan stays inside it. In
        // "F(1,2),3" the comma at depth 1 is passed over and the result is 7.
        if (c == '"') quoted = !quoted;
        else if (quoted) continue;
        else if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (c == ',' && depth == 0) return static_cast<int>(i) + 1;
    }
    return 0;
}

void Separe_Expression2(Run_State& run, std::string_view text) { Split_Into(run, text, 2); }
void Separe_Expression3(Run_State& run, std::string_view text) { Split_Into(run, text, 3); }
void Separe_Expression4(Run_State& run, std::string_view text) { Split_Into(run, text, 4); }
void Separe_Expression5(Run_State& run, std::string_view text) { Split_Into(run, text, 5); }

int Extrait_Gauche_PRINT(std::string& list, std::string& item) {
    bool quoted = false;
    int depth = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const char c = list[i];
        if (c == '"') quoted = !quoted;
        else if (quoted) continue;
        else if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if ((c == ',' || c == ';') && depth == 0) {
            // The item is copied before the erase removes it and its separator: "A;B" gives item
            // "A", list "B" and 2. A list "A;" becomes empty, and the next call then returns 0
            // with an empty item.
            item = list.substr(0, i);
            list.erase(0, i + 1);
            return c == ',' ? 1 : 2;
        }
    }
    // The list is not shortened here, so a caller must stop at 0 or it would get the same item
    // again.
    item = list;
    return 0;
}

} // namespace kestrilon
