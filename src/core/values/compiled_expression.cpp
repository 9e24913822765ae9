#include "core/values/compiled_expression.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/values/function_rules.h"
#include "core/values/number_text.h"
#include "core/values/system_variables.h"
#include "core/values/text_limits.h"
#include "core/values/upper_name.h"
#include "core/values/variable_store.h"

namespace kestrilon {

struct Expression_Recorder {
    Expression_Tape Tape;
    bool Not_Repeatable = false;
};

namespace {

using Token = Expression_Token;

// Beyond this many texts the tapes are dropped and made again as needed: a
// program that builds expression texts at run time must not fill memory.
constexpr std::size_t Most_Compiled_Expressions = 4096;
// An expression that could not be made into a tape this often stays on the
// rules until the variable store changes.
constexpr int Most_Failures = 3;

// The pieces of a program that exist to look at the machine or change it:
// a tape must never call them twice.
bool Name_Is_Repeatable(std::string_view name) {
    static const std::unordered_set<std::string_view> names = {
        "ABS",      "ACOS",   "ASIN",    "ATN",     "COS",        "EXP",       "FRAC",    "HCOS",
        "HSIN",     "HTAN",   "INT",     "LOG",     "LOG10",      "LOG2",      "SGN",     "SIN",
        "SQR",      "TAN",    "WRAP_VALUE", "EVEN", "ODD",        "BIN_AND",   "BIN_OR",  "BIN_XOR",
        "MAX",      "MIN",    "MOD",     "POWER",   "CURVE_ANGLE", "CURVE_VALUE", "INSTR", "INSTR_POS",
        "ASC",      "HEX",    "LEN",     "NUMERIC", "VAL",        "CHR$",      "HEX$",    "STR$",
        "LOWER$",   "UPPER$", "LTRIM$",  "RTRIM$",  "TRIM$",      "REVERSE$",  "LEFT$",   "RIGHT$",
        "RIGHT_POS$", "MID$", "INSERT$", "STRING$", "FILE_EXTRACT_EXTENSION$", "FILE_EXTRACT_DISK$",
        "FILE_EXTRACT_NAME$", "FILE_EXTRACT_PATH$",
    };
    return names.count(name) != 0;
}

// Functions whose bodies read only the numbers of their number arguments,
// never their texts: a tape need not write those texts for them.
bool Reads_No_Number_Text(std::string_view name) {
    static const std::unordered_set<std::string_view> names = {
        "SGN",  "INT",  "FRAC", "SQR",  "EXP",   "LOG", "LOG10",      "LOG2",        "SIN",     "COS",    "TAN",
        "ATN",  "ASIN", "ACOS", "HSIN", "HCOS",  "HTAN", "POWER",     "MOD",         "WRAP_VALUE", "CURVE_VALUE",
        "BIN_AND", "BIN_OR", "BIN_XOR",
    };
    return names.count(name) != 0;
}

// Functions whose bodies read only the integers of their integer-text
// arguments, never their texts.
bool Reads_No_Integer_Text(std::string_view name) {
    static const std::unordered_set<std::string_view> names = {
        "CHR$", "LEFT$", "RIGHT$", "RIGHT_POS$", "MID$", "INSERT$", "STRING$", "HEX$", "INSTR_POS",
    };
    return names.count(name) != 0;
}

bool Same_Context(const Compiled_Expression& entry, const Run_State& run) {
    return entry.Separator == run.Decimal_Separator && entry.Context.Holds(run);
}

void Take_Context(Compiled_Expression& entry, const Run_State& run) {
    entry.Context = Lookup_Context::Of(run);
    entry.Separator = run.Decimal_Separator;
}

std::string Stored_Key(char entry_point, std::string_view text) {
    std::string key(1, entry_point);
    key.append(text);
    return key;
}

// One run of a tape. Every value goes through the same conversions and the
// same rounding as on the rules; a number's text is written only when
// something reads it.
class Tape_Run {
  public:
    Tape_Run(Run_State& run, Expression_Tape& tape) : Run(run), Tape(tape) {}

