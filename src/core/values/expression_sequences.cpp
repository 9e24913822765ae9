/*
 * Gives the rewriting rules two interchangeable ways to search and shorten the evaluator's
 * entries. Vector_Sequence erases directly from the evaluator's vectors. Indexed_Sequence links
 * the entries into a list, where a handle stays the entry's original index, and keeps a heap of
 * starting places for each pattern. Its rewrites refresh the matches near the change, Find
 * discards outdated heap items, and Finish packs the surviving entries back into the evaluator.
 */
#include "core/values/expression_sequences.h"

#include <algorithm>
#include <functional>

namespace kestrilon {

// Positions after the pattern move down by count - 1, so handles beyond p are outdated afterwards.
// With p 2 and count 3, values 3 and 4 go, and letters 2 to 4 become one.
void Vector_Sequence::Collapse(Handle p, std::size_t count, char type) {
    auto& tokens = State.Token_Values;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(p + 1),
                 tokens.begin() + static_cast<std::ptrdiff_t>(p + count));
    State.Token_Types.replace(p, count, 1, type);
    State.Changed_Flag = true;
}

void Vector_Sequence::Remove(Handle h) {
    auto& tokens = State.Token_Values;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(h));
    State.Token_Types.erase(h, 1);
    State.Changed_Flag = true;
}

Indexed_Sequence::Indexed_Sequence(Evaluator_State& state) : State(state) {
    const std::size_t n = state.Token_Types.size();
    Types.assign(state.Token_Types.begin(), state.Token_Types.end());
    Next_Entry.resize(n);
    Previous_Entry.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Next_Entry[i] = i + 1 < n ? i + 1 : End;
        Previous_Entry[i] = i > 0 ? i - 1 : End;
    }
    Alive.assign(n, true);
    Live = n;
    Head = n > 0 ? 0 : End;
    Tail = n > 0 ? n - 1 : End;
    Occurrences.assign(n, Matches());
    Starts.assign(Patterns().Texts.size(), {});
    // Entries are added in increasing order, so each list is a heap already.
    for (std::size_t i = 0; i < n; ++i) {
        Occurrences[i] = Matches_At(i);
        if (Occurrences[i].none()) continue;
        for (Pattern_Id id : Patterns().By_First_Letter[static_cast<unsigned char>(Types[i])])
            if (Occurrences[i][id]) Starts[id].push_back(i);
    }
    for (auto& heap : Starts) std::make_heap(heap.begin(), heap.end(), std::greater<Handle>());
}

void Indexed_Sequence::Finish() {
    if (Finished) return;
    Finished = true;
    auto& tokens = State.Token_Values;
    std::size_t kept = 0;
    // Unlinking never reorders entries, so handles rise along the list and kept never passes h:
    // live entries 0, 3 and 4 move to 0, 1 and 2 without overwriting one still to be read.
    for (Handle h = Head; h != End; h = Next_Entry[h]) {
        if (kept != h) tokens[kept] = std::move(tokens[h]);
        State.Token_Types[kept] = Types[h];
        ++kept;
    }
    tokens.resize(kept);
    State.Token_Types.resize(kept);
}

Indexed_Sequence::Matches Indexed_Sequence::Matches_At(Handle start) const {
    Matches found;
    const auto& candidates = Patterns().By_First_Letter[static_cast<unsigned char>(Types[start])];
    if (candidates.empty()) return found;
    // The letters from start on, as far as the longest pattern reaches.
    char window[Most_Patterns];
    std::size_t length = 0;
    const std::size_t longest = Patterns().Longest;
    for (Handle h = start; h != End && length < longest; h = Next_Entry[h]) window[length++] = Types[h];
    const std::string_view letters(window, length);
    // Near the end the window may be shorter than a pattern; the shortened piece then differs and
    // does not match.
    for (Pattern_Id id : candidates)
        if (letters.substr(0, Patterns().Texts[id].size()) == Patterns().Texts[id]) found.set(id);
    return found;
}

void Indexed_Sequence::Refresh_Around(Handle h) {
    Handle start = h;
    // A pattern starting up to Longest - 1 entries earlier can reach h: with a longest pattern of
    // 5 letters, the 4 entries before it are checked again.
    for (std::size_t back = 1; back < Patterns().Longest && Previous_Entry[start] != End; ++back)
        start = Previous_Entry[start];
    for (Handle s = start;; s = Next_Entry[s]) {
        const Matches now = Matches_At(s);
        // Only new matches are pushed, because older ones already have their heap item. A match
        // that was lost and comes back may be in the heap twice, which Find tolerates.
        const Matches added = now & ~Occurrences[s];
        Occurrences[s] = now;
        if (added.any()) {
            for (Pattern_Id id : Patterns().By_First_Letter[static_cast<unsigned char>(Types[s])]) {
                if (!added[id]) continue;
                Starts[id].push_back(s);
                std::push_heap(Starts[id].begin(), Starts[id].end(), std::greater<Handle>());
            }
        }
        if (s == h) break;
    }
}

Indexed_Sequence::Handle Indexed_Sequence::Find(Pattern_Id id) {
    auto& heap = Starts[id];
    while (!heap.empty()) {
        const Handle top = heap.front();
        // The smallest handle is the leftmost entry. A valid one stays in the heap, so asking
        // again gives the same place until a rewrite changes it; items that are dead or no longer
        // match are dropped here.
        if (Alive[top] && Occurrences[top][id]) return top;
        std::pop_heap(heap.begin(), heap.end(), std::greater<Handle>());
        heap.pop_back();
    }
    return None;
}

Indexed_Sequence::Handle Indexed_Sequence::From_Start(std::size_t i) const { return Next(Head, i); }

Indexed_Sequence::Handle Indexed_Sequence::From_End(std::size_t i) const {
    Handle h = Tail;
    for (; i > 0 && h != End; --i) h = Previous_Entry[h];
    return h;
}

Indexed_Sequence::Handle Indexed_Sequence::Next(Handle h, std::size_t steps) const {
    // Stops at End when the sequence is too short, so callers may step past the last entry.
    for (; steps > 0 && h != End; --steps) h = Next_Entry[h];
    return h;
}

void Indexed_Sequence::Unlink(Handle h) {
    const Handle before = Previous_Entry[h], after = Next_Entry[h];
    if (before != End) Next_Entry[before] = after;
    else Head = after;
    if (after != End) Previous_Entry[after] = before;
    else Tail = before;
    Alive[h] = false;
    // The heaps are not touched: clearing these marks is enough for Find to skip the entry later.
    Occurrences[h].reset();
    --Live;
}

void Indexed_Sequence::Collapse(Handle p, std::size_t count, char type) {
    // Each Unlink gives p a new successor, so the same expression removes the next entry in turn.
    for (std::size_t k = 1; k < count; ++k) Unlink(Next_Entry[p]);
    Types[p] = type;
    // Must follow the new letter, since the windows are matched against it.
    Refresh_Around(p);
    State.Changed_Flag = true;
}

void Indexed_Sequence::Remove(Handle h) {
    const Handle before = Previous_Entry[h], after = Next_Entry[h];
    Unlink(h);
    // Windows that reached h now reach further: refresh from the entry
    // before it (or, at the start, the one that took its place).
    if (before != End) Refresh_Around(before);
    else if (after != End) Refresh_Around(after);
    State.Changed_Flag = true;
}

} // namespace kestrilon
