/*
 * Keeps the labels in two structures that must change together: the table, in declaration order,
 * and a hash index from each name to its first slot. Insertion fills both, lookups go through the
 * index alone, and a reset empties both. The search of the source statements is independent of
 * them and reads the statement lines directly.
 */
#include "core/program/label_table.h"

#include "core/run/assertions.h"
#include "core/run/run_state.h"
#include "core/values/text_basics.h"

namespace kestrilon {

namespace {

// Only the statement is folded to upper case, so name must already be in upper case: "Loop:"
// matches "LOOP" but not "Loop". The length test comes first and keeps back() from being called on
// an empty statement.
bool Upper_Equals_Label_Statement(std::string_view statement, std::string_view name) {
    if (statement.size() != name.size() + 1 || statement.back() != ':') return false;
    for (std::size_t k = 0; k < name.size(); ++k) {
        char c = statement[k];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != name[k]) return false;
    }
    return true;
}

} // namespace

// Leaves statement_index untouched when the name is not found.
bool Is_Label(const Run_State& run, std::string_view name, int& statement_index) {
    const Label_Store& labels = run.Labels;
    const auto found = labels.First_Slot.find(name);
    if (found == labels.First_Slot.end()) return false;
    KESTRILON_ASSERT(found->second >= 1 && found->second < labels.Label_Count,
                     "the label index gives a slot in 1 .. Label_Count - 1");
    statement_index = labels.Label_Table[static_cast<std::size_t>(found->second)].Statement_Index;
    return true;
}

bool Insere_Label(Run_State& run, std::string_view name, int statement_index) {
    Label_Store& labels = run.Labels;
    // The table always keeps a slot beyond Label_Count; when the count reaches
    // the capacity the capacity follows it (the vector grows geometrically).
    if (static_cast<std::size_t>(labels.Label_Count) >= labels.Label_Table.size())
        labels.Label_Table.resize(static_cast<std::size_t>(labels.Label_Count) + 2);
    Tableau_Labels& slot = labels.Label_Table[static_cast<std::size_t>(labels.Label_Count)];
    slot.Name = std::string(name);
    slot.Statement_Index = statement_index;
    labels.First_Slot.try_emplace(slot.Name, labels.Label_Count); // an earlier slot keeps winning
    ++labels.Label_Count;
    // Storing into slot 39 brings the count to 40, the initial capacity, and the table goes from
    // 41 to 42 entries; each later label adds one more. The resize can invalidate the slot
    // reference, so it has to follow the last use of slot.
    if (labels.Label_Count >= labels.Label_Capacity) {
        labels.Label_Capacity = labels.Label_Count;
        if (labels.Label_Table.size() < static_cast<std::size_t>(labels.Label_Count) + 2)
            labels.Label_Table.resize(static_cast<std::size_t>(labels.Label_Count) + 2);
    }
    KESTRILON_ASSERT(static_cast<std::size_t>(labels.Label_Count) < labels.Label_Table.size(),
                     "the label table keeps a slot beyond Label_Count");
    return true;
}

bool Syntaxe_Label(std::string_view name) {
    // Written as k + 1 < size() because size() - 1 would wrap around to a huge value for an empty
    // name.
    for (std::size_t k = 0; k + 1 < name.size(); ++k) {
        const char c = name[k];
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool Controle_Label(const Run_State& run, std::string_view name) {
    return run.Labels.First_Slot.find(name) != run.Labels.First_Slot.end();
}

int Cherche_Label_Dans_Source(const Run_State& run, std::string_view name) {
    int found_index = -1;
    for (std::size_t k = 0; k < run.Statement_Lines.size(); ++k) {
        if (!Upper_Equals_Label_Statement(run.Statement_Lines[k], name)) continue;
        // A second match settles the answer, so the scan stops here.
        if (found_index != -1) return -2;
        found_index = static_cast<int>(k);
    }
    return found_index;
}

bool Extrait_Gauche_LABEL(std::string& list, std::string& name) {
    list = Trim(list);
    if (list.empty()) return false;
    const std::size_t comma = list.find(',');
    if (comma == std::string::npos) {
        name = list;
        list.clear();
    } else {
        // The view looks into list itself, so name must be taken before list is overwritten. "A,
        // B" gives "A" and leaves "B"; ",B" gives an empty name and still returns true.
        name = Trim(std::string_view(list).substr(0, comma));
        list = Trim(std::string_view(list).substr(comma + 1));
    }
    return true;
}

void Reset_Labels(Run_State& run) {
    Label_Store& labels = run.Labels;
    labels.Label_Capacity = Initial_Label_Capacity;
    // Swapping with a new vector drops the old names and the grown storage together.
    std::vector<Tableau_Labels>(Initial_Label_Capacity + 1).swap(labels.Label_Table);
    // Must go with the table: an entry left here would point to a slot at or beyond the new
    // Label_Count.
    labels.First_Slot.clear();
    labels.Label_Count = 1; // slot 1 is already an empty name with index 0
}

} // namespace kestrilon
