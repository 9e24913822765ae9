/*
 * Evaluates an expression by rewriting a list of entries until no rule applies. Each entry has a
 * text and a type letter, such as N for a number, T for text, V for a name, C for a comparison
 * operator and L for a truth value. Prepare_Expression fills the list and puts in the values of
 * variables; the rules then look for letter patterns and replace each with its result.
 * Arithmetic_Rules has to finish before Logical_Rules starts, since a comparison takes the numbers
 * right beside it: in 1+2=3 it would otherwise compare 2 with 3. The entries and their letters
 * live in the run's evaluator state and must change together.
 */
#include "values/expression_rules.h"

#include <charconv>

#include "host/run_state.h"
#include "platform/virtual_addresses.h"
#include "values/evaluator_messages.h"
#include "values/function_rules.h"
#include "values/number_text.h"
#include "values/text_limits.h"
#include "values/tokenizer.h"
#include "values/variable_store.h"

namespace kestrilon {

namespace {

using Token = Expression_Token;
constexpr std::size_t None = std::string::npos;

std::vector<Token>& Tokens(Run_State& run) { return run.Evaluator.Token_Values; }
std::string& Types(Run_State& run) { return run.Evaluator.Token_Types; }

// The second argument must already be in upper case. Only ASCII letters are folded, so "not"
// matches "NOT" whatever the locale.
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
    // The failure is remembered too, so that a later look at the same text does not convert it
    // again.
    token.Conversion = Token::Number_State::Invalid;
    Raise_Floating_Point_Fault(token.Text);
}

bool Try_Number_Of(const Run_State& run, Token& token, long double& value) {
    if (token.Conversion == Token::Number_State::Unknown) {
        token.Conversion = Text_To_Number(token.Text, run.Decimal_Separator, token.Number)
                               ? Token::Number_State::Valid
                               : Token::Number_State::Invalid;
    }
    // When the result is false, this value means nothing and must not be used.
    value = token.Number;
    return token.Conversion == Token::Number_State::Valid;
}

// A computed number: its text in general format, and the value read back
// from that text, which is what every later conversion would give.
void Set_Number(const Run_State& run, Token& token, long double value) {
    char text[Number_Text_Capacity];
    const int length = Format_General(value, run.Decimal_Separator, text);
    token.Text.assign(text, static_cast<std::size_t>(length));
    // Reading the text back drops the digits the format left out, so the number never holds more
    // than its text shows.
    token.Conversion = Text_To_Number(token.Text, run.Decimal_Separator, token.Number)
                           ? Token::Number_State::Valid
                           : Token::Number_State::Invalid;
}

void Set_Integer(Token& token, std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters, so the buffer is large enough and the
    // conversion cannot fail.
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    token.Text.assign(text, end);
    token.Number = value;
    token.Conversion = Token::Number_State::Valid;
}

void Set_Text(Token& token, std::string_view text) {
    token.Text.assign(text);
    // Without this, a number converted from the previous text would still pass as the value of the
    // new one.
    token.Conversion = Token::Number_State::Unknown;
}

// The entry at p keeps the result; the count - 1 entries after it go.
void Collapse(Run_State& run, std::size_t p, std::size_t count, char type) {
    // The caller writes the result into entry p first. For 2+3*4 the product is stored at 2, and
    // Collapse at 2 with a count of 3 removes entries 3 and 4, turning N+N*N into N+N. References
    // to entries after p are invalid from here on.
    auto& tokens = Tokens(run);
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(p + 1),
                 tokens.begin() + static_cast<std::ptrdiff_t>(p + count));
    Types(run).replace(p, count, 1, type);
    // Asks the rule loops for another pass, since the shorter list may now match a pattern it did
    // not match before.
    run.Evaluator.Changed_Flag = true;
}

void Remove_Entry(Run_State& run, std::size_t p) {
    auto& tokens = Tokens(run);
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(p));
    Types(run).erase(p, 1);
    run.Evaluator.Changed_Flag = true;
}

// ---- arithmetic rules ----

void Division_Rule(Run_State& run) {
    // Takes the leftmost division, one per pass, before the multiplication rule runs: 8*6/3
    // becomes 8*2 and then 16. An operand that does not convert fails the expression with a
    // message, where the other arithmetic rules let the fault of Number_Of escape.
    const std::size_t p = Types(run).find("N/N");
    if (p == None) return;
    auto& tokens = Tokens(run);
    long double left = 0.0L, right = 0.0L;
    if (!Try_Number_Of(run, tokens[p], left) || !Try_Number_Of(run, tokens[p + 2], right)) {
        Fail_Expression(run, Division_Error_Message);
        return;
    }
    Set_Number(run, tokens[p], left / right);
    Collapse(run, p, 3, 'N');
}

