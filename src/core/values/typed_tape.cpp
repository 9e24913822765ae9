#include "core/values/typed_tape.h"

#include "core/values/compiled_expression.h"

#include <charconv>
#include <cmath>

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/values/function_rules.h"
#include "core/values/number_text.h"
#include "core/values/variable_store.h"

namespace kestrilon {
namespace {

using Token = Expression_Token;

// What a register holds over a run of the tape.
enum class Register_Kind : unsigned char { Constant, Number, Truth, Other };

bool Is_Number_Kind(char kind) { return kind == 'N' || kind == 'R'; }

struct Typed_Builder {
    const Expression_Tape& Tape;
    char Separator;
    Typed_Tape& Typed;
    std::vector<Register_Kind> Kinds;
    std::vector<int> Written_At; // the step that writes each register, or -1
    std::vector<unsigned char> Constant_Number_Ok, Constant_Index_Ok;

    bool Known(std::int32_t r) const { return r >= 0 && static_cast<std::size_t>(r) < Kinds.size(); }

    // Whether register r, read by the step at, holds there what the step
    // reads: a value of the kind written by an earlier step, or a constant
    // that reads as one (constant_ok; null: every constant does).
    bool Reads(std::int32_t r, int at, Register_Kind kind, const std::vector<unsigned char>* constant_ok) const {
        if (!Known(r)) return false;
        const auto i = static_cast<std::size_t>(r);
        if (Kinds[i] == Register_Kind::Constant) return !constant_ok || (*constant_ok)[i] != 0;
        return Kinds[i] == kind && Written_At[i] < at;
    }
    bool Number_Read(std::int32_t r, int at) const { return Reads(r, at, Register_Kind::Number, &Constant_Number_Ok); }
    bool Truth_Read(std::int32_t r, int at) const { return Reads(r, at, Register_Kind::Truth, nullptr); }
    bool Index_Read(std::int32_t r, int at) const { return Reads(r, at, Register_Kind::Number, &Constant_Index_Ok); }

    static Register_Kind Written_Kind(const Tape_Step& step) {
        switch (step.Operation) {
        case Tape_Operation::Load_Integer:
        case Tape_Operation::Load_Real:
        case Tape_Operation::Divide:
        case Tape_Operation::Multiply:
        case Tape_Operation::Add:
        case Tape_Operation::Subtract: return Register_Kind::Number;
        case Tape_Operation::Compare_Numbers:
        case Tape_Operation::And:
        case Tape_Operation::Or:
        case Tape_Operation::Not: return Register_Kind::Truth;
        case Tape_Operation::Call: return step.Detail == 'N' ? Register_Kind::Number : Register_Kind::Other;
        case Tape_Operation::Read_Element:
        case Tape_Operation::Read_Element_2D:
            return step.Detail == Kind_Integer_Array || step.Detail == Kind_Integer_Array_2D ||
                           step.Detail == Kind_Real_Array || step.Detail == Kind_Real_Array_2D
                       ? Register_Kind::Number
                       : Register_Kind::Other;
        default: return Register_Kind::Other;
        }
    }

