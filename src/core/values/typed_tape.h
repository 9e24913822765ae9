#pragma once
// A tape whose every value is a number or a truth, run on plain numbers.
// The general tape keeps each register as a text-capable entry (a number,
// its conversion state and the text it is owed) so that any mix of texts and
// numbers replays exactly; most conditions and assignments of a loop hold
// numbers and truths only, and for those the same steps can work on a number
// and a truth per register. A typed tape is made from a general one when
// every register it reads is known to be a number or a truth; it gives the
// same values, rounding and result state, and declines (false) wherever the
// general tape could fail, which then runs in its place.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>


namespace kestrilon {

struct Run_State;
struct Function_Entry;
struct Expression_Tape;

// Comparison operators, as the rules read them.
enum class Comparison : unsigned char { Equal, Less, Greater, Less_Or_Equal, Greater_Or_Equal, Different };

template <class Value>
inline bool Compare_Values(Comparison how, Value a, Value b) {
    switch (how) {
    case Comparison::Equal: return a == b;
    case Comparison::Less: return a < b;
    case Comparison::Greater: return a > b;
    case Comparison::Less_Or_Equal: return a <= b;
    case Comparison::Greater_Or_Equal: return a >= b;
    case Comparison::Different: return a != b;
    }
    return false;
}

// A comparison of two numbers as the rules make it: as doubles.
inline bool Compare_Numbers(Comparison how, long double left, long double right) {
    return Compare_Values(how, static_cast<double>(left), static_cast<double>(right));
}

enum class Typed_Operation : unsigned char {
    Load_Integer,
    Load_Real,
    Divide,
    Multiply,
    Add,
    Subtract,
    Compare,
    And,
    Or,
    Not,
    Call,
    Read_Element,
    Read_Element_2D,
};

struct Typed_Step {
    Typed_Operation Operation{};
    Comparison How{};          // Compare
    char Record_Kind = 0;      // Read_Element: the array kind the tape was made for
    std::int8_t Count = 0;     // Call: arguments
    // Call: 1 when the result is whole wherever it is finite (INT), 2 when
    // it is whole if every argument is (MOD), 0 otherwise.
    unsigned char Whole_Result = 0;
    std::int32_t Target = 0;
    std::int32_t Source[3] = {0, 0, 0};
    std::int32_t Slot = 0;
    const Function_Entry* Entry = nullptr;
};

struct Typed_Tape {
    bool Usable = false;
    std::vector<Typed_Step> Steps;
    // Per register: its number, the text it is owed (as the general tape's
    // Text_Due: 1 integer digits, 2 general format, 0 none or rounded),
    // its truth, and for constants read as an index, that index.
    std::vector<long double> Numbers;
    // A register that holds a whole number below 10^15 (one that owes its
    // text, or such a constant) holds it here instead, as a 64-bit integer:
    // exactly the same number, worked on without the extended-precision unit.
    std::vector<std::int64_t> Wholes;
    std::vector<unsigned char> Due;
    std::vector<unsigned char> Truths;
    std::vector<std::int32_t> Indexes;
    std::vector<unsigned char> Constant; // not written by any step
    std::vector<unsigned char> Whole_Constant; // a constant whose number is whole and below 10^15
    std::int32_t Result = 0;
    char Result_Type = 'N';
    bool Result_Is_Truth = false;
    // A truth register's number, which the general tape never writes and
    // hands on with the result.
    long double Result_Number_Unwritten = 0.0L;
    // The text of a result rounded through its text, from the last run.
    std::string Result_Text;
};

// Makes the typed form of tape, if every value it holds is a number or a
// truth; otherwise typed stays unusable. separator: the tape's decimal mark.
void Make_Typed_Tape(const Expression_Tape& tape, char separator, Typed_Tape& typed);

// Runs the typed tape and leaves its result in the evaluator's entries as
// the general tape would. False where the general tape might fail: nothing
// observable has been changed then.
bool Run_Typed_Tape(Run_State& run, Typed_Tape& typed, char entry_point);

// Evaluate_Numeric and Evaluate_Logical on a typed tape, for a statement
// that holds a hint to it: the value, and the failure flag as the
// evaluation leaves it; the result entry is not written (Result_Not_Left).
// False where the evaluation must run instead, with nothing observable
// changed.
bool Run_Typed_Numeric(Run_State& run, Typed_Tape& typed, double& value);
bool Run_Typed_Logical(Run_State& run, Typed_Tape& typed, bool& value);

} // namespace kestrilon