void Multiplication_Rule(Run_State& run) {
    const std::size_t p = Types(run).find("N*N");
    if (p == None) return;
    auto& tokens = Tokens(run);
    const long double left = Number_Of(run, tokens[p]);
    const long double right = Number_Of(run, tokens[p + 2]);
    Set_Number(run, tokens[p], left * right);
    Collapse(run, p, 3, 'N');
}

bool Starts_With(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }
bool Ends_With(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Where the addition (op '+') or subtraction (op '-') may combine a pair,
// by the neighbours the pair has. inverted: a minus stands in front of the
// pair, so it combines with the opposite operation and the minus stays.
std::size_t Additive_Pair(std::string_view types, char op, bool& inverted) {
    // The result is the index of the left number, or None when no pair may be combined yet.
    inverted = false;
    const char pair_text[3] = {'N', op, 'N'};
    const std::string_view pair(pair_text, 3);
    const std::size_t n = types.size();
    if (types == pair) return 0;
    // In 2+3*4*5 a pass leaves 2+12*5 after its one multiplication; the test on the fourth letter
    // keeps 2+12 from being added too early.
    if (n > 3 && Starts_With(types, pair) && types[3] != '*' && types[3] != '/') return 0;
    if (n > 3 && Ends_With(types, pair)) {
        const char before = types[n - 4];
        // For 10-2+3 the pair is 2+3 behind a minus. It is computed as 2-3 = -1, and the
        // subtraction that follows gives 10-(-1) = 11; adding the pair as written would give 5.
        if (before == '-') {
            inverted = true;
            return n - 3;
        }
        if (before != '*' && before != '/') return n - 3;
    }
    if (n < 5) return None;
    char pattern[5] = {0, 'N', op, 'N', 0};
    const std::string_view window(pattern, 5);
    // Inside a longer list a pair needs a harmless neighbour on both sides, so one next to * or /
    // waits. For (1+2)*3 the window (N+N) is found at 0 and 1 is returned.
    for (char leading : {'+', '(', ','}) {
        for (char trailing : {'+', '-', ')', ','}) {
            pattern[0] = leading;
            pattern[4] = trailing;
            const std::size_t at = types.find(window);
            if (at != None) return at + 1;
        }
    }
    // Pairs behind a minus come last, with the operation turned round: (9-4+2) computes 4-2 = 2,
    // then 9-2 = 7.
    for (char trailing : {'+', '-', ')', ','}) {
        pattern[0] = '-';
        pattern[4] = trailing;
        const std::size_t at = types.find(window);
        if (at != None) {
            inverted = true;
            return at + 1;
        }
    }
    return None;
}

void Additive_Rule(Run_State& run, char op) {
    bool inverted = false;
    const std::size_t p = Additive_Pair(Types(run), op, inverted);
    if (p == None) return;
    auto& tokens = Tokens(run);
    const long double left = Number_Of(run, tokens[p]);
    const long double right = Number_Of(run, tokens[p + 2]);
    // Either a plain plus or a minus behind another minus adds: -3-2 becomes 3+2 = 5 with the
    // leading minus left in place.
    const bool add = (op == '+') != inverted;
    Set_Number(run, tokens[p], add ? left + right : left - right);
    Collapse(run, p, 3, 'N');
}

void Function_Rules_Pass(Run_State& run) {
    // Each rule looks only at the first place its pattern occurs, so a second call of the same
    // shape waits for a later pass. An unknown name, or a call that returns false, leaves the
    // entries unchanged.
    for (const Function_Rule& rule : Function_Rules()) {
        const std::size_t p = Types(run).find(rule.Pattern);
        if (p == None) continue;
        auto& tokens = Tokens(run);
        const Function_Entry* entry = Find_Function(rule, tokens[p].Text);
        if (!entry) continue;
        Function_Argument arguments[8];
        for (int i = 0; i < rule.Argument_Count; ++i) {
            // Arguments stand at every second entry after the opening parenthesis: for F(N,N) at p
            // they are p + 2 and p + 4.
            Token& token = tokens[p + 2 + 2 * static_cast<std::size_t>(i)];
            arguments[i].Text = token.Text;
            // A number not yet converted is passed as null, leaving only its text. The pointer
            // leads into the entry list, so the list must not change before the call has returned.
            arguments[i].Number = token.Conversion == Token::Number_State::Valid ? &token.Number : nullptr;
        }
        Function_Result result;
        if (!Call_Function(run, *entry, arguments, result)) continue;
        if (rule.Result_Type == 'N') Set_Number(run, tokens[p], result.Number);
        else Set_Text(tokens[p], result.Text);
        Collapse(run, p, rule.Pattern.size(), rule.Result_Type);
    }
}

void Array_Read_Rule(Run_State& run) {
    const std::size_t p = Types(run).find("V(N)");
    if (p == None) return;
    auto& tokens = Tokens(run);
    // This is a view of the entry's own text, so it must not be used once the result has been
    // written there.
    const std::string_view name = tokens[p].Text;
    const std::int32_t i = Integer_Or_Fault(tokens[p + 2].Text);
    int slot = 0;
    // An unknown name stays in the list as it is, and without a change this rule asks for no
    // further pass.
    if (!Find_Variable(run, name, slot)) return;
    if (!Check_Index(run, name, i)) {
        Fail_Expression(run, Index_Overflow_Message);
        return;
    }
    char type = 'N';
    switch (Variable_Kind(run, name)) {
    case 4: Set_Integer(tokens[p], Read_Integer_Element(run, name, i)); break;
    case 6: Set_Number(run, tokens[p], Read_Real_Element(run, name, i)); break;
    case 5:
        Set_Text(tokens[p], Read_String_Element(run, name, i));
        type = 'T';
        break;
    default: Set_Integer(tokens[p], 0); break;
    }
    // Four entries become one: in A(3)+1 the letters V(N)+N turn into N+N, ready for the addition.
    Collapse(run, p, 4, type);
}

void Array_Read_2D_Rule(Run_State& run) {
    // Works like Array_Read_Rule with a second index two entries further on; both indexes must
    // already be single numbers, so A(1+1,2) waits until the sum is done.
    const std::size_t p = Types(run).find("V(N,N)");
    if (p == None) return;
    auto& tokens = Tokens(run);
    const std::string_view name = tokens[p].Text;
    const std::int32_t i = Integer_Or_Fault(tokens[p + 2].Text);
    const std::int32_t j = Integer_Or_Fault(tokens[p + 4].Text);
    int slot = 0;
    if (!Find_Variable(run, name, slot)) return;
    if (!Check_Indexes(run, name, i, j)) {
        Fail_Expression(run, Index_Overflow_Message);
        return;
    }
    char type = 'N';
    switch (Variable_Kind(run, name)) {
    case 7: Set_Integer(tokens[p], Read_Integer_Element_2D(run, name, i, j)); break;
    case 9: Set_Number(run, tokens[p], Read_Real_Element_2D(run, name, i, j)); break;
    case 8:
        Set_Text(tokens[p], Read_String_Element_2D(run, name, i, j));
        type = 'T';
        break;
    default: Set_Integer(tokens[p], 0); break;
    }
    Collapse(run, p, 6, type);
}

void Number_Parentheses_Rule(Run_State& run) {
    const std::string& types = Types(run);
    std::size_t p = None;
    // Only parentheses that group a number may go. At the start of the list they cannot belong to
    // a name; elsewhere the letter before them must be an operator, a comma or another opening
    // parenthesis. V(N) and F(N) keep theirs, because the array and function rules need them.
    if (Starts_With(types, "(N)")) {
        p = 0;
    } else if (types.size() >= 4) {
        for (std::string_view pattern : {"((N)", "+(N)", "-(N)", "*(N)", "/(N)", ",(N)", "C(N)"}) {
            const std::size_t at = types.find(pattern);
            if (at != None) {
                p = at + 1;
                break;
            }
        }
    }
    if (p == None) return;
    // The closing parenthesis goes first, since removing the opening one would shift its index.
    // For 2*(3), p is 2, so entry 4 goes before entry 2.
    Remove_Entry(run, p + 2);
    Remove_Entry(run, p);
}

void Concatenation_Rule(Run_State& run) {
    const std::size_t p = Types(run).find("T+T");
    if (p == None) return;
    auto& tokens = Tokens(run);
    // The joined length is checked before the append, while the left text is still unchanged.
    Check_Built_Length(tokens[p].Text.size() + tokens[p + 2].Text.size());
    tokens[p].Text += tokens[p + 2].Text;
    tokens[p].Conversion = Token::Number_State::Unknown;
    Collapse(run, p, 3, 'T');
}

// ---- logical rules ----

void Set_Truth(Token& token, bool value) { Set_Text(token, value ? "T" : "F"); }

void Numeric_Comparison_Rule(Run_State& run) {
    const std::size_t p = Types(run).find("NCN");
    if (p == None) return;
    auto& tokens = Tokens(run);
    // Both sides are narrowed to double, so values that differ only beyond its precision compare
    // as equal.
    const double left = static_cast<double>(Number_Of(run, tokens[p]));
    const double right = static_cast<double>(Number_Of(run, tokens[p + 2]));
    const std::string_view op = tokens[p + 1].Text;
    bool result = false;
    if (op == "=") result = left == right;
    else if (op == "<") result = left < right;
    else if (op == ">") result = left > right;
    else if (op == "<=" || op == "=<") result = left <= right;
    else if (op == ">=" || op == "=>") result = left >= right;
    else if (op == "<>" || op == "><") result = left != right;
    else return;
    // A truth value is the text T or F under the letter L; the connective and NOT rules read that
    // text.
    Set_Truth(tokens[p], result);
    Collapse(run, p, 3, 'L');
}

void Text_Comparison_Rule(Run_State& run) {
    const std::size_t p = Types(run).find("TCT");
    if (p == None) return;
    auto& tokens = Tokens(run);
    // Texts are compared byte by byte, so upper and lower case differ. Operators other than these
    // two leave the entries as they are.
    const std::string_view op = tokens[p + 1].Text;
    bool result = false;
    if (op == "=") result = tokens[p].Text == tokens[p + 2].Text;
    else if (op == "<>") result = tokens[p].Text != tokens[p + 2].Text;
    else return;
    Set_Truth(tokens[p], result);
    Collapse(run, p, 3, 'L');
}

void Connective_Rule(Run_State& run, std::string_view word) {
    const std::size_t p = Types(run).find("LVL");
    if (p == None) return;
    auto& tokens = Tokens(run);
    // AND and OR are still names here, told apart by their text. Only the leftmost LVL is looked
    // at, so connectives are taken from left to right: T OR T AND F becomes T AND F, then F.
    if (!Equals_Upper(tokens[p + 1].Text, word)) return;
    const bool left = tokens[p].Text == "T";
    const bool right = tokens[p + 2].Text == "T";
    Set_Truth(tokens[p], word == "AND" ? (left && right) : (left || right));
    Collapse(run, p, 3, 'L');
}

void Not_Rule(Run_State& run) {
    const std::size_t p = Types(run).find("V(L)");
    if (p == None) return;
    auto& tokens = Tokens(run);
    // If the first V(L) belongs to AND or OR, nothing happens yet; Logical_Parentheses_Rule takes
    // those parentheses away, and a NOT further on gets its turn in a later pass.
    if (!Equals_Upper(tokens[p].Text, "NOT")) return;
    Set_Truth(tokens[p], tokens[p + 2].Text != "T");
    Collapse(run, p, 4, 'L');
}

void Logical_Parentheses_Rule(Run_State& run) {
    const std::string& types = Types(run);
    if (Starts_With(types, "(L)")) {
        Remove_Entry(run, 2);
        Remove_Entry(run, 0);
        return;
    }
    if (types.size() < 4) return;
    const std::size_t call = types.find("V(L)");
    // In L AND (L) the name before the parenthesis is a connective, so the parentheses only group
    // and can go, which leaves LVL. After NOT they must stay, as Not_Rule matches on them.
    if (call != None && !Equals_Upper(Tokens(run)[call].Text, "NOT")) {
        Remove_Entry(run, call + 3);
        Remove_Entry(run, call + 1);
    }
    std::size_t inner = None;
    // The letters are searched as they stand after the removals above. For ((T)) inner is 1;
    // entries 3 and 1 go, and the remaining (T) is unwrapped in the next pass.
    if (Starts_With(types, "((L)")) inner = 1;
    else if (const std::size_t at = types.find("((L)"); at != None) inner = at + 1;
    else if (const std::size_t at2 = types.find("(L))"); at2 != None) inner = at2;
    if (inner == None) return;
    Remove_Entry(run, inner + 2);
    Remove_Entry(run, inner);
}

} // namespace