    bool Classify() {
        const std::size_t count = Tape.Registers.size();
        if (Tape.Text_Due.size() != count) return false;
        Kinds.assign(count, Register_Kind::Constant);
        Written_At.assign(count, -1);
        for (std::size_t s = 0; s < Tape.Steps.size(); ++s) {
            const Tape_Step& step = Tape.Steps[s];
            if (!Known(step.Target)) return false;
            const auto t = static_cast<std::size_t>(step.Target);
            if (Written_At[t] >= 0) return false; // each register is written once
            Written_At[t] = static_cast<int>(s);
            Kinds[t] = Written_Kind(step);
            if (Kinds[t] == Register_Kind::Other) return false;
        }
        // Constants as the general tape reads them: a number converted from
        // its text once, an index from its text, a truth from its text.
        Typed.Numbers.assign(count, 0.0L);
        Typed.Wholes.assign(count, 0);
        Typed.Due.assign(count, 0);
        Typed.Truths.assign(count, 0);
        Typed.Indexes.assign(count, 0);
        Typed.Constant.assign(count, 0);
        Typed.Whole_Constant.assign(count, 0);
        Constant_Number_Ok.assign(count, 0);
        Constant_Index_Ok.assign(count, 0);
        for (std::size_t i = 0; i < count; ++i) {
            if (Kinds[i] != Register_Kind::Constant) continue;
            const Token& token = Tape.Registers[i];
            if (Tape.Text_Due[i] != 0) return false; // constants stand as their texts
            Typed.Constant[i] = 1;
            long double number = token.Number;
            bool valid = token.Conversion == Token::Number_State::Valid;
            if (token.Conversion == Token::Number_State::Unknown) valid = Text_To_Number(token.Text, Separator, number);
            Constant_Number_Ok[i] = valid;
            if (valid) Typed.Numbers[i] = number;
            Typed.Whole_Constant[i] = valid && Is_Whole_Below_1e15(number);
            if (Typed.Whole_Constant[i]) Typed.Wholes[i] = static_cast<std::int64_t>(number);
            std::int32_t index = 0;
            Constant_Index_Ok[i] = Text_To_Integer(token.Text, index);
            Typed.Indexes[i] = index;
            Typed.Truths[i] = token.Text == "T";
        }
        return true;
    }

    bool Translate() {
        Typed.Steps.clear();
        for (std::size_t s = 0; s < Tape.Steps.size(); ++s) {
            const Tape_Step& step = Tape.Steps[s];
            const int at = static_cast<int>(s);
            Typed_Step typed;
            typed.Target = step.Target;
            typed.Slot = step.Slot;
            for (int k = 0; k < 3; ++k) typed.Source[k] = step.Source[k];
            switch (step.Operation) {
            case Tape_Operation::Load_Integer: typed.Operation = Typed_Operation::Load_Integer; break;
            case Tape_Operation::Load_Real: typed.Operation = Typed_Operation::Load_Real; break;
            case Tape_Operation::Divide:
            case Tape_Operation::Multiply:
            case Tape_Operation::Add:
            case Tape_Operation::Subtract:
            case Tape_Operation::Compare_Numbers:
                if (!Number_Read(step.Source[0], at) || !Number_Read(step.Source[1], at)) return false;
                typed.Operation = step.Operation == Tape_Operation::Divide     ? Typed_Operation::Divide
                                  : step.Operation == Tape_Operation::Multiply ? Typed_Operation::Multiply
                                  : step.Operation == Tape_Operation::Add      ? Typed_Operation::Add
                                  : step.Operation == Tape_Operation::Subtract ? Typed_Operation::Subtract
                                                                               : Typed_Operation::Compare;
                typed.How = static_cast<Comparison>(step.Detail);
                break;
            case Tape_Operation::And:
            case Tape_Operation::Or:
                if (!Truth_Read(step.Source[0], at) || !Truth_Read(step.Source[1], at)) return false;
                typed.Operation = step.Operation == Tape_Operation::And ? Typed_Operation::And : Typed_Operation::Or;
                break;
            case Tape_Operation::Not:
                if (!Truth_Read(step.Source[0], at)) return false;
                typed.Operation = Typed_Operation::Not;
                break;
            case Tape_Operation::Call: {
                // Only a function that reads nothing but the numbers of its
                // number arguments, all of them numbers here.
                if (!step.Entry || !step.Number_Texts_Unread || !step.Entry->Arguments || step.Count < 0 ||
                    step.Count > 3)
                    return false;
                int k = 0;
                for (; k < step.Count; ++k)
                    if (!Is_Number_Kind(step.Entry->Arguments[k]) || !Number_Read(step.Source[k], at)) return false;
                if (step.Entry->Arguments[k] != '\0') return false;
                typed.Operation = Typed_Operation::Call;
                typed.Entry = step.Entry;
                typed.Count = step.Count;
                // INT is a floor. MOD of two whole numbers below 10^15 is
                // exact: x / y lies at least 1/|y| from a whole number and is
                // rounded by less than that, so its truncation is the exact
                // quotient, and y times it and the difference are exact.
                const std::string_view name = step.Entry->Name;
                typed.Whole_Result = name == "INT" ? 1 : name == "MOD" ? 2 : 0;
                break;
            }
            case Tape_Operation::Read_Element:
            case Tape_Operation::Read_Element_2D: {
                const bool two = step.Operation == Tape_Operation::Read_Element_2D;
                if (!Index_Read(step.Source[0], at) || (two && !Index_Read(step.Source[1], at))) return false;
                typed.Operation = two ? Typed_Operation::Read_Element_2D : Typed_Operation::Read_Element;
                typed.Record_Kind = step.Detail;
                break;
            }
            default: return false;
            }
            Typed.Steps.push_back(typed);
        }
        return true;
    }
};

// One run, on the typed registers.
class Typed_Run {
  public:
    Typed_Run(Run_State& run, Typed_Tape& typed)
        : Run(run), Typed(typed), Numbers(typed.Numbers.data()), Wholes(typed.Wholes.data()),
          Due(typed.Due.data()), Truths(typed.Truths.data()), Whole_Constant(typed.Whole_Constant.data()) {}