    // False where the rules would fail or fault: the caller starts again there.
    bool Run_Steps() {
        for (const Tape_Step& step : Tape.Steps)
            if (!Run_Step(step)) return false;
        return true;
    }

    // The result, as the rules leave it: one entry with its type letter. A
    // number's text may be left to write until it is read (text_on_demand).
    void Give_Result(bool text_on_demand) {
        Evaluator_State& state = Run.Evaluator;
        const Token& result = Tape.Registers[static_cast<std::size_t>(Tape.Result)];
        const unsigned char due = Tape.Text_Due[static_cast<std::size_t>(Tape.Result)];
        // Only a number the caller takes as such: any other reads the text.
        const bool later = text_on_demand && due != 0 && Tape.Result_Type == 'N' &&
                           result.Conversion == Token::Number_State::Valid;
        if (!later) Text(Tape.Result);
        state.Result_Text_Due = later ? due : 0;
        state.Result_Separator = Run.Decimal_Separator;
        state.Result_Not_Left = false;
        auto& values = state.Token_Values;
        values.resize(1);
        if (!later) Assign_Text(values[0].Text, result.Text);
        values[0].Number = result.Number;
        values[0].Conversion = result.Conversion;
        if (state.Token_Types.size() == 1) state.Token_Types[0] = Tape.Result_Type;
        else state.Token_Types.assign(1, Tape.Result_Type);
        state.Changed_Flag = false;
    }

  private:
    Token& Register(std::int32_t i) { return Tape.Registers[static_cast<std::size_t>(i)]; }

    void Put_Integer(std::int32_t i, std::int32_t value) {
        Token& r = Register(i);
        r.Number = value;
        r.Conversion = Token::Number_State::Valid;
        Tape.Text_Due[static_cast<std::size_t>(i)] = 1;
    }

    // As the rules set a computed number: a whole number below 10^15 is
    // its own text's value (a zero of either sign reads back from "0" as
    // +0); any other is rounded through its text.
    void Put_Number(std::int32_t i, long double value) {
        Token& r = Register(i);
        if (Is_Whole_Below_1e15(value)) {
            r.Number = value == 0.0L ? 0.0L : value;
            r.Conversion = Token::Number_State::Valid;
            Tape.Text_Due[static_cast<std::size_t>(i)] = 2;
            return;
        }
        char text[Number_Text_Capacity];
        const int length = Format_General(value, Run.Decimal_Separator, text);
        r.Text.assign(text, static_cast<std::size_t>(length));
        r.Conversion = Text_To_Number(r.Text, Run.Decimal_Separator, r.Number) ? Token::Number_State::Valid
                                                                               : Token::Number_State::Invalid;
        Tape.Text_Due[static_cast<std::size_t>(i)] = 0;
    }

    void Put_Text(std::int32_t i, std::string_view text) {
        Token& r = Register(i);
        Assign_Text(r.Text, text);
        r.Conversion = Token::Number_State::Unknown;
        Tape.Text_Due[static_cast<std::size_t>(i)] = 0;
    }

    const std::string& Text(std::int32_t i) {
        Token& r = Register(i);
        unsigned char& due = Tape.Text_Due[static_cast<std::size_t>(i)];
        Write_Due_Text(r.Text, r.Number, due, Run.Decimal_Separator);
        due = 0;
        return r.Text;
    }

    // The number the rules would take from the register; false where they
    // would fail or fault on it.
    bool Number(std::int32_t i, long double& value) {
        Token& r = Register(i);
        if (r.Conversion == Token::Number_State::Unknown)
            r.Conversion = Text_To_Number(Text(i), Run.Decimal_Separator, r.Number) ? Token::Number_State::Valid
                                                                                    : Token::Number_State::Invalid;
        value = r.Number;
        return r.Conversion == Token::Number_State::Valid;
    }