bool Prepare_Expression(Run_State& run, std::string_view text) {
    auto& tokens = Tokens(run);
    auto& types = Types(run);
    // Clearing keeps the storage, so the next expression can reuse it without allocating.
    tokens.clear();
    types.clear();
    const bool ok = Tokenize_Expression(text, [&](char type, std::string_view piece) {
        Token& token = tokens.emplace_back();
        token.Text.assign(piece);
        types.push_back(type);
    });
    if (!ok) {
        Fail_Expression(run, Bad_Character_Message);
        return false;
    }
    // The order matters: ADR needs the variable's name, which the substitution replaces with its
    // value. Number texts are normalised last, so that literals and substituted values are both
    // covered.
    Resolve_Adr(run);
    Substitute_Variables(run);
    Strip_Quotes(run);
    Normalise_Number_Text(run);
    return true;
}

void Resolve_Adr(Run_State& run) {
    auto& tokens = Tokens(run);
    auto& types = Types(run);
    for (std::size_t i = 2; i < types.size(); ++i) {
        // Matches a name directly after the opening parenthesis of ADR. Only that argument becomes
        // a number; the function entry and its parentheses stay in the list.
        if (types[i - 2] != 'F' || types[i - 1] != '(' || !Equals_Upper(tokens[i - 2].Text, "ADR")) continue;
        int slot = 0;
        if (!Find_Variable(run, tokens[i].Text, slot)) continue;
        Set_Text(tokens[i], Virtual_Address_Text(run, tokens[i].Text));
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
        case 1:
            Set_Integer(token, Read_Integer(run, token.Text));
            types[i] = 'N';
            break;
        case 2: {
            // The value is read into its own string first, because the entry's text is still
            // needed as the name to look up.
            std::string value = Read_String(run, token.Text);
            token.Text.swap(value);
            token.Conversion = Token::Number_State::Unknown;
            types[i] = 'T';
            break;
        }
        case 3:
            Set_Number(run, token, Read_Real(run, token.Text));
            types[i] = 'N';
            break;
        // Array names, and words that name no plain variable, stay V for the array, connective and
        // NOT rules to recognise.
        default: break;
        }
    }
}

