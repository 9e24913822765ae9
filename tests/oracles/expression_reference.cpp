/*
 * Evaluates an expression by rewriting a list of tokens until one is left. The list is held in the
 * caller's Reference_Evaluator as two parallel sequences, the texts and a string with one type
 * character per token, so a rule finds its place by searching that string for a pattern such as
 * "N*N". Prepare fills the list and puts values in place of variables, then the arithmetic rules
 * run in passes until one changes nothing, and the logical entry adds its own rules after them.
 * Whatever could not be reduced stays in the caller's state, where it can be compared.
 */
#include "oracles/expression_reference.h"

#include "core/run/run_state.h"
#include "core/system/virtual_addresses.h"
#include "core/values/evaluator_messages.h"
#include "core/values/function_names.h"
#include "core/values/function_rules.h"
#include "core/values/number_text.h"
#include "core/values/text_limits.h"
#include "core/values/variable_store.h"

namespace kestrilon {

namespace {

constexpr std::size_t Absent = std::string::npos;

// Type characters: N number, T text, C comparison, F and W function names, V other names, L truth
// value; an operator, parenthesis or comma is its own type. Token i is described by entry i of
// both sequences, so they must always change length together, which Add, Delete, Insert and
// Prepare see to.
struct Engine {
    Run_State& run;
    Reference_Evaluator& s;

    // ---- list operations, one entry at a time ----
    void Add(const std::string& text, char type) {
        s.Token_Values.push_back(text);
        s.Token_Types.push_back(type);
    }
    void Delete(std::size_t p) {
        s.Token_Values.erase(s.Token_Values.begin() + static_cast<std::ptrdiff_t>(p));
        s.Token_Types.erase(p, 1);
    }
    void Insert(std::size_t p, const std::string& text, char type) {
        s.Token_Values.insert(s.Token_Values.begin() + static_cast<std::ptrdiff_t>(p), text);
        s.Token_Types.insert(p, 1, type);
    }
    // Each deletion moves the next token to p, so deleting at p count times removes the whole
    // match. The new text must not be a reference into the list, because the old tokens are gone
    // before it is inserted. The flag asks for another pass.
    void Replace(std::size_t p, std::size_t count, const std::string& text, char type) {
        for (std::size_t k = 0; k < count; ++k) Delete(p);
        Insert(p, text, type);
        s.Changed_Flag = true;
    }
    long double Number(std::size_t p) { return Number_Or_Fault(s.Token_Values[p], run.Decimal_Separator); }
    // Results go back into the list as formatted text, so the next operation starts from that text
    // and not from the full long double.
    std::string Text_Of(long double value) { return Format_General(value, run.Decimal_Separator); }
    static std::string Upper(std::string text) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return text;
    }
    // Gives the leftmost match; as each token has one type character, the position is also the
    // token's index.
    std::size_t Find(std::string_view pattern) const { return s.Token_Types.find(pattern); }

