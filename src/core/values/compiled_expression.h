#pragma once
// Expressions reduced once, replayed after. The rewriting rules choose what
// to rewrite by the type letters of the entries and by fixed texts (operator,
// function and variable names), never by the values: so the first reduction
// of an expression, watched rule by rule, gives a tape of the operations it
// made, and the next evaluations of the same text run the tape on fresh
// variable values, with the same conversions and the same rounding of every
// intermediate result through its text. Whatever the tape cannot decide (a
// failure, a fault, a value that does not convert) makes the evaluation start
// again on the rules, which then give the exact result and error state: every
// operation a tape holds is free of effects, so running it twice is harmless.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/values/expression_token.h"
#include "core/values/lookup_context.h"
#include "core/values/tape_hint.h"
#include "core/values/typed_tape.h"

namespace kestrilon {

struct Run_State;
struct Function_Entry;

enum class Tape_Operation : unsigned char {
    Load_Integer,   // a variable's value, by slot
    Load_Real,
    Load_String,
    Divide,
    Multiply,
    Add,
    Subtract,
    Call,           // a built-in function without effects
    Read_Element,   // an array's element, by slot
    Read_Element_2D,
    Concatenate,
    Compare_Numbers,
    Compare_Texts,
    And,
    Or,
    Not,
};

struct Tape_Step {
    Tape_Operation Operation{};
    char Detail = 0;           // Call: result type; Read_Element: kind; Compare: a Comparison
    std::int8_t Count = 0;     // Call: arguments
    bool Number_Texts_Unread = false; // Call: the function never reads its numbers' texts
    bool Integer_Texts_Unread = false; // Call: nor those of its integer-text (W) arguments
    std::int32_t Target = 0;   // register written
    std::int32_t Source[3] = {0, 0, 0};
    std::int32_t Slot = 0;     // Load and Read_Element
    const Function_Entry* Entry = nullptr;
};

struct Expression_Tape {
    std::vector<Tape_Step> Steps;
    // Constants as prepared; the others are written by the steps. A number
    // whose text is not written yet is marked in Text_Due: 1 written as an
    // integer variable's, 2 in general format.
    std::vector<Expression_Token> Registers;
    std::vector<unsigned char> Text_Due;
    std::int32_t Result = 0;
    char Result_Type = 'N';
};

// Per expression text and entry point: its tape, valid while the variable
// store keeps the generation it was made under, in the same SUB and with the
// same decimal separator; or how often making one failed.
struct Compiled_Expression {
    bool Made = false;
    Expression_Tape Tape;
    Typed_Tape Typed; // the same tape on plain numbers, where it can be
    Lookup_Context Context;
    char Separator = '.';
    int Failures = 0;
};

// An entry's key is its entry point followed by its text. Lookups compare
// against the point and the text as given, without building a key.
struct Expression_Key {
    char Entry_Point;
    std::string_view Text;
};

struct Expression_Key_Hash {
    using is_transparent = void;
    std::size_t operator()(const Expression_Key& key) const {
        return std::hash<std::string_view>()(key.Text) * 31 + static_cast<unsigned char>(key.Entry_Point);
    }
    std::size_t operator()(const std::string& key) const {
        return (*this)(Expression_Key{key.empty() ? '\0' : key[0], std::string_view(key).substr(key.empty() ? 0 : 1)});
    }
};

struct Expression_Key_Equal {
    using is_transparent = void;
    static bool Same(const std::string& stored, const Expression_Key& key) {
        return !stored.empty() && stored[0] == key.Entry_Point && std::string_view(stored).substr(1) == key.Text;
    }
    bool operator()(const std::string& a, const std::string& b) const { return a == b; }
    bool operator()(const std::string& a, const Expression_Key& b) const { return Same(a, b); }
    bool operator()(const Expression_Key& a, const std::string& b) const { return Same(b, a); }
};

struct Expression_Cache {
    Expression_Cache() = default;
    // A copy finds its own entries: the recent ones, and hints, point into
    // the original.
    Expression_Cache(const Expression_Cache& other) : Entries(other.Entries) {}
    Expression_Cache& operator=(const Expression_Cache& other) {
        if (this != &other) {
            Entries = other.Entries;
            Recent.fill(Recent_Entry{});
            Identity = New_Identity();
        }
        return *this;
    }
    Expression_Cache(Expression_Cache&& other) noexcept
        : Entries(std::move(other.Entries)), Recent(other.Recent) {
        other.Forget_All();
    }
    Expression_Cache& operator=(Expression_Cache&& other) noexcept {
        if (this != &other) {
            Entries = std::move(other.Entries);
            Recent = other.Recent;
            Identity = New_Identity();
            other.Forget_All();
        }
        return *this;
    }