    bool Run_Steps() {
        for (const Typed_Step& step : Typed.Steps)
            if (!Run_Step(step)) return false;
        return true;
    }

    // The steps most loops run, inline, on whole numbers below 10^15 worked
    // on as their 64-bit integers: what Run_Any_Step gives them. Of two such
    // numbers the sum, difference and product are exact in extended precision
    // below 2^64, and so in integers that do not overflow; comparisons and
    // MOD are exact on them; a real variable that holds one is set as
    // Put_Number sets it. Anything else, and a result that leaves the range,
    // runs in Run_Any_Step.
    [[gnu::always_inline]] bool Run_Step(const Typed_Step& step) {
        const std::int32_t a = step.Source[0], b = step.Source[1];
        switch (step.Operation) {
        case Typed_Operation::Load_Integer: return Load_Integer(step);
        case Typed_Operation::Load_Real: {
            const double value = Variable_Record(Run.Variables, step.Slot).Real_Value;
            if (value < 1e15 && value > -1e15 && static_cast<double>(static_cast<std::int64_t>(value)) == value)
                return Put_Whole(step.Target, static_cast<std::int64_t>(value));
            break;
        }
        case Typed_Operation::Add:
            if (Whole_Arithmetic(step, [](std::int64_t x, std::int64_t y, std::int64_t& r) {
                    return __builtin_add_overflow(x, y, &r);
                }))
                return true;
            break;
        case Typed_Operation::Subtract:
            if (Whole_Arithmetic(step, [](std::int64_t x, std::int64_t y, std::int64_t& r) {
                    return __builtin_sub_overflow(x, y, &r);
                }))
                return true;
            break;
        case Typed_Operation::Multiply:
            if (Whole_Arithmetic(step, [](std::int64_t x, std::int64_t y, std::int64_t& r) {
                    return __builtin_mul_overflow(x, y, &r);
                }))
                return true;
            break;
        case Typed_Operation::Compare:
            if (Whole(a) && Whole(b)) {
                Truths[static_cast<std::size_t>(step.Target)] = Compare_Values(step.How, Whole_At(a), Whole_At(b));
                return true;
            }
            break;
        case Typed_Operation::Call:
            // MOD of two whole numbers below 10^15, the second not zero: the
            // remainder of their integers, which is what MOD's body gives.
            if (step.Whole_Result == 2 && step.Count == 2 && Whole(a) && Whole(b) && Whole_At(b) != 0)
                return Put_Whole(step.Target, Whole_At(a) % Whole_At(b));
            break;
        default: break;
        }
        return Run_Any_Step(step);
    }

  private:
    bool Load_Integer(const Typed_Step& step) {
        const auto t = static_cast<std::size_t>(step.Target);
        Wholes[t] = Variable_Record(Run.Variables, step.Slot).Int_Value;
        Due[t] = 1;
        return true;
    }