    // ---- tokenizing, character by character ----
    bool Tokenize(std::string_view text) {
        // The state tells what the token being gathered is; operators never enter it, as they are
        // added at once.
        enum { None, Number_State, Name_State, Text_State, Comparison_State } state = None;
        std::string token;
        char previous = 0;
        auto end_token = [&] {
            if (state != None && !token.empty() && token != " ") {
                char type = 'N';
                if (state == Text_State) type = 'T';
                else if (state == Comparison_State) type = 'C';
                else if (state == Name_State) {
                    // Only the lookup uses upper case; the token keeps its spelling, so later
                    // rules call Upper again before they compare names.
                    const std::string upper = Upper(token);
                    type = Is_F_Function_Name(upper) ? 'F' : Is_W_Function_Name(upper) ? 'W' : 'V';
                }
                Add(token, type);
            }
            token.clear();
            state = None;
        };
        for (char c : text) {
            // The last character before this one that is not a blank, or 0 at the start. Skipping
            // blanks lets the minus in "2 * -3" still see the '*'.
            const char before = previous;
            if (c != ' ') previous = c;
            // Inside quotes every character is kept, blanks and operators included, up to the next
            // quote.
            if (state == Text_State) {
                token += c;
                if (c == '"') end_token();
                continue;
            }
            // The comma always separates, whatever the decimal separator: 1,5 gives the three
            // tokens 1 , 5.
            const bool is_operator = c == '*' || c == '+' || c == '-' || c == '/' || c == '(' || c == ')' || c == ',';
            const bool is_name = c == '$' || c == '%' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            const bool is_number = c == '.' || (c >= '0' && c <= '9');
            const bool is_comparison = c == '<' || c == '=' || c == '>';
            // A minus right after an operator, an opening parenthesis or a comparison starts a
            // number. In "2--3" the first minus ends the 2 and becomes an operator, the second
            // begins "-3", and the result is 5.
            if (c == ' ') {
                end_token();
            } else if (c == '-' && (state == None || state == Comparison_State) &&
                       std::string_view("(*+-/<=>").find(before) != Absent) {
                end_token();
                state = Number_State;
                token = "-";
            } else if (c == '-' && (state == None || state == Comparison_State) && before == 0) {
                end_token();
                state = Number_State;
                token = "-";
            } else if (is_operator) {
                end_token();
                Add(std::string(1, c), c);
            } else if (is_name) {
                if (state != Name_State) {
                    end_token();
                    state = Name_State;
                }
                token += c;
            } else if (is_number) {
                // Digits continue a name but a letter ends a number: A1 is one token, while 2A
                // gives 2 and A.
                if (state != Number_State && state != Name_State) {
                    end_token();
                    state = Number_State;
                }
                token += c;
            } else if (c == '"') {
                end_token();
                state = Text_State;
                token = "\"";
            } else if (is_comparison) {
                if (state != Comparison_State) {
                    end_token();
                    state = Comparison_State;
                }
                token += c;
            } else {
                // The tokens already added stay in the list, so they are part of what the caller
                // sees after the failure.
                Fail_Expression(run, Bad_Character_Message);
                return false;
            }
        }
        // Adds the token still open at the end of the text. A text without its closing quote is
        // added too, and keeps its opening quote because Strip_Quotes wants both.
        end_token();
        return true;
    }

    // ---- preparation ----
    void Resolve_Adr() {
        // Turns the variable named in ADR( into its address. This has to come before
        // Substitute_Variables, which would put the variable's value where its name is needed. The
        // loop starts at 2 because it looks two tokens back.
        for (std::size_t i = 2; i < s.Token_Types.size(); ++i) {
            int slot = 0;
            if (s.Token_Types[i - 2] == 'F' && s.Token_Types[i - 1] == '(' && Upper(s.Token_Values[i - 2]) == "ADR" &&
                Find_Variable(run, s.Token_Values[i], slot)) {
                s.Token_Values[i] = Virtual_Address_Text(run, s.Token_Values[i]);
                s.Token_Types[i] = 'N';
            }
        }
    }
    // Kinds 1, 2 and 3 are the plain integer, string and real variables. Other names stay V, which
    // later rules depend on: arrays are found as "V(N)", and AND, OR and NOT are V tokens as well.
    void Substitute_Variables() {
        for (std::size_t i = 0; i < s.Token_Types.size(); ++i) {
            if (s.Token_Types[i] != 'V') continue;
            const std::string name = s.Token_Values[i];
            const int kind = Variable_Kind(run, name);
            if (kind == 1) {
                s.Token_Values[i] = std::to_string(Read_Integer(run, name));
                s.Token_Types[i] = 'N';
            } else if (kind == 2) {
                s.Token_Values[i] = Read_String(run, name);
                s.Token_Types[i] = 'T';
            } else if (kind == 3) {
                s.Token_Values[i] = Text_Of(Read_Real(run, name));
                s.Token_Types[i] = 'N';
            }
        }
    }
    void Strip_Quotes() {
        for (std::size_t i = 0; i < s.Token_Types.size(); ++i) {
            const std::string& v = s.Token_Values[i];
            // Two characters are needed so that the first and last quote are not the same one; ""
            // becomes an empty text. As variables are already substituted, a string value that is
            // itself in quotes loses them too.
            if (s.Token_Types[i] == 'T' && v.size() >= 2 && v.front() == '"' && v.back() == '"')
                s.Token_Values[i] = v.substr(1, v.size() - 2);
        }
    }
    // Same decision as the fast engine: the first mark becomes the one in force.
    void Normalise_Number_Text() {
        const char from = run.Decimal_Separator == '.' ? ',' : '.';
        for (std::size_t i = 0; i < s.Token_Types.size(); ++i) {
            if (s.Token_Types[i] != 'N') continue;
            // With a comma in force 1.5 becomes 1,5, and 1.2.3 becomes 1,2.3, since one call
            // changes one mark.
            const std::size_t at = s.Token_Values[i].find(from);
            if (at != Absent) s.Token_Values[i][at] = run.Decimal_Separator;
        }
    }
    bool Prepare(std::string_view text) {
        s.Token_Values.clear();
        s.Token_Types.clear();
        if (!Tokenize(text)) return false;
        Resolve_Adr();
        Substitute_Variables();
        Strip_Quotes();
        Normalise_Number_Text();
        return true;
    }