    // Never the same for two caches, nor for one cache before and after it
    // drops its entries.
    static std::uint64_t New_Identity();
    std::uint64_t Identity = New_Identity();

    std::unordered_map<std::string, Compiled_Expression, Expression_Key_Hash, Expression_Key_Equal> Entries;
    // The entries last found, placed by a cheap mix of the statement's index
    // and the text's length and ends, so that a statement run again finds its
    // tapes without hashing their texts; each is checked against its full
    // key before use. Entries do not move while the table exists.
    struct Recent_Entry {
        const std::string* Key = nullptr;
        Compiled_Expression* Entry = nullptr;
    };
    std::array<Recent_Entry, 1024> Recent{};

    // The entry for the text, or null.
    Compiled_Expression* Find(char entry_point, std::string_view text, int statement_index);
    // Drops every entry.
    void Clear();

  private:
    void Forget_All() {
        Entries.clear();
        Recent.fill(Recent_Entry{});
        Identity = New_Identity();
    }
};

// A one-letter text (a truth) over another is rewritten in place: a
// register and the result entry hold one from run to run.
inline void Assign_Text(std::string& to, std::string_view from) {
    if (from.size() == 1 && to.size() == 1) to[0] = from[0];
    else to.assign(from);
}

// Writes the text a number is owed: due 1 its digits as an integer, 2 its
// general format; 0 nothing (the text stands).
void Write_Due_Text(std::string& text, long double number, unsigned char due, char separator);

// Made while the rules reduce an expression for the first time.
struct Expression_Recorder;

// The evaluation of text by one entry point ('N' numeric, 'S' string, 'L'
// logical) from its tape. True: the result stands in the evaluator's entries
// exactly as the rules would have left it. False: there is no tape, or it
// could not decide; the caller evaluates on the rules (and may record).
bool Run_Compiled_Expression(Run_State& run, char entry_point, std::string_view text, Tape_Hint* hint = nullptr);

// The typed tape a statement's hint leads to, when it may run here in place
// of the evaluation by entry_point: made for this lookup context and decimal
// mark, with the tapes on. Null otherwise.
Typed_Tape* Hinted_Typed_Tape(Run_State& run, const Tape_Hint* hint, char entry_point);

// Watches the rules' reduction of text, when a tape may be made for it, and
// keeps the tape when the reduction succeeds (Keep). The scope ends the
// watching whatever happens.
class Expression_Recording {
  public:
    Expression_Recording(Run_State& run, char entry_point, std::string_view text);
    ~Expression_Recording();
    Expression_Recording(const Expression_Recording&) = delete;
    Expression_Recording& operator=(const Expression_Recording&) = delete;
    // The reduction ended with one entry and no failure at any stage.
    void Keep();

  private:
    Run_State& Run;
    Compiled_Expression* Entry = nullptr;
    std::unique_ptr<Expression_Recorder> Recorder;
};

// Hooks for the rules, each doing nothing unless a recording is on.
// Tokenized: each entry becomes a register of its own.
void Note_Tokenized(Run_State& run);
// Prepared: the entries as substituted, before any rule, are the constants.
void Note_Prepared(Run_State& run);
// A scalar variable's value was put into entry token, found at slot.
void Note_Load(Run_State& run, Expression_Token& token, int kind, std::string_view name);
// An operation wrote its result into target from the sources (read before
// the write); target then stands for a new register.
void Note_Operation(Run_State& run, Tape_Operation operation, Expression_Token& target,
                    std::span<const Expression_Token* const> sources, char detail = 0, int slot = 0,
                    const Function_Entry* entry = nullptr);
inline void Note_Operation(Run_State& run, Tape_Operation operation, Expression_Token& target,
                           std::initializer_list<const Expression_Token*> sources, char detail = 0, int slot = 0) {
    Note_Operation(run, operation, target, std::span<const Expression_Token* const>(sources.begin(), sources.size()),
                   detail, slot);
}
// The reduction did something a tape cannot repeat.
void Note_Not_Repeatable(Run_State& run);
// Whether the function has no effects, so that a tape may call it again.
bool Is_Repeatable_Function(const Function_Entry& entry);

} // namespace kestrilon