    // The sum, difference or product of two whole numbers, set as a whole
    // number: false, with nothing set, when either is not whole, or the
    // integer operation overflows or leaves the range.
    template <class Overflowing_Operation>
    [[gnu::always_inline]] bool Whole_Arithmetic(const Typed_Step& step, Overflowing_Operation operation) {
        const std::int32_t a = step.Source[0], b = step.Source[1];
        std::int64_t result = 0;
        if (!Whole(a) || !Whole(b) || operation(Whole_At(a), Whole_At(b), result) || !Below_1e15(result))
            return false;
        return Put_Whole(step.Target, result);
    }

    // As the general tape sets a computed number: a whole number below
    // 10^15 is its own text's value (either zero reads back as +0); any
    // other is rounded through its text, and one whose text does not read
    // back as a number is left to the general tape.
    bool Put_Number(std::int32_t i, long double value) {
        if (Is_Whole_Below_1e15(value)) return Put_Whole(i, Whole_Of(value));
        const auto r = static_cast<std::size_t>(i);
        char text[Number_Text_Capacity];
        const int length = Format_General(value, Run.Decimal_Separator, text);
        const std::string_view written(text, static_cast<std::size_t>(length));
        if (!Text_To_Number(written, Run.Decimal_Separator, Numbers[r])) return false;
        Due[r] = 0;
        if (i == Typed.Result) Typed.Result_Text.assign(written);
        return true;
    }

    // Whether the register holds a whole number below 10^15: one that owes
    // its text (an integer's, or a whole number's), or such a constant. Its
    // number is then in Wholes.
    bool Whole(std::int32_t i) const {
        const auto r = static_cast<std::size_t>(i);
        return Due[r] != 0 || Whole_Constant[r] != 0;
    }

    std::int64_t Whole_At(std::int32_t i) const { return Wholes[static_cast<std::size_t>(i)]; }
    static bool Below_1e15(std::int64_t value) { return value < 1000000000000000 && value > -1000000000000000; }

    // The register's number, wherever it is held.
    long double Number(std::int32_t i) const {
        const auto r = static_cast<std::size_t>(i);
        return Whole(i) ? static_cast<long double>(Wholes[r]) : Numbers[r];
    }

    // A whole number below 10^15 is a double exactly, which converts to an
    // integer without switching the extended-precision unit's rounding.
    static std::int64_t Whole_Of(long double value) {
        return static_cast<std::int64_t>(static_cast<double>(value));
    }

    // Put_Number for a value known to be whole when whole is set (where it
    // is finite): below 10^15 it is set as Put_Number sets a whole number,
    // without finding out again.
    bool Put_Known_Whole(std::int32_t i, long double value, bool whole) {
        if (whole && std::fabs(value) < 1e15L) return Put_Whole(i, Whole_Of(value));
        return Put_Number(i, value);
    }

    // A whole number below 10^15: it owes its general format's text. (A
    // negative zero is no integer: it is set as the zero it reads back as.)
    bool Put_Whole(std::int32_t i, std::int64_t value) {
        const auto r = static_cast<std::size_t>(i);
        Wholes[r] = value;
        Due[r] = 2;
        return true;
    }

    // The index the general tape reads from the register's text.
    bool Index(std::int32_t i, std::int32_t& index) const {
        const auto r = static_cast<std::size_t>(i);
        switch (Due[r]) {
        case 1: index = static_cast<std::int32_t>(Wholes[r]); return true; // an integer's own digits
        case 2: {
            char text[Number_Text_Capacity];
            const int length = Format_General(Number(i), Run.Decimal_Separator, text);
            return Text_To_Integer(std::string_view(text, static_cast<std::size_t>(length)), index);
        }
        default:
            // A constant's index was read from its text once; a rounded
            // number's text is never an integer.
            index = Typed.Indexes[r];
            return Typed.Constant[r] != 0;
        }
    }

    [[gnu::noinline]] bool Run_Any_Step(const Typed_Step& step);
    bool Call(const Typed_Step& step);
    bool Read_Element(const Typed_Step& step);