    // The integer the rules would read from the register's text, where that
    // text is not written yet: an integer variable's digits, or a computed
    // whole number's general format, which below 10^15 is its digits too.
    // False where the text must be read (and may fault).
    bool Unwritten_Integer(std::int32_t i, std::int32_t& value) {
        if (Tape.Text_Due[static_cast<std::size_t>(i)] == 0) return false;
        const long double number = Register(i).Number;
        if (!(number >= -2147483648.0L && number <= 2147483647.0L)) return false;
        value = static_cast<std::int32_t>(static_cast<double>(number));
        return true;
    }

    // Integer_Or_Fault of the register's text, without the text where it is
    // not written yet.
    std::int32_t Integer_Of(std::int32_t i) {
        std::int32_t value = 0;
        return Unwritten_Integer(i, value) ? value : Integer_Or_Fault(Text(i));
    }

    bool Truth(std::int32_t i) { return Text(i) == "T"; }

    void Put_Truth(std::int32_t i, bool value) { Put_Text(i, value ? "T" : "F"); }

    bool Run_Step(const Tape_Step& step);
    bool Call(const Tape_Step& step);
    bool Read_Element(const Tape_Step& step);

    Run_State& Run;
    Expression_Tape& Tape;
};

bool Tape_Run::Run_Step(const Tape_Step& step) {
    const auto& source = step.Source;
    long double left = 0.0L, right = 0.0L;
    switch (step.Operation) {
    case Tape_Operation::Load_Integer:
        Put_Integer(step.Target, Variable_Record(Run.Variables, step.Slot).Int_Value);
        return true;
    case Tape_Operation::Load_Real:
        Put_Number(step.Target, Variable_Record(Run.Variables, step.Slot).Real_Value);
        return true;
    case Tape_Operation::Load_String: {
        // A value written between quotes loses them, as a quoted constant does.
        std::string_view value = Variable_Record(Run.Variables, step.Slot).Str_Value;
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        Put_Text(step.Target, value);
        return true;
    }
    case Tape_Operation::Divide:
    case Tape_Operation::Multiply:
    case Tape_Operation::Add:
    case Tape_Operation::Subtract:
        if (!Number(source[0], left) || !Number(source[1], right)) return false;
        switch (step.Operation) {
        case Tape_Operation::Divide: Put_Number(step.Target, left / right); break;
        case Tape_Operation::Multiply: Put_Number(step.Target, left * right); break;
        case Tape_Operation::Add: Put_Number(step.Target, left + right); break;
        default: Put_Number(step.Target, left - right); break;
        }
        return true;
    case Tape_Operation::Call: return Call(step);
    case Tape_Operation::Read_Element:
    case Tape_Operation::Read_Element_2D: return Read_Element(step);
    case Tape_Operation::Concatenate: {
        const std::size_t length = Text(source[0]).size() + Text(source[1]).size();
        if (length > Max_Built_Text_Length) return false;
        Token& target = Register(step.Target);
        target.Text.assign(Register(source[0]).Text);
        target.Text += Register(source[1]).Text;
        target.Conversion = Token::Number_State::Unknown;
        Tape.Text_Due[static_cast<std::size_t>(step.Target)] = 0;
        return true;
    }
    case Tape_Operation::Compare_Numbers: {
        if (!Number(source[0], left) || !Number(source[1], right)) return false;
        Put_Truth(step.Target, Compare_Numbers(static_cast<Comparison>(step.Detail), left, right));
        return true;
    }
    case Tape_Operation::Compare_Texts: {
        const bool equal = Text(source[0]) == Text(source[1]);
        Put_Truth(step.Target, static_cast<Comparison>(step.Detail) == Comparison::Equal ? equal : !equal);
        return true;
    }
    case Tape_Operation::And: Put_Truth(step.Target, Truth(source[0]) && Truth(source[1])); return true;
    case Tape_Operation::Or: Put_Truth(step.Target, Truth(source[0]) || Truth(source[1])); return true;
    case Tape_Operation::Not: Put_Truth(step.Target, !Truth(source[0])); return true;
    }
    return false;
}

bool Tape_Run::Call(const Tape_Step& step) {
    Function_Argument arguments[3];
    bool kinds_ended = step.Entry->Arguments == nullptr;
    for (int k = 0; k < step.Count; ++k) {
        Token& token = Register(step.Source[k]);
        // A number the function takes is converted in its register, as the
        // function would convert it; a constant's stays converted from run
        // to run. A text that is no number is left to the function's fault.
        const char kind = kinds_ended ? '\0' : step.Entry->Arguments[k];
        kinds_ended = kind == '\0';
        const bool number_kind = kind == 'N' || kind == 'R';
        const bool valid = token.Conversion == Token::Number_State::Valid;
        // The text is written unless the function takes only the number,
        // or only the integer the text reads as.
        if (kind == 'W' && step.Integer_Texts_Unread &&
            Unwritten_Integer(step.Source[k], arguments[k].Integer)) {
            arguments[k].Integer_Known = true;
            continue;
        }
        arguments[k].Text =
            number_kind && valid && step.Number_Texts_Unread ? std::string_view() : Text(step.Source[k]);
        long double unused = 0.0L;
        if (number_kind && token.Conversion == Token::Number_State::Unknown) Number(step.Source[k], unused);
        arguments[k].Number = token.Conversion == Token::Number_State::Valid ? &token.Number : nullptr;
    }
    Function_Result result;
    try {
        if (!Call_Function(Run, *step.Entry, arguments, result)) return false;
    } catch (const Statement_Fault&) {
        return false;
    }
    if (step.Detail == 'N') Put_Number(step.Target, result.Number);
    else Put_Text(step.Target, result.Text);
    return true;
}

bool Tape_Run::Read_Element(const Tape_Step& step) {
    const bool two = step.Operation == Tape_Operation::Read_Element_2D;
    std::int32_t i = 0, j = 0;
    try {
        i = Integer_Of(step.Source[0]);
        if (two) j = Integer_Of(step.Source[1]);
    } catch (const Statement_Fault&) {
        return false;
    }
    const Tableau_Variables& record = Variable_Record(Run.Variables, step.Slot);
    std::int32_t rows = 0, columns = 1;
    switch (record.Kind) {
    case Kind_Integer_Array: rows = record.Int_Size; break;
    case Kind_String_Array: rows = record.Str_Size; break;
    case Kind_Real_Array: rows = record.Real_Size; break;
    case Kind_Integer_Array_2D: rows = record.Int_Size; columns = record.Int_Col_Size; break;
    case Kind_String_Array_2D: rows = record.Str_Size; columns = record.Str_Col_Size; break;
    case Kind_Real_Array_2D: rows = record.Real_Size; columns = record.Real_Col_Size; break;
    default: return false;
    }
    if (record.Kind != step.Detail || i < 0 || i >= rows || j < 0 || j >= columns) return false;
    const std::size_t cell = static_cast<std::size_t>(i) * static_cast<std::size_t>(two ? columns : 1) +
                             static_cast<std::size_t>(j);
    switch (record.Kind) {
    case Kind_Integer_Array:
    case Kind_Integer_Array_2D:
        if (cell >= record.Int_Cells.size()) return false;
        Put_Integer(step.Target, record.Int_Cells[cell]);
        return true;
    case Kind_Real_Array:
    case Kind_Real_Array_2D:
        if (cell >= record.Real_Cells.size()) return false;
        Put_Number(step.Target, record.Real_Cells[cell]);
        return true;
    default:
        if (cell >= record.Str_Cells.size()) return false;
        Put_Text(step.Target, record.Str_Cells[cell]);
        return true;
    }
}

// Registers made by the steps follow the entries of the prepared expression.
std::int32_t New_Register(Expression_Recorder& recorder) {
    recorder.Tape.Registers.emplace_back();
    recorder.Tape.Text_Due.push_back(0);
    return static_cast<std::int32_t>(recorder.Tape.Registers.size() - 1);
}

} // namespace

void Write_Due_Text(std::string& text, long double number, unsigned char due, char separator) {
    if (due == 1) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::int32_t>(number)).ptr;
        text.assign(digits, end);
    } else if (due == 2) {
        char formatted[Number_Text_Capacity];
        const int length = Format_General(number, separator, formatted);
        text.assign(formatted, static_cast<std::size_t>(length));
    }
}

