/*
 * Turns expression text into entries, each a value with a type letter, and shrinks them by
 * rewriting until no rule applies or an error is set. Prepare_Expression tokenizes, then puts
 * addresses and variable values in place of names; Arithmetic_Rules and Logical_Rules run their
 * passes over the entries held in run.Evaluator. A rule finds a pattern of letters, writes its
 * result into the first entry and collapses the others into it. The rules share Changed_Flag,
 * which keeps the passes going, and Expression_Error, which ends them.
 */
#include "core/values/expression_rules.h"

#include <charconv>
#include <cmath>

#include "core/run/assertions.h"
#include "core/run/run_state.h"
#include "core/system/virtual_addresses.h"
#include "core/values/compiled_expression.h"
#include "core/values/evaluator_messages.h"
#include "core/values/expression_patterns.h"
#include "core/values/expression_sequences.h"
#include "core/values/function_rules.h"
#include "core/values/number_text.h"
#include "core/values/text_limits.h"
#include "core/values/tokenizer.h"
#include "core/values/variable_store.h"

namespace kestrilon {

namespace {

using Token = Expression_Token;
// For searches inside a string; the rules compare handles with Sequence::None instead.
constexpr std::size_t None = std::string::npos;

// Entry i has its value here and its letter at the same index of Types, so whatever adds or
// removes an entry must do it in both.
std::vector<Token>& Tokens(Run_State& run) { return run.Evaluator.Token_Values; }
std::string& Types(Run_State& run) { return run.Evaluator.Token_Types; }

// Ignores case for the letters a to z only. The second argument must already be in capitals, since
// only the first is converted.
bool Equals_Upper(std::string_view written, std::string_view upper) {
    if (written.size() != upper.size()) return false;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        char c = written[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}

// The entry's number, converted once; a text that does not convert escapes.
long double Number_Of(const Run_State& run, Token& token) {
    if (token.Conversion == Token::Number_State::Valid) return token.Number;
    if (token.Conversion == Token::Number_State::Unknown &&
        Text_To_Number(token.Text, run.Decimal_Separator, token.Number)) {
        token.Conversion = Token::Number_State::Valid;
        return token.Number;
    }
    token.Conversion = Token::Number_State::Invalid;
    Raise_Floating_Point_Fault(token.Text);
}

// Like Number_Of, but reports a bad text by returning false, so that the caller can turn it into
// an expression error. The value is meaningful only when the result is true.
bool Try_Number_Of(const Run_State& run, Token& token, long double& value) {
    if (token.Conversion == Token::Number_State::Unknown) {
        token.Conversion = Text_To_Number(token.Text, run.Decimal_Separator, token.Number)
                               ? Token::Number_State::Valid
                               : Token::Number_State::Invalid;
    }
    value = token.Number;
    return token.Conversion == Token::Number_State::Valid;
}

// A computed number: its text in general format, and the value read back
// from that text, which is what every later conversion would give.
void Set_Number(const Run_State& run, Token& token, long double value) {
    char text[Number_Text_Capacity];
    const int length = Format_General(value, run.Decimal_Separator, text);
    token.Text.assign(text, static_cast<std::size_t>(length));
    // A nonzero whole number below 10^15 is written as its exact digits,
    // which read back as the same value: no need to read them.
    if (value == std::trunc(value) && std::fabs(value) < 1e15L && value != 0.0L) {
        // Zero does not come this way: the test above also excludes negative zero, which compares
        // equal to 0, so both are read back from their text.
        token.Number = value;
        token.Conversion = Token::Number_State::Valid;
        return;
    }
    // Other values take on the rounding of their text: after 1/3 the entry holds the number its
    // written digits stand for, not the full quotient.
    token.Conversion = Text_To_Number(token.Text, run.Decimal_Separator, token.Number)
                           ? Token::Number_State::Valid
                           : Token::Number_State::Invalid;
}

// The longest value, -2147483648, takes 11 characters, so the buffer cannot overflow. The number
// is stored along with the text and needs no later conversion.
void Set_Integer(Token& token, std::int32_t value) {
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    token.Text.assign(text, end);
    token.Number = value;
    token.Conversion = Token::Number_State::Valid;
}

void Set_Text(Token& token, std::string_view text) {
    token.Text.assign(text);
    // Any number kept from the former text would be stale, so the next numeric use has to convert
    // again.
    token.Conversion = Token::Number_State::Unknown;
}

// The first letters of the sequence are these (it has at least as many).
template <class Sequence>
bool Begins_With(const Sequence& s, std::string_view letters) {
    // Without this check a short sequence would be read past its end.
    if (s.Size() < letters.size()) return false;
    auto h = s.From_Start(0);
    for (char letter : letters) {
        if (s.Type(h) != letter) return false;
        h = s.Next(h, 1);
    }
    return true;
}

// ---- arithmetic rules ----

template <class Sequence>
void Division_Rule(Run_State& run, Sequence& s) {
    const auto p = s.Find(Rule_Pattern_Ids().Division);
    // Rules that find nothing return without touching Changed_Flag; a pass in which they all do so
    // is the last one.
    if (p == Sequence::None) return;
    long double left = 0.0L, right = 0.0L;
    if (!Try_Number_Of(run, s.Token(p), left) || !Try_Number_Of(run, s.Token(s.Next(p, 2)), right)) {
        // A bad operand gives an expression error here, where the other arithmetic rules raise a
        // fault through Number_Of. The entries stay as they are.
        Fail_Expression(run, Division_Error_Message);
        return;
    }
    // The result goes into the left operand's entry, so the operation must be noted while that
    // entry still holds the operand.
    Note_Operation(run, Tape_Operation::Divide, s.Token(p), {&s.Token(p), &s.Token(s.Next(p, 2))});
    Set_Number(run, s.Token(p), left / right);
    // Entry p stays, with its new value and letter; the operator and the right operand go.
    s.Collapse(p, 3, 'N');
}

template <class Sequence>
void Multiplication_Rule(Run_State& run, Sequence& s) {
    // Division has had its turn earlier in the pass, so 6*4/3 is reduced as 6 times the already
    // rounded quotient 4/3.
    const auto p = s.Find(Rule_Pattern_Ids().Multiplication);
    if (p == Sequence::None) return;
    const long double left = Number_Of(run, s.Token(p));
    const long double right = Number_Of(run, s.Token(s.Next(p, 2)));
    Note_Operation(run, Tape_Operation::Multiply, s.Token(p), {&s.Token(p), &s.Token(s.Next(p, 2))});
    Set_Number(run, s.Token(p), left * right);
    s.Collapse(p, 3, 'N');
}

// Where the addition (op '+') or subtraction (op '-') may combine a pair,
// by the neighbours the pair has. inverted: a minus stands in front of the
// pair, so it combines with the opposite operation and the minus stays.
template <class Sequence>
typename Sequence::Handle Additive_Pair(Sequence& s, char op, bool& inverted) {
    // Looks for a pair at the start, then at the end, then in the windows, and returns the handle
    // of its left number. Start and end need tests of their own because a window requires a
    // neighbour on both sides; they also serve pairs next to a comparison sign, which no window
    // lists.
    inverted = false;
    // Every place below holds the pair "N op N"; most passes find none.
    if (!s.May_Hold_Pair(op)) return Sequence::None;
    const char pair_text[3] = {'N', op, 'N'};
    const std::string_view pair(pair_text, 3);
    const std::size_t n = s.Size();
    if (n >= 3 && Begins_With(s, pair)) {
        if (n == 3) return s.From_Start(0);
        // In 1+2*3 the 2 belongs to the product, so the pair at the start must wait until the
        // multiplication is done.
        const char fourth = s.Type(s.From_Start(3));
        if (fourth != '*' && fourth != '/') return s.From_Start(0);
    }
    if (n > 3 && s.Type(s.From_End(0)) == 'N' && s.Type(s.From_End(1)) == op && s.Type(s.From_End(2)) == 'N') {
        const char before = s.Type(s.From_End(3));
        // In 10-3+2 the pair 3+2 follows a minus. It combines as 3-2 = 1, the minus stays, and
        // 10-1 gives 9; adding the pair would have given 10-5.
        if (before == '-') {
            inverted = true;
            return s.From_End(2);
        }
        // In (1+2)*3+4 the final pair 3+4 follows a multiplication sign and is passed over, since
        // the 3 must be multiplied first.
        if (before != '*' && before != '/') return s.From_End(2);
    }
    // Every window has five letters, so a shorter sequence cannot hold one.
    if (n < 5) return Sequence::None;
    const auto& windows = Rule_Pattern_Ids().Additive_Windows[op == '+' ? 0 : 1];
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const auto at = s.Find(windows[k]);
        if (at == Sequence::None) continue;
        inverted = k >= 12; // the last four windows have a minus in front
        // A window starts at the neighbour in front, so the pair itself is one entry further on.
        return s.Next(at, 1);
    }
    return Sequence::None;
}

template <class Sequence>
void Additive_Rule(Run_State& run, Sequence& s, char op) {
    bool inverted = false;
    const auto p = Additive_Pair(s, op, inverted);
    if (p == Sequence::None) return;
    const long double left = Number_Of(run, s.Token(p));
    const long double right = Number_Of(run, s.Token(s.Next(p, 2)));
    // Plus with a minus in front subtracts, and minus with a minus in front adds: in 10-3-2 the
    // pair 3-2 would become 3+2 = 5, leaving 10-5.
    const bool add = (op == '+') != inverted;
    Note_Operation(run, add ? Tape_Operation::Add : Tape_Operation::Subtract, s.Token(p),
                   {&s.Token(p), &s.Token(s.Next(p, 2))});
    Set_Number(run, s.Token(p), add ? left + right : left - right);
    s.Collapse(p, 3, 'N');
}

template <class Sequence>
void Function_Rules_Pass(Run_State& run, Sequence& s) {
    const auto rules = Function_Rules();
    const Pattern_Registry& registry = Patterns();
    // Most signatures hold a letter the expression lacks: skip their search.
    // A rewrite may bring a letter in, so the letters are taken again after it.
    std::uint64_t present = s.Letters_Present();
    for (std::size_t r = 0; r < rules.size(); ++r) {
        const Function_Rule& rule = rules[r];
        const Pattern_Id pattern = registry.Function_Patterns[r];
        // Letters may share a bit, so this test can let a signature through for nothing, but a
        // signature with a missing bit cannot occur.
        if ((registry.Bits[pattern] & ~present) != 0) continue;
        const auto p = s.Find(pattern);
        if (p == Sequence::None) continue;
        const Function_Entry* entry = Find_Function(rule, s.Token(p).Text);
        // Only the first occurrence is tried. If its name is no function of this rule, the entries
        // stay and the next rule has its turn.
        if (!entry) continue;
        // A rule may have at most 8 arguments, the size of this array.
        Function_Argument arguments[8];
        for (int i = 0; i < rule.Argument_Count; ++i) {
            // Name and parenthesis come first, then arguments alternate with commas: the arguments
            // of "F(N,N)" are at 2 and 4 entries after p.
            Token& token = s.Token(s.Next(p, 2 + 2 * static_cast<std::size_t>(i)));
            arguments[i].Text = token.Text;
            // A number is handed over only if the entry has been converted already; otherwise the
            // pointer is null and the text is what the function gets.
            arguments[i].Number = token.Conversion == Token::Number_State::Valid ? &token.Number : nullptr;
        }
        Function_Result result;
        const bool called = Call_Function(run, *entry, arguments, result);
        present = s.Letters_Present(); // whatever the call did to the entries
        // A call that returns false leaves its entries in place and does not count as a change
        // made by this rule.
        if (!called) {
            Note_Not_Repeatable(run);
            continue;
        }
        // The sources array below holds three entries, so calls with more arguments are marked as
        // not repeatable instead of being noted.
        if (!Is_Repeatable_Function(*entry) || rule.Argument_Count > 3) {
            Note_Not_Repeatable(run);
        } else {
            const Expression_Token* sources[3] = {};
            for (int i = 0; i < rule.Argument_Count; ++i)
                sources[i] = &s.Token(s.Next(p, 2 + 2 * static_cast<std::size_t>(i)));
            Note_Operation(run, Tape_Operation::Call, s.Token(p),
                           std::span<const Expression_Token* const>(sources, static_cast<std::size_t>(rule.Argument_Count)),
                           rule.Result_Type, 0, entry);
        }
        // The name's entry takes the result, so this has to follow the note, which is given that
        // entry as its target.
        if (rule.Result_Type == 'N') Set_Number(run, s.Token(p), result.Number);
        else Set_Text(s.Token(p), result.Text);
        // The whole signature shrinks to one entry: "F(N,N)" has six letters, so five entries go.
        s.Collapse(p, rule.Pattern.size(), rule.Result_Type);
        present = s.Letters_Present();
    }
}

template <class Sequence>
void Array_Read_Rule(Run_State& run, Sequence& s) {
    const auto p = s.Find(Rule_Pattern_Ids().Array_Read);
    if (p == Sequence::None) return;
    Token& target = s.Token(p);
    // This is a view of the entry's own text, so it is good only until one of the Set calls below
    // overwrites that text. The element is read first, as the argument of that call.
    const std::string_view name = target.Text;
    // The index is converted before the name is looked up, so a bad index faults even when no such
    // variable exists.
    const std::int32_t i = Integer_Or_Fault(s.Token(s.Next(p, 2)).Text);
    int slot = 0;
    // With an unknown name the entries stay as V(N) and nothing is marked as changed.
    if (!Find_Variable(run, name, slot)) return;
    if (!Check_Index(run, name, i)) {
        Fail_Expression(run, Index_Overflow_Message);
        return;
    }
    const int kind = Variable_Kind(run, name);
    // The note receives both the kind and the slot of the array; a variable of another kind has no
    // element to note.
    if (Is_Array_1D_Kind(kind))
        Note_Operation(run, Tape_Operation::Read_Element, target, {&s.Token(s.Next(p, 2))}, static_cast<char>(kind), slot);
    else
        Note_Not_Repeatable(run);
    char type = 'N';
    switch (kind) {
    case Kind_Integer_Array: Set_Integer(target, Read_Integer_Element(run, name, i)); break;
    case Kind_Real_Array: Set_Number(run, target, Read_Real_Element(run, name, i)); break;
    case Kind_String_Array:
        Set_Text(target, Read_String_Element(run, name, i));
        type = 'T';
        break;
    // A known variable that is not a one-dimensional array gives 0 and the letter N.
    default: Set_Integer(target, 0); break;
    }
    // Name, opening parenthesis, index and closing parenthesis become one entry.
    s.Collapse(p, 4, type);
}

template <class Sequence>
void Array_Read_2D_Rule(Run_State& run, Sequence& s) {
    const auto p = s.Find(Rule_Pattern_Ids().Array_Read_2D);
    if (p == Sequence::None) return;
    Token& target = s.Token(p);
    const std::string_view name = target.Text;
    // In V(N,N) the indexes stand 2 and 4 entries after the name, with the comma between them.
    // Both are converted before the name is looked up.
    const std::int32_t i = Integer_Or_Fault(s.Token(s.Next(p, 2)).Text);
    const std::int32_t j = Integer_Or_Fault(s.Token(s.Next(p, 4)).Text);
    int slot = 0;
    if (!Find_Variable(run, name, slot)) return;
    // Both indexes are checked together before any element is read; a failure leaves the entries
    // alone and ends the passes after this one.
    if (!Check_Indexes(run, name, i, j)) {
        Fail_Expression(run, Index_Overflow_Message);
        return;
    }
    const int kind = Variable_Kind(run, name);
    if (Is_Array_2D_Kind(kind))
        Note_Operation(run, Tape_Operation::Read_Element_2D, target, {&s.Token(s.Next(p, 2)), &s.Token(s.Next(p, 4))},
                       static_cast<char>(kind), slot);
    else
        Note_Not_Repeatable(run);
    char type = 'N';
    switch (kind) {
    case Kind_Integer_Array_2D: Set_Integer(target, Read_Integer_Element_2D(run, name, i, j)); break;
    case Kind_Real_Array_2D: Set_Number(run, target, Read_Real_Element_2D(run, name, i, j)); break;
    case Kind_String_Array_2D:
        // As in the one-dimensional rule, the name is a view of the target's text and is used up
        // before the text is replaced.
        Set_Text(target, Read_String_Element_2D(run, name, i, j));
        type = 'T';
        break;
    default: Set_Integer(target, 0); break;
    }
    s.Collapse(p, 6, type);
}

// Removes the entries at p and p + 2, keeping the one between.
template <class Sequence>
void Remove_Around(Sequence& s, typename Sequence::Handle p) {
    // The later entry goes first. In a Vector_Sequence handles are positions, and removing p first
    // would shift the closing parenthesis to p + 1.
    s.Remove(s.Next(p, 2));
    s.Remove(p);
}

template <class Sequence>
void Number_Parentheses_Rule(Sequence& s) {
    auto p = Sequence::None;
    // At the very start no name can stand in front, so these parentheses only group.
    if (Begins_With(s, "(N)")) {
        p = s.From_Start(0);
    } else if (s.Size() >= 4) {
        // Elsewhere the letter in front decides. The patterns list no F, W or V, because there the
        // parentheses belong to a call or an array index. In 2*(3) the pattern "*(N)" is found at
        // the sign, and the parenthesis to remove is one entry later.
        for (Pattern_Id pattern : Rule_Pattern_Ids().Number_Parentheses) {
            const auto at = s.Find(pattern);
            if (at != Sequence::None) {
                p = s.Next(at, 1);
                break;
            }
        }
    }
    if (p == Sequence::None) return;
    Remove_Around(s, p);
}

template <class Sequence>
void Concatenation_Rule(Run_State& run, Sequence& s) {
    const auto p = s.Find(Rule_Pattern_Ids().Concatenation);
    if (p == Sequence::None) return;
    Token& left = s.Token(p);
    const Token& right = s.Token(s.Next(p, 2));
    // The length is checked before the append, so that a text beyond the limit is not built.
    Check_Built_Length(left.Text.size() + right.Text.size());
    // The left entry is both operand and target, so it is noted before the right text is added to
    // it.
    Note_Operation(run, Tape_Operation::Concatenate, left, {&left, &right});
    left.Text += right.Text;
    left.Conversion = Token::Number_State::Unknown;
    s.Collapse(p, 3, 'T');
}

template <class Sequence>
void Arithmetic_Passes(Run_State& run, Sequence& s) {
    // Changed_Flag must be true on entry or no pass runs. The error is tested only between passes,
    // so after a failing rule the later rules of that pass still run. The operator, array and
    // parenthesis rules each drop at least two entries, so they cannot keep the loop going for
    // ever.
    while (run.Evaluator.Changed_Flag && !run.Expression_Error) {
        run.Evaluator.Changed_Flag = false;
        Division_Rule(run, s);
        Multiplication_Rule(run, s);
        Additive_Rule(run, s, '+');
        Additive_Rule(run, s, '-');
        // Every function pattern starts with an F or W entry.
        if (s.Any_Function_Name()) Function_Rules_Pass(run, s);
        Array_Read_Rule(run, s);
        Array_Read_2D_Rule(run, s);
        Number_Parentheses_Rule(s);
        Concatenation_Rule(run, s);
    }
}

// ---- logical rules ----

void Set_Truth(Token& token, bool value) { Set_Text(token, value ? "T" : "F"); }

template <class Sequence>
void Numeric_Comparison_Rule(Run_State& run, Sequence& s) {
    const auto p = s.Find(Rule_Pattern_Ids().Numeric_Comparison);
    if (p == Sequence::None) return;
    // Both sides are narrowed to double, so a difference too small for a double does not make two
    // numbers unequal. The neighbours are not looked at: 1=2+3 would compare 1 with 2, so sums
    // must be reduced before this rule runs.
    const double left = static_cast<double>(Number_Of(run, s.Token(p)));
    const double right = static_cast<double>(Number_Of(run, s.Token(s.Next(p, 2))));
    const std::string_view op = s.Token(s.Next(p, 1)).Text;
    bool result = false;
    Comparison comparison{};
    // Each two-character operator is accepted in either order. Any other operator leaves the three
    // entries unreduced.
    if (op == "=") result = left == right, comparison = Comparison::Equal;
    else if (op == "<") result = left < right, comparison = Comparison::Less;
    else if (op == ">") result = left > right, comparison = Comparison::Greater;
    else if (op == "<=" || op == "=<") result = left <= right, comparison = Comparison::Less_Or_Equal;
    else if (op == ">=" || op == "=>") result = left >= right, comparison = Comparison::Greater_Or_Equal;
    else if (op == "<>" || op == "><") result = left != right, comparison = Comparison::Different;
    else return;
    // The comparison travels as a small code, since the operator's entry is dropped by the
    // collapse.
    Note_Operation(run, Tape_Operation::Compare_Numbers, s.Token(p), {&s.Token(p), &s.Token(s.Next(p, 2))},
                   static_cast<char>(comparison));
    Set_Truth(s.Token(p), result);
    s.Collapse(p, 3, 'L');
}

template <class Sequence>
void Text_Comparison_Rule(Run_State& run, Sequence& s) {
    const auto p = s.Find(Rule_Pattern_Ids().Text_Comparison);
    if (p == Sequence::None) return;
    // Texts know only equal and different, with "<>" as the one spelling of the latter. The
    // comparison is exact, including case.
    const std::string_view op = s.Token(s.Next(p, 1)).Text;
    const std::string& left = s.Token(p).Text;
    const std::string& right = s.Token(s.Next(p, 2)).Text;
    bool result = false;
    if (op == "=") result = left == right;
    else if (op == "<>") result = left != right;
    else return;
    Note_Operation(run, Tape_Operation::Compare_Texts, s.Token(p), {&s.Token(p), &s.Token(s.Next(p, 2))},
                   static_cast<char>(op == "=" ? Comparison::Equal : Comparison::Different));
    // The left text is replaced by T or F here, so the result and the note must both be finished
    // by now.
    Set_Truth(s.Token(p), result);
    s.Collapse(p, 3, 'L');
}

template <class Sequence>
void Connective_Rule(Run_State& run, Sequence& s, std::string_view word) {
    const auto p = s.Find(Rule_Pattern_Ids().Connective);
    if (p == Sequence::None) return;
    // Only the first L V L is looked at. If its word is not the one asked for, this call does
    // nothing, and the call for the other word may take it.
    if (!Equals_Upper(s.Token(s.Next(p, 1)).Text, word)) return;
    const bool left = s.Token(p).Text == "T";
    const bool right = s.Token(s.Next(p, 2)).Text == "T";
    Note_Operation(run, word == "AND" ? Tape_Operation::And : Tape_Operation::Or, s.Token(p),
                   {&s.Token(p), &s.Token(s.Next(p, 2))});
    // The word must be passed in capitals: anything but "AND" is computed as OR.
    Set_Truth(s.Token(p), word == "AND" ? (left && right) : (left || right));
    s.Collapse(p, 3, 'L');
}

template <class Sequence>
void Not_Rule(Run_State& run, Sequence& s) {
    // NOT arrives as a name entry with the letter V, so NOT(T) has the letters V(L).
    const auto p = s.Find(Rule_Pattern_Ids().Logical_Call);
    if (p == Sequence::None) return;
    if (!Equals_Upper(s.Token(p).Text, "NOT")) return;
    Note_Operation(run, Tape_Operation::Not, s.Token(p), {&s.Token(s.Next(p, 2))});
    // The argument is read before the name's entry is overwritten; any text but "T" counts as
    // false and gives T.
    Set_Truth(s.Token(p), s.Token(s.Next(p, 2)).Text != "T");
    s.Collapse(p, 4, 'L');
}

template <class Sequence>
void Logical_Parentheses_Rule(Sequence& s) {
    if (Begins_With(s, "(L)")) {
        Remove_Around(s, s.From_Start(0));
        return;
    }
    if (s.Size() < 4) return;
    const auto call = s.Find(Rule_Pattern_Ids().Logical_Call);
    // After a connective, parentheses only group: in T AND (F) the letters V(L) start at AND, and
    // removing the pair leaves L V L for Connective_Rule. Those of NOT must stay, because Not_Rule
    // needs them to recognise the call.
    if (call != Sequence::None && !Equals_Upper(s.Token(call).Text, "NOT")) Remove_Around(s, s.Next(call, 1));
    // Searched only after the removal above, which may have moved or removed entries. The result
    // is the opening parenthesis of the inner pair: the second letter of "((L)", but the first of
    // "(L))".
    auto inner = Sequence::None;
    if (Begins_With(s, "((L)")) inner = s.From_Start(1);
    else if (const auto at = s.Find(Rule_Pattern_Ids().Logical_Nested); at != Sequence::None) inner = s.Next(at, 1);
    else if (const auto at2 = s.Find(Rule_Pattern_Ids().Logical_Closing); at2 != Sequence::None) inner = at2;
    if (inner == Sequence::None) return;
    Remove_Around(s, inner);
}

template <class Sequence>
void Logical_Passes(Run_State& run, Sequence& s) {
    // The same loop as for arithmetic: the caller sets Changed_Flag, and an error takes effect at
    // the end of the pass.
    while (run.Evaluator.Changed_Flag && !run.Expression_Error) {
        run.Evaluator.Changed_Flag = false;
        Numeric_Comparison_Rule(run, s);
        Text_Comparison_Rule(run, s);
        Connective_Rule(run, s, "AND");
        Connective_Rule(run, s, "OR");
        Not_Rule(run, s);
        Logical_Parentheses_Rule(s);
    }
}

// Short expressions are searched in place; long ones through the index, so
// that their reduction stays within n log n.
template <class Passes>
void Run_Passes(Run_State& run, Passes&& passes) {
    // Both sequences read an entry's type letter and its value at one index.
    KESTRILON_ASSERT(run.Evaluator.Token_Values.size() == run.Evaluator.Token_Types.size(),
                     "one type letter per evaluator entry");
    // The choice is made once, by the length at the start; an indexed run stays indexed however
    // short the sequence becomes.
    if (run.Evaluator.Token_Types.size() < run.Evaluator.Indexed_From) {
        Vector_Sequence sequence(run.Evaluator);
        passes(sequence);
    } else {
        Indexed_Sequence sequence(run.Evaluator); // writes the entries back however the passes end
        passes(sequence);
    }
}

} // namespace

bool Prepare_Expression(Run_State& run, std::string_view text) {
    auto& tokens = Tokens(run);
    auto& types = Types(run);
    tokens.clear();
    types.clear();
    run.Evaluator.Result_Not_Left = false;
    bool too_long = false;
    const bool ok = Tokenize_Expression(text, [&](char type, std::string_view piece) {
        // The callback has no way to stop the tokenizer, so pieces beyond the limit are dropped
        // and the flag remembers it.
        if (tokens.size() >= Max_Expression_Entries) {
            too_long = true;
            return;
        }
        Token& token = tokens.emplace_back();
        token.Text.assign(piece);
        types.push_back(type);
    });
    // Tested before the length, so a bad character is what gets reported when both happen.
    if (!ok) {
        Fail_Expression(run, Bad_Character_Message);
        return false;
    }
    if (too_long) {
        tokens.clear();
        types.clear();
        Fail_Expression(run, Expression_Too_Long_Message);
        return false;
    }
    Note_Tokenized(run);
    // ADR needs the variable's name, so it must run before substitution puts the value there.
    // Number texts are normalised last, when literals and substituted reals are both in place.
    Resolve_Adr(run);
    Substitute_Variables(run);
    Strip_Quotes(run);
    Normalise_Number_Text(run);
    return true;
}

void Resolve_Adr(Run_State& run) {
    auto& tokens = Tokens(run);
    auto& types = Types(run);
    // Here i is the argument, two entries after the name ADR. Starting at 2 keeps i - 2 in range
    // and skips sequences too short to hold a call.
    for (std::size_t i = 2; i < types.size(); ++i) {
        if (types[i - 2] != 'F' || types[i - 1] != '(' || !Equals_Upper(tokens[i - 2].Text, "ADR")) continue;
        Note_Not_Repeatable(run); // an address is given out at the first look
        int slot = 0;
        if (!Find_Variable(run, tokens[i].Text, slot)) continue;
        Set_Text(tokens[i], Virtual_Address_Text(run, tokens[i].Text));
        // Only the argument changes; the name and its parentheses stay for the function rules.
        types[i] = 'N';
    }
}

void Substitute_Variables(Run_State& run) {
    auto& tokens = Tokens(run);
    auto& types = Types(run);
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] != 'V') continue;
        Token& token = tokens[i];
        switch (Variable_Kind(run, token.Text)) {
        case Kind_Integer:
            // The note must come before the value is written, because the entry's text is still
            // the variable's name.
            Note_Load(run, token, Kind_Integer, token.Text);
            Set_Integer(token, Read_Integer(run, token.Text));
            types[i] = 'N';
            break;
        case Kind_String: {
            Note_Load(run, token, Kind_String, token.Text);
            // The value is read into a string of its own, since the name passed to the read is the
            // very text being replaced.
            std::string value = Read_String(run, token.Text);
            token.Text.swap(value);
            token.Conversion = Token::Number_State::Unknown;
            types[i] = 'T';
            break;
        }
        case Kind_Real:
            Note_Load(run, token, Kind_Real, token.Text);
            Set_Number(run, token, Read_Real(run, token.Text));
            types[i] = 'N';
            break;
        // Array names, AND, OR, NOT and unknown names keep the letter V, which the array and
        // logical patterns rely on.
        default: break;
        }
    }
}

