#pragma once
// The two ways the rewriting rules see the evaluator's entries. Both answer
// the same questions (where does a pattern first occur, which letters stand
// at the start and at the end) and make the same rewrites (collapse a
// pattern into its first entry, remove one entry), so that the rules are
// written once and give the same results on either.
//
// Vector_Sequence works on the entries in place and searches the type
// letters afresh at every question: cheapest for the short expressions of
// ordinary statements, but each search costs the length of the expression.
// Indexed_Sequence keeps the entries in a linked list and, for every
// pattern, the places where it occurs, brought up to date around each
// rewrite; a search then costs log n, so that a long expression is reduced
// in n log n.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/values/evaluator_state.h"
#include "core/values/expression_patterns.h"

namespace kestrilon {

class Vector_Sequence {
  public:
    using Handle = std::size_t;
    static constexpr Handle None = std::string::npos;

    explicit Vector_Sequence(Evaluator_State& state) : State(state) {}

    std::size_t Size() const { return State.Token_Types.size(); }
    Handle Find(Pattern_Id id) const {
        // The type letters of an ordinary expression are a few bytes: a
        // plain scan costs less than the library's search and its calls.
        const std::string_view pattern = Patterns().Texts[id];
        const std::string& types = State.Token_Types;
        const std::size_t length = pattern.size();
        if (length > types.size()) return None;
        for (std::size_t at = 0; at + length <= types.size(); ++at) {
            if (types[at] != pattern[0]) continue;
            std::size_t k = 1;
            while (k < length && types[at + k] == pattern[k]) ++k;
            if (k == length) return at;
        }
        return None;
    }
    bool Any_Function_Name() const { return State.Token_Types.find_first_of("FW") != std::string::npos; }
    // Letter_Bits of the whole type string.
    std::uint64_t Letters_Present() const { return Letter_Bits(State.Token_Types); }
    // False only when no number follows a number through op ("N+N"): then
    // no addition or subtraction can apply.
    bool May_Hold_Pair(char op) const {
        const std::string& types = State.Token_Types;
        for (std::size_t at = 0; at + 2 < types.size(); ++at)
            if (types[at + 1] == op && types[at] == 'N' && types[at + 2] == 'N') return true;
        return false;
    }
    // The handle i entries from the start or from the end (i < Size()).
    Handle From_Start(std::size_t i) const { return i; }
    Handle From_End(std::size_t i) const { return Size() - 1 - i; }
    Handle Next(Handle h, std::size_t steps) const { return h + steps; }
    char Type(Handle h) const { return State.Token_Types[h]; }
    Expression_Token& Token(Handle h) { return State.Token_Values[h]; }

    // The entry at p takes the result with the given type; the count - 1
    // entries after it go.
    void Collapse(Handle p, std::size_t count, char type);
    void Remove(Handle h);

  private:
    Evaluator_State& State;
};

class Indexed_Sequence {
  public:
    using Handle = std::size_t;
    static constexpr Handle None = std::string::npos;

    // Takes the entries of state; Finish (or the destructor) writes the
    // entries left back into state, in order.
    explicit Indexed_Sequence(Evaluator_State& state);
    ~Indexed_Sequence() { Finish(); }
    Indexed_Sequence(const Indexed_Sequence&) = delete;
    Indexed_Sequence& operator=(const Indexed_Sequence&) = delete;
    void Finish();

    std::size_t Size() const { return Live; }
    Handle Find(Pattern_Id id);
    bool Any_Function_Name() const { return true; }
    bool May_Hold_Pair(char) const { return true; }
    std::uint64_t Letters_Present() const { return ~std::uint64_t{0}; }
    Handle From_Start(std::size_t i) const;
    Handle From_End(std::size_t i) const;
    Handle Next(Handle h, std::size_t steps) const;
    char Type(Handle h) const { return Types[h]; }
    Expression_Token& Token(Handle h) { return State.Token_Values[h]; }

    void Collapse(Handle p, std::size_t count, char type);
    void Remove(Handle h);

  private:
    using Matches = std::bitset<Most_Patterns>;
    static constexpr Handle End = None;

    Matches Matches_At(Handle start) const;
    // Brings the occurrences up to date for every start whose window
    // reaches h (h and the entries before it, as far as the longest pattern).
    void Refresh_Around(Handle h);
    void Unlink(Handle h);

    Evaluator_State& State;
    bool Finished = false;
    std::vector<char> Types;
    std::vector<Handle> Next_Entry, Previous_Entry;
    std::vector<bool> Alive;
    std::vector<Matches> Occurrences; // per entry: the patterns that start there
    // Per pattern: a min-heap of entries where it started at some time;
    // entries no longer matching are dropped when they reach the top.
    std::vector<std::vector<Handle>> Starts;
    Handle Head = End, Tail = End;
    std::size_t Live = 0;
};

} // namespace kestrilon