void Settle_Result_Text(Run_State& run) {
    Evaluator_State& state = run.Evaluator;
    if (state.Result_Text_Due == 0 || state.Token_Values.empty()) return;
    Expression_Token& result = state.Token_Values[0];
    Write_Due_Text(result.Text, result.Number, state.Result_Text_Due, state.Result_Separator);
    state.Result_Text_Due = 0;
}

bool Is_Repeatable_Function(const Function_Entry& entry) { return entry.Body && Name_Is_Repeatable(entry.Name); }

Compiled_Expression* Expression_Cache::Find(char entry_point, std::string_view text, int statement_index) {
    const Expression_Key key{entry_point, text};
    std::size_t place = static_cast<unsigned>(statement_index) * 0x9E3779B1u;
    place ^= text.size() * 131 + static_cast<unsigned char>(entry_point) * 7;
    if (!text.empty()) place ^= static_cast<unsigned char>(text.front()) * 17 + static_cast<unsigned char>(text.back());
    Recent_Entry& recent = Recent[(place ^ (place >> 10) ^ (place >> 20)) % Recent.size()];
    if (recent.Key && Expression_Key_Equal::Same(*recent.Key, key)) return recent.Entry;
    const auto found = Entries.find(key);
    if (found == Entries.end()) return nullptr;
    recent = Recent_Entry{&found->first, &found->second};
    return &found->second;
}