    // ---- arithmetic rules ----
    void Division() {
        // Reduces one division per pass, the leftmost, so 12/6/2 becomes 2/2 and then 1. It runs
        // before Multiplication: 2*6/3 is worked out as 2*2.
        const std::size_t p = Find("N/N");
        if (p == Absent) return;
        long double left = 0.0L, right = 0.0L;
        // A text that is no number is reported with the division's own message here, and the
        // tokens are left as they were.
        if (!Text_To_Number(s.Token_Values[p], run.Decimal_Separator, left) ||
            !Text_To_Number(s.Token_Values[p + 2], run.Decimal_Separator, right)) {
            Fail_Expression(run, Division_Error_Message);
            return;
        }
        Replace(p, 3, Text_Of(left / right), 'N');
    }
    void Multiplication() {
        const std::size_t p = Find("N*N");
        if (p == Absent) return;
        const long double left = Number(p);
        const long double right = Number(p + 2);
        Replace(p, 3, Text_Of(left * right), 'N');
    }
    // The seven cases, for "N+N" (op '+') and "N-N" (op '-').
    void Additive(char op) {
        const std::string pair = std::string("N") + op + "N";
        const std::string& t = s.Token_Types;
        const std::size_t n = t.size();
        std::size_t p = Absent;
        // A pair may be reduced only if no neighbour binds tighter. In 1+2*(3+4) the leading 1+2
        // is followed by '*' and must wait until the product is known.
        bool same = true; // false: the opposite operation, the minus in front stays
        if (t == pair) {
            p = 0;
        } else if (n > 3 && t.compare(0, 3, pair) == 0 && t[3] != '*' && t[3] != '/') {
            p = 0;
        } else {
            bool go_on = true;
            if (n > 3 && t.compare(n - 3, 3, pair) == 0) {
                const char c = t[n - 4];
                // After a minus the pair is reduced with the opposite operation, because that
                // minus applies to the left number only: x-2+3 is x-(2-3), and x-4-3 is x-(4+3).
                if (c == '-') {
                    p = n - 3;
                    same = false;
                    go_on = false;
                } else if (c != '*' && c != '/') {
                    p = n - 3;
                    go_on = false;
                }
            }
            // Pairs inside the list need a neighbour on both sides, hence five tokens. The
            // patterns are tried in the order given, so the pair chosen is not necessarily the
            // leftmost; at + 1 steps over the left neighbour.
            if (go_on && n >= 5) {
                const std::string o(1, op);
                const std::string same_patterns[] = {
                    "+N" + o + "N+", "+N" + o + "N-", "+N" + o + "N)", "+N" + o + "N,",
                    "(N" + o + "N+", "(N" + o + "N-", "(N" + o + "N)", "(N" + o + "N,",
                    ",N" + o + "N+", ",N" + o + "N-", ",N" + o + "N)", ",N" + o + "N,"};
                for (const std::string& pattern : same_patterns) {
                    const std::size_t at = Find(pattern);
                    if (at != Absent) {
                        p = at + 1;
                        break;
                    }
                }
                // Pairs behind a minus are tried only when no pair with a plain left neighbour was
                // found.
                if (p == Absent) {
                    const std::string minus_patterns[] = {"-N" + o + "N+", "-N" + o + "N-", "-N" + o + "N)",
                                                          "-N" + o + "N,"};
                    for (const std::string& pattern : minus_patterns) {
                        const std::size_t at = Find(pattern);
                        if (at != Absent) {
                            p = at + 1;
                            same = false;
                            break;
                        }
                    }
                }
            }
        }
        if (p == Absent) return;
        const long double left = Number(p);
        const long double right = Number(p + 2);
        const bool add = op == '+' ? same : !same;
        Replace(p, 3, Text_Of(add ? left + right : left - right), 'N');
    }
    void Function_Rules_Pass() {
        for (const Function_Rule& rule : Function_Rules()) {
            // Searched afresh for each rule, since an earlier replacement may have moved the
            // tokens. Only the leftmost match is considered; if its name is not in this rule, the
            // next rule is tried.
            const std::size_t p = Find(rule.Pattern);
            if (p == Absent) continue;
            const Function_Entry* entry = Find_Function(rule, s.Token_Values[p]);
            if (!entry) continue;
            std::vector<std::string> texts;
            // The name is at p and the parenthesis at p + 1, so arguments stand at p + 2, p + 4
            // and so on, with commas between. All texts are gathered before arguments are made
            // from them, so the vector no longer grows by then.
            for (int i = 0; i < rule.Argument_Count; ++i) texts.push_back(s.Token_Values[p + 2 + 2 * i]);
            std::vector<Function_Argument> arguments;
            for (const std::string& text : texts) arguments.push_back({text, nullptr});
            Function_Result result;
            if (!Call_Function(run, *entry, arguments.data(), result)) continue;
            const std::string value = rule.Result_Type == 'N' ? Text_Of(result.Number) : result.Text;
            // The pattern has one character per token, so its length is the number of tokens to
            // replace.
            Replace(p, rule.Pattern.size(), value, rule.Result_Type);
        }
    }
    void Array_Read() {
        // Matches once the index has been reduced to a single number; until then the other rules
        // work inside the parentheses.
        const std::size_t p = Find("V(N)");
        if (p == Absent) return;
        const std::string name = Upper(s.Token_Values[p]);
        const std::int32_t i = Integer_Or_Fault(s.Token_Values[p + 2]);
        int slot = 0;
        // A name that is no variable, such as NOT, leaves the tokens alone for other rules. The
        // index has already been converted by then.
        if (!Find_Variable(run, name, slot)) return;
        if (!Check_Index(run, name, i)) {
            Fail_Expression(run, Index_Overflow_Message);
            return;
        }
        // Kinds 4, 5 and 6 are the integer, string and real arrays with one index; any other kind
        // that gets here reads as 0.
        const int kind = Variable_Kind(run, name);
        if (kind == 4) Replace(p, 4, Text_Of(Read_Integer_Element(run, name, i)), 'N');
        else if (kind == 6) Replace(p, 4, Text_Of(Read_Real_Element(run, name, i)), 'N');
        else if (kind == 5) Replace(p, 4, Read_String_Element(run, name, i), 'T');
        else Replace(p, 4, "0", 'N');
    }
    void Array_Read_2D() {
        const std::size_t p = Find("V(N,N)");
        if (p == Absent) return;
        const std::string name = Upper(s.Token_Values[p]);
        const std::int32_t i = Integer_Or_Fault(s.Token_Values[p + 2]);
        const std::int32_t j = Integer_Or_Fault(s.Token_Values[p + 4]);
        int slot = 0;
        if (!Find_Variable(run, name, slot)) return;
        if (!Check_Indexes(run, name, i, j)) {
            Fail_Expression(run, Index_Overflow_Message);
            return;
        }
        // The same three element types with two indexes: 7 integer, 8 string, 9 real.
        const int kind = Variable_Kind(run, name);
        if (kind == 7) Replace(p, 6, Text_Of(Read_Integer_Element_2D(run, name, i, j)), 'N');
        else if (kind == 9) Replace(p, 6, Text_Of(Read_Real_Element_2D(run, name, i, j)), 'N');
        else if (kind == 8) Replace(p, 6, Read_String_Element_2D(run, name, i, j), 'T');
        else Replace(p, 6, "0", 'N');
    }
    void Parentheses() {
        std::size_t p = Absent;
        if (s.Token_Types.compare(0, 3, "(N)") == 0) {
            p = 0;
        } else if (s.Token_Types.size() >= 4) {
            // The left neighbour decides whether the parentheses only group. V, F and W are not
            // listed, so those of an array index or a function call stay for the rules that need
            // them.
            for (const char* pattern : {"((N)", "+(N)", "-(N)", "*(N)", "/(N)", ",(N)", "C(N)"}) {
                const std::size_t at = Find(pattern);
                if (at != Absent) {
                    p = at + 1;
                    break;
                }
            }
        }
        if (p == Absent) return;
        // The closing parenthesis goes first, so that p still points at the opening one. Replace
        // is not used here, so the flag is set by hand.
        Delete(p + 2);
        Delete(p);
        s.Changed_Flag = true;
    }
    void Concatenation() {
        const std::size_t p = Find("T+T");
        if (p == Absent) return;
        // The length is checked before the joined text is built.
        Check_Built_Length(s.Token_Values[p].size() + s.Token_Values[p + 2].size());
        Replace(p, 3, s.Token_Values[p] + s.Token_Values[p + 2], 'T');
    }
    void Arithmetic_Rules() {
        run.Expression_Error = false;
        s.Changed_Flag = true;
        // Prepare has made both calls already, but Resolve_Adr does not look at the argument's
        // type, so here it can also match a text whose quotes have been stripped since.
        Resolve_Adr();
        Substitute_Variables();
        // 1+2*(3+4) takes three passes: the first reduces 3+4 to 7 and drops the parentheses, the
        // second makes 2*7 = 14 and 1+14 = 15, and the third changes nothing and ends the loop.
        while (s.Changed_Flag && !run.Expression_Error) {
            s.Changed_Flag = false;
            Division();
            Multiplication();
            Additive('+');
            Additive('-');
            Function_Rules_Pass();
            Array_Read();
            Array_Read_2D();
            Parentheses();
            Concatenation();
        }
    }