void Strip_Quotes(Run_State& run) {
    auto& tokens = Tokens(run);
    const auto& types = Types(run);
    for (std::size_t i = 0; i < types.size(); ++i) {
        std::string& text = tokens[i].Text;
        // The length test keeps a lone quote from counting as both ends; an empty literal of two
        // quotes becomes an empty text.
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
        const std::size_t at = tokens[i].Text.find(other);
        if (at == None) continue;
        tokens[i].Text[at] = mark;
        // A number converted earlier belonged to the old spelling, so it has to be read again.
        tokens[i].Conversion = Token::Number_State::Unknown;
    }
}

void Arithmetic_Rules(Run_State& run) {
    // The flag is cleared whatever earlier steps left in it, so a failed Prepare_Expression has to
    // be noticed from its return value.
    run.Expression_Error = false;
    run.Evaluator.Changed_Flag = true;
    // Preparation did these already. Only Resolve_Adr can find something
    // new (a text argument of ADR naming a variable); a second substitution
    // finds only the names the first one left, so it is skipped.
    Resolve_Adr(run);
    // One pass runs the rules in a fixed order, and each result is visible to the rules after it.
    // For (1+2)*3 the first pass adds to (3)*3 and drops the parentheses, the second multiplies to
    // 9, and the third changes nothing and ends the loop.
    while (run.Evaluator.Changed_Flag && !run.Expression_Error) {
        run.Evaluator.Changed_Flag = false;
        Division_Rule(run);
        Multiplication_Rule(run);
        Additive_Rule(run, '+');
        Additive_Rule(run, '-');
        // Every function pattern starts with an F or W entry.
        if (Types(run).find_first_of("FW") != None) Function_Rules_Pass(run);
        Array_Read_Rule(run);
        Array_Read_2D_Rule(run);
        Number_Parentheses_Rule(run);
        Concatenation_Rule(run);
    }
}

void Logical_Rules(Run_State& run) {
    run.Expression_Error = false;
    run.Evaluator.Changed_Flag = true;
    // The loop ends because each change takes at least two entries out. For 2<3 AND 1=1 the first
    // pass turns NCNVNCN into LVNCN; the second makes LVL of it and joins that into a single L.
    while (run.Evaluator.Changed_Flag && !run.Expression_Error) {
        run.Evaluator.Changed_Flag = false;
        Numeric_Comparison_Rule(run);
        Text_Comparison_Rule(run);
        Connective_Rule(run, "AND");
        Connective_Rule(run, "OR");
        Not_Rule(run);
        Logical_Parentheses_Rule(run);
    }
}

} // namespace kestrilon