std::uint64_t Expression_Cache::New_Identity() {
    static std::uint64_t last = 0;
    return ++last;
}

void Expression_Cache::Clear() { Forget_All(); }

namespace {

// The entry a statement's hint leads to, while the cache keeps the identity
// the hint was taken under and for the entry point it was taken for.
Compiled_Expression* Hinted_Entry(const Tape_Hint* hint, const Expression_Cache& cache, char entry_point) {
    if (!hint || !hint->Entry || hint->Cache_Identity != cache.Identity || hint->Entry_Point != entry_point)
        return nullptr;
    return hint->Entry;
}

} // namespace

bool Run_Compiled_Expression(Run_State& run, char entry_point, std::string_view text, Tape_Hint* hint) {
    Evaluator_State& state = run.Evaluator;
    if (state.Literal_Only) return false;
    Expression_Cache& cache = state.Compiled;
    Compiled_Expression* found = Hinted_Entry(hint, cache, entry_point);
    if (!found) {
        found = cache.Find(entry_point, text, run.Current_Index);
        if (hint) *hint = Tape_Hint{found, cache.Identity, entry_point};
    }
    if (!found || !found->Made || !Same_Context(*found, run)) return false;
    if (found->Typed.Usable && !state.Typed_Tapes_Off && Run_Typed_Tape(run, found->Typed, entry_point)) return true;
    Tape_Run tape(run, found->Tape);
    if (!tape.Run_Steps()) return false;
    tape.Give_Result(entry_point == 'N');
    return true;
}

Typed_Tape* Hinted_Typed_Tape(Run_State& run, const Tape_Hint* hint, char entry_point) {
    const Evaluator_State& state = run.Evaluator;
    if (state.Literal_Only || state.Typed_Tapes_Off) return nullptr;
    Compiled_Expression* found = Hinted_Entry(hint, state.Compiled, entry_point);
    if (!found || !found->Made || !found->Typed.Usable || !Same_Context(*found, run)) return nullptr;
    return &found->Typed;
}

Expression_Recording::Expression_Recording(Run_State& run, char entry_point, std::string_view text) : Run(run) {
    Evaluator_State& state = run.Evaluator;
    if (state.Literal_Only) return;
    auto& entries = state.Compiled.Entries;
    if (entries.size() >= Most_Compiled_Expressions) state.Compiled.Clear();
    auto found = entries.find(Expression_Key{entry_point, text});
    if (found == entries.end()) found = entries.emplace(Stored_Key(entry_point, text), Compiled_Expression()).first;
    Compiled_Expression& entry = found->second;
    if (!Same_Context(entry, run)) {
        entry.Made = false;
        entry.Failures = 0;
        Take_Context(entry, run);
    }
    if (entry.Made || entry.Failures >= Most_Failures) return;
    ++entry.Failures; // until the reduction proves otherwise
    Entry = &entry;
    Recorder = std::make_unique<Expression_Recorder>();
    state.Recorder = Recorder.get();
}