void Strip_Quotes(Run_State& run) {
    auto& tokens = Tokens(run);
    const auto& types = Types(run);
    for (std::size_t i = 0; i < types.size(); ++i) {
        std::string& text = tokens[i].Text;
        // The size test keeps a lone quotation mark from serving as both ends; a text of just two
        // marks becomes empty.
        if (types[i] == 'T' && text.size() >= 2 && text.front() == '"' && text.back() == '"') {
            text.pop_back();
            text.erase(0, 1);
            tokens[i].Conversion = Token::Number_State::Unknown;
        }
    }
}

// The first decimal mark of a number text becomes the separator in force.
// With the point this is the rule as written (a comma becomes a point).
// After SEPARATOR_IS_COMMA the first point becomes a comma instead, so that
// literals written with a point, real variables and computed results all
// reach the conversions with the comma those conversions expect.
void Normalise_Number_Text(Run_State& run) {
    const char mark = run.Decimal_Separator;
    const char other = mark == '.' ? ',' : '.';
    auto& tokens = Tokens(run);
    const auto& types = Types(run);
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] != 'N') continue;
        // Only the first mark is changed: with the point in force "1,5" becomes "1.5", and "1,2,3"
        // becomes "1.2,3".
        const std::size_t at = tokens[i].Text.find(other);
        if (at == None) continue;
        tokens[i].Text[at] = mark;
        tokens[i].Conversion = Token::Number_State::Unknown;
    }
}

void Arithmetic_Rules(Run_State& run) {
    // This also clears an error left by Prepare_Expression, so a caller must act on its false
    // result before coming here.
    run.Expression_Error = false;
    // Makes the first pass run, since the loop stops as soon as the flag is false.
    run.Evaluator.Changed_Flag = true;
    // Preparation did these already. Only Resolve_Adr can find something
    // new (a text argument of ADR naming a variable); a second substitution
    // finds only the names the first one left, so it is skipped.
    Resolve_Adr(run);
    Note_Prepared(run); // the entries as every entry point hands them to the rules
    Run_Passes(run, [&run](auto& sequence) { Arithmetic_Passes(run, sequence); });
}

void Logical_Rules(Run_State& run) {
    // Works on whatever entries are in the evaluator and does no preparation. The error flag is
    // cleared here too, so an arithmetic error has to be looked at beforehand.
    run.Expression_Error = false;
    run.Evaluator.Changed_Flag = true;
    Run_Passes(run, [&run](auto& sequence) { Logical_Passes(run, sequence); });
}

} // namespace kestrilon