    // ---- logical rules ----
    void Numeric_Comparison() {
        const std::size_t p = Find("NCN");
        if (p == Absent) return;
        // Both sides are narrowed to double first, so a difference that only a long double can
        // hold does not count.
        const double a = static_cast<double>(Number(p));
        const double b = static_cast<double>(Number(p + 2));
        const std::string c = s.Token_Values[p + 1];
        bool r;
        if (c == "=") r = a == b;
        else if (c == "<") r = a < b;
        else if (c == ">") r = a > b;
        else if (c == "<=" || c == "=<") r = a <= b;
        else if (c == ">=" || c == "=>") r = a >= b;
        else if (c == "<>" || c == "><") r = a != b;
        else return;
        Replace(p, 3, r ? "T" : "F", 'L');
    }
    void Text_Comparison() {
        const std::size_t p = Find("TCT");
        if (p == Absent) return;
        // Texts know only equal and different; an order comparison stays unreduced, and so does
        // "><", which numbers accept.
        const std::string c = s.Token_Values[p + 1];
        if (c == "=") Replace(p, 3, s.Token_Values[p] == s.Token_Values[p + 2] ? "T" : "F", 'L');
        else if (c == "<>") Replace(p, 3, s.Token_Values[p] != s.Token_Values[p + 2] ? "T" : "F", 'L');
    }
    void And_Rule() {
        const std::size_t p = Find("LVL");
        // Only the leftmost "LVL" is looked at, so AND does not bind tighter than OR: 1=1 OR 1=1
        // AND 1=2 becomes true OR true, then true AND false, which is false.
        if (p == Absent || Upper(s.Token_Values[p + 1]) != "AND") return;
        const bool both = s.Token_Values[p] == "T" && s.Token_Values[p + 2] == "T";
        Replace(p, 3, both ? "T" : "F", 'L');
    }
    void Or_Rule() {
        const std::size_t p = Find("LVL");
        if (p == Absent || Upper(s.Token_Values[p + 1]) != "OR") return;
        const bool neither = s.Token_Values[p] == "F" && s.Token_Values[p + 2] == "F";
        Replace(p, 3, neither ? "F" : "T", 'L');
    }
    void Not_Rule() {
        const std::size_t p = Find("V(L)");
        // NOT is reduced only with its operand in parentheses, and only when it is the leftmost
        // "V(L)".
        if (p == Absent || Upper(s.Token_Values[p]) != "NOT") return;
        Replace(p, 4, s.Token_Values[p + 2] == "T" ? "F" : "T", 'L');
    }
    void Remove_Around(std::size_t open) {
        Delete(open + 2);
        Delete(open);
        s.Changed_Flag = true;
    }
    void Logical_Parentheses() {
        if (s.Token_Types.compare(0, 3, "(L)") == 0) {
            Remove_Around(0);
            return;
        }
        if (s.Token_Types.size() < 4) return;
        const std::size_t call = Find("V(L)");
        // The name in front may be AND or OR, as in a=1 AND (b=2). Those parentheses only group
        // and must go before "LVL" can match, while those after NOT belong to Not_Rule. The
        // opening one is at call + 1.
        if (call != Absent && Upper(s.Token_Values[call]) != "NOT") Remove_Around(call + 1);
        // These patterns are searched after the removal above, which may have shifted the tokens.
        // In "((L)" the inner parenthesis is one further on; in "(L))" the match starts at it.
        if (s.Token_Types.compare(0, 4, "((L)") == 0) {
            Remove_Around(1);
        } else if (const std::size_t a = Find("((L)"); a != Absent) {
            Remove_Around(a + 1);
        } else if (const std::size_t b = Find("(L))"); b != Absent) {
            Remove_Around(b);
        }
    }
    void Logical_Rules() {
        run.Expression_Error = false;
        s.Changed_Flag = true;
        // Each logical change shortens the list by at least two tokens, so the loop must end.
        while (s.Changed_Flag && !run.Expression_Error) {
            s.Changed_Flag = false;
            Numeric_Comparison();
            Text_Comparison();
            And_Rule();
            Or_Rule();
            Not_Rule();
            Logical_Parentheses();
        }
    }
};

// Removes control characters as well as blanks, so a tab at either end, which Tokenize would
// refuse, is accepted by the numeric entry; the other two entries do not trim. The casts keep
// bytes above 127 from counting as negative.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

} // namespace