    Run_State& Run;
    Typed_Tape& Typed;
    long double* Numbers;
    std::int64_t* Wholes;
    unsigned char* Due;
    unsigned char* Truths;
    const unsigned char* Whole_Constant;
};

// Any step, as the general tape runs it on these registers.
bool Typed_Run::Run_Any_Step(const Typed_Step& step) {
    const std::int32_t a = step.Source[0], b = step.Source[1];
    const auto t = static_cast<std::size_t>(step.Target);
    switch (step.Operation) {
    case Typed_Operation::Load_Integer: return Load_Integer(step);
    case Typed_Operation::Load_Real: return Put_Number(step.Target, Variable_Record(Run.Variables, step.Slot).Real_Value);
    // A sum, difference or product of two whole numbers below 10^15 is exact
    // below 2^64 (and rounded to 2^64 or more otherwise): Put_Number finds
    // one below 10^15 whole.
    case Typed_Operation::Divide: return Put_Number(step.Target, Number(a) / Number(b));
    case Typed_Operation::Multiply: return Put_Number(step.Target, Number(a) * Number(b));
    case Typed_Operation::Add: return Put_Number(step.Target, Number(a) + Number(b));
    case Typed_Operation::Subtract: return Put_Number(step.Target, Number(a) - Number(b));
    case Typed_Operation::Compare: Truths[t] = Compare_Numbers(step.How, Number(a), Number(b)); return true;
    case Typed_Operation::And: Truths[t] = Truths[a] && Truths[b]; return true;
    case Typed_Operation::Or: Truths[t] = Truths[a] || Truths[b]; return true;
    case Typed_Operation::Not: Truths[t] = !Truths[a]; return true;
    case Typed_Operation::Call: return Call(step);
    case Typed_Operation::Read_Element:
    case Typed_Operation::Read_Element_2D: return Read_Element(step);
    }
    return false;
}

bool Typed_Run::Call(const Typed_Step& step) {
    // As the general tape calls a function that reads only its numbers: no
    // texts, each number from its register.
    long double arguments[3];
    const long double* numbers[3];
    for (int k = 0; k < step.Count; ++k) {
        arguments[k] = Number(step.Source[k]);
        numbers[k] = &arguments[k];
    }
    Function_Result result;
    try {
        if (!Call_Function_On_Numbers(Run, *step.Entry, numbers, step.Count, result)) return false;
    } catch (const Statement_Fault&) {
        return false;
    }
    bool whole = step.Whole_Result == 1;
    if (step.Whole_Result == 2) {
        whole = true;
        for (int k = 0; k < step.Count; ++k) whole = whole && Whole(step.Source[k]);
    }
    return Put_Known_Whole(step.Target, result.Number, whole);
}

bool Typed_Run::Read_Element(const Typed_Step& step) {
    const bool two = step.Operation == Typed_Operation::Read_Element_2D;
    std::int32_t i = 0, j = 0;
    if (!Index(step.Source[0], i) || (two && !Index(step.Source[1], j))) return false;
    const Tableau_Variables& record = Variable_Record(Run.Variables, step.Slot);
    if (record.Kind != step.Record_Kind) return false;
    std::int32_t rows = 0, columns = 1;
    switch (record.Kind) {
    case Kind_Integer_Array: rows = record.Int_Size; break;
    case Kind_Real_Array: rows = record.Real_Size; break;
    case Kind_Integer_Array_2D: rows = record.Int_Size; columns = record.Int_Col_Size; break;
    case Kind_Real_Array_2D: rows = record.Real_Size; columns = record.Real_Col_Size; break;
    default: return false;
    }
    if (i < 0 || i >= rows || j < 0 || j >= columns) return false;
    const std::size_t cell = static_cast<std::size_t>(i) * static_cast<std::size_t>(two ? columns : 1) +
                             static_cast<std::size_t>(j);
    const auto t = static_cast<std::size_t>(step.Target);
    if (record.Kind == Kind_Integer_Array || record.Kind == Kind_Integer_Array_2D) {
        if (cell >= record.Int_Cells.size()) return false;
        Wholes[t] = record.Int_Cells[cell];
        Due[t] = 1;
        return true;
    }
    if (cell >= record.Real_Cells.size()) return false;
    return Put_Number(step.Target, record.Real_Cells[cell]);
}

} // namespace

void Make_Typed_Tape(const Expression_Tape& tape, char separator, Typed_Tape& typed) {
    typed = Typed_Tape();
    Typed_Builder builder{tape, separator, typed, {}, {}, {}, {}};
    // The result is a register a step writes: a number or a truth.
    const bool made = !tape.Steps.empty() && builder.Classify() && builder.Translate() &&
                      builder.Known(tape.Result) && builder.Written_At[static_cast<std::size_t>(tape.Result)] >= 0;
    if (!made) {
        typed = Typed_Tape();
        return;
    }
    const auto result = static_cast<std::size_t>(tape.Result);
    typed.Result = tape.Result;
    typed.Result_Type = tape.Result_Type;
    typed.Result_Is_Truth = builder.Kinds[result] == Register_Kind::Truth;
    typed.Result_Number_Unwritten = tape.Registers[result].Number;
    typed.Usable = true;
}

namespace {

// The number of the result register, which a step writes: a whole number
// below 10^15 is held as an integer.
long double Result_Number(const Typed_Tape& typed) {
    const auto r = static_cast<std::size_t>(typed.Result);
    return typed.Due[r] != 0 ? static_cast<long double>(typed.Wholes[r]) : typed.Numbers[r];
}

// The result as the general tape leaves it: one entry with its type letter;
// a number the caller takes as such may owe its text.
void Leave_Result(Run_State& run, Typed_Tape& typed, char entry_point) {
    Evaluator_State& state = run.Evaluator;
    state.Result_Not_Left = false;
    auto& values = state.Token_Values;
    values.resize(1);
    Expression_Token& entry = values[0];
    const auto r = static_cast<std::size_t>(typed.Result);
    state.Result_Separator = run.Decimal_Separator;
    if (typed.Result_Is_Truth) {
        Assign_Text(entry.Text, typed.Truths[r] ? "T" : "F");
        entry.Number = typed.Result_Number_Unwritten;
        entry.Conversion = Expression_Token::Number_State::Unknown;
        state.Result_Text_Due = 0;
    } else {
        const unsigned char due = typed.Due[r];
        const bool later = entry_point == 'N' && due != 0 && typed.Result_Type == 'N';
        if (later) {
            state.Result_Text_Due = due;
        } else {
            if (due != 0) Write_Due_Text(entry.Text, Result_Number(typed), due, run.Decimal_Separator);
            else entry.Text = typed.Result_Text;
            state.Result_Text_Due = 0;
        }
        entry.Number = Result_Number(typed);
        entry.Conversion = Expression_Token::Number_State::Valid;
    }
    if (state.Token_Types.size() == 1) state.Token_Types[0] = typed.Result_Type;
    else state.Token_Types.assign(1, typed.Result_Type);
    state.Changed_Flag = false;
}

} // namespace

bool Run_Typed_Tape(Run_State& run, Typed_Tape& typed, char entry_point) {
    Typed_Run steps(run, typed);
    if (!steps.Run_Steps()) return false;
    Leave_Result(run, typed, entry_point);
    return true;
}

bool Run_Typed_Numeric(Run_State& run, Typed_Tape& typed, double& value) {
    // A truth reads as no number, and a result typed otherwise is read from
    // its text: both are the plain evaluation's to decide.
    if (typed.Result_Is_Truth || typed.Result_Type != 'N') return false;
    if (Typed_Run steps(run, typed); !steps.Run_Steps()) return false;
    run.Evaluator.Result_Not_Left = true;
    run.Expression_Error = false;
    value = static_cast<double>(Result_Number(typed));
    return true;
}

bool Run_Typed_Logical(Run_State& run, Typed_Tape& typed, bool& value) {
    // A number's text is no truth: the plain evaluation reports it.
    if (!typed.Result_Is_Truth) return false;
    if (Typed_Run steps(run, typed); !steps.Run_Steps()) return false;
    run.Evaluator.Result_Not_Left = true;
    run.Expression_Error = false;
    value = typed.Truths[static_cast<std::size_t>(typed.Result)] != 0;
    return true;
}

} // namespace kestrilon