Expression_Recording::~Expression_Recording() {
    if (Run.Evaluator.Recorder == Recorder.get()) Run.Evaluator.Recorder = nullptr;
}

void Expression_Recording::Keep() {
    if (!Recorder || Recorder->Not_Repeatable) return;
    const Evaluator_State& state = Run.Evaluator;
    if (state.Token_Values.size() != 1) return;
    Recorder->Tape.Result = state.Token_Values[0].Register;
    Recorder->Tape.Result_Type = state.Token_Types[0];
    Entry->Tape = std::move(Recorder->Tape);
    Make_Typed_Tape(Entry->Tape, Entry->Separator, Entry->Typed);
    Entry->Made = true;
    Entry->Failures = 0;
}

void Note_Tokenized(Run_State& run) {
    Expression_Recorder* recorder = run.Evaluator.Recorder;
    if (!recorder) return;
    auto& tokens = run.Evaluator.Token_Values;
    // Long expressions are reduced through the index, which the tapes do not follow.
    if (tokens.size() >= run.Evaluator.Indexed_From) {
        recorder->Not_Repeatable = true;
        return;
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) tokens[i].Register = static_cast<std::int32_t>(i);
}

void Note_Prepared(Run_State& run) {
    Expression_Recorder* recorder = run.Evaluator.Recorder;
    if (!recorder || recorder->Not_Repeatable) return;
    const auto& tokens = run.Evaluator.Token_Values;
    recorder->Tape.Registers.assign(tokens.begin(), tokens.end());
    recorder->Tape.Text_Due.assign(tokens.size(), 0);
}

void Note_Load(Run_State& run, Expression_Token& token, int kind, std::string_view name) {
    Expression_Recorder* recorder = run.Evaluator.Recorder;
    if (!recorder || recorder->Not_Repeatable) return;
    // The system variables look at the machine at each read, some with effects.
    const Upper_Name upper(name);
    int slot = 0;
    if (Is_System_Variable_Name(upper.View()) || !Find_Variable(run, upper.View(), slot)) {
        recorder->Not_Repeatable = true;
        return;
    }
    Tape_Step step;
    step.Operation = kind == Kind_Integer ? Tape_Operation::Load_Integer
                     : kind == Kind_Real  ? Tape_Operation::Load_Real
                                          : Tape_Operation::Load_String;
    step.Slot = slot;
    step.Target = token.Register;
    recorder->Tape.Steps.push_back(step);
}

void Note_Operation(Run_State& run, Tape_Operation operation, Expression_Token& target,
                    std::span<const Expression_Token* const> sources, char detail, int slot,
                    const Function_Entry* entry) {
    Expression_Recorder* recorder = run.Evaluator.Recorder;
    if (!recorder || recorder->Not_Repeatable) return;
    if (sources.size() > 3) {
        recorder->Not_Repeatable = true;
        return;
    }
    Tape_Step step;
    step.Operation = operation;
    step.Detail = detail;
    step.Slot = slot;
    step.Entry = entry;
    step.Number_Texts_Unread = entry && Reads_No_Number_Text(entry->Name);
    step.Integer_Texts_Unread = entry && Reads_No_Integer_Text(entry->Name);
    step.Count = static_cast<std::int8_t>(sources.size());
    int k = 0;
    for (const Expression_Token* source : sources) step.Source[k++] = source->Register;
    step.Target = New_Register(*recorder);
    target.Register = step.Target;
    recorder->Tape.Steps.push_back(step);
}

void Note_Not_Repeatable(Run_State& run) {
    if (Expression_Recorder* recorder = run.Evaluator.Recorder) recorder->Not_Repeatable = true;
}

} // namespace kestrilon