// Every failure returns 0.0, so only Expression_Error tells it from a true zero. An empty text
// fails too, as it leaves no token.
double Reference_Evaluate_Numeric(Run_State& run, Reference_Evaluator& state, std::string_view text) {
    Engine e{run, state};
    run.Expression_Error = false;
    if (!e.Prepare(Trim(text))) return 0.0;
    // This second call changes a second mark: with a comma in force 1.2.3 ends as 1,2,3. The
    // string entry does without it.
    e.Normalise_Number_Text();
    e.Arithmetic_Rules();
    if (run.Expression_Error) return 0.0;
    if (state.Token_Values.size() != 1) {
        run.Expression_Error = true;
        return 0.0;
    }
    return static_cast<double>(Number_Or_Fault(state.Token_Values[0], run.Decimal_Separator));
}

std::string Reference_Evaluate_String(Run_State& run, Reference_Evaluator& state, std::string_view text) {
    Engine e{run, state};
    run.Expression_Error = false;
    if (!e.Prepare(text)) return "";
    e.Arithmetic_Rules();
    if (run.Expression_Error) return "";
    if (state.Token_Values.size() != 1) {
        run.Expression_Error = true;
        return "";
    }
    // A reference, so quotes removed below also disappear from the token the caller can inspect. A
    // numeric result is returned as its text: 1+2 gives 3.
    std::string& v = state.Token_Values[0];
    if (v.size() > 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

bool Reference_Evaluate_Logical(Run_State& run, Reference_Evaluator& state, std::string_view text) {
    Engine e{run, state};
    run.Expression_Error = false;
    if (!e.Prepare(text)) return false;
    e.Normalise_Number_Text();
    e.Arithmetic_Rules();
    e.Logical_Rules();
    if (run.Expression_Error) return false;
    // Only a comparison's T or F counts as an answer here; a plain number such as 1 is an error,
    // not true.
    if (state.Token_Values.size() != 1 || (state.Token_Values[0] != "T" && state.Token_Values[0] != "F")) {
        run.Expression_Error = true;
        return false;
    }
    return state.Token_Values[0] == "T";
}

} // namespace kestrilon
