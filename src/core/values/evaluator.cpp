/*
 * Turns an expression text into a number, a string or a truth, and resolves the variable reference
 * a statement writes to. Numeric and logical evaluations first try the hinted typed tape, then the
 * general tape, and reduce by the rules only when neither decides; strings start at the general
 * tape. The general tape and the rules both leave their result in entry 0 of run.Evaluator, which
 * the result readers use until the next evaluation replaces it. Index texts go through
 * Evaluate_Numeric, so parsing an array reference also overwrites those entries.
 */
#include "core/values/evaluator.h"

#include "core/run/assertions.h"
#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/values/compiled_expression.h"
#include "core/values/evaluator_messages.h"
#include "core/values/expression_rules.h"
#include "core/values/number_text.h"
#include "core/values/typed_tape.h"
#include "core/values/text_basics.h"
#include "core/values/variable_store.h"

namespace kestrilon {

namespace {

// The view returned still points into the caller's text; a text of blanks alone gives an empty
// view.
std::string_view Trim_View(std::string_view text) {
    while (!text.empty() && Is_Blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && Is_Blank(text.back())) text.remove_suffix(1);
    return text;
}

// The entries the rules left; the result is entry 0 with its type letter.
std::size_t Entry_Count(const Run_State& run) {
    KESTRILON_ASSERT(run.Evaluator.Token_Values.size() == run.Evaluator.Token_Types.size(),
                     "one type letter per evaluator entry");
    return run.Evaluator.Token_Values.size();
}

} // namespace

double Evaluate_Numeric(Run_State& run, std::string_view text, Tape_Hint* hint) {
    double value = 0;
    // When the typed run returns false, its value is ignored and the evaluation starts afresh
    // below.
    if (Typed_Tape* typed = Hinted_Typed_Tape(run, hint, 'N'); typed && Run_Typed_Numeric(run, *typed, value))
        return value;
    run.Expression_Error = false;
    // A text still owed by an earlier tape result must not be written over the entries this
    // evaluation makes.
    run.Evaluator.Result_Text_Due = 0;
    // Trimming comes before the tape lookup, so " A+1 " and "A+1" share one key and one tape.
    text = Trim_View(text);
    if (!Run_Compiled_Expression(run, 'N', text, hint)) {
        // Lives only in this block: each early return below destroys it without Keep, so a failed
        // reduction leaves no tape.
        Expression_Recording recording(run, 'N', text);
        if (!Prepare_Expression(run, text)) return 0.0;
        Normalise_Number_Text(run);
        Arithmetic_Rules(run);
        if (run.Expression_Error) return 0.0;
        // More than one entry means the rules found nothing further to reduce, and none means
        // there is no result; both count as failures even though no rule reported one.
        if (Entry_Count(run) != 1) {
            run.Expression_Error = true;
            return 0.0;
        }
        recording.Keep();
    }
    // Whatever its type letter: a text holding a number gives that number.
    Expression_Token& result = run.Evaluator.Token_Values[0];
    // Taking the converted number directly also avoids reading Text, which may still be owed after
    // a tape run.
    if (result.Conversion == Expression_Token::Number_State::Valid && run.Evaluator.Token_Types[0] == 'N')
        return static_cast<double>(result.Number);
    return static_cast<double>(Number_Or_Fault(result.Text, run.Decimal_Separator));
}

std::string Evaluate_String(Run_State& run, std::string_view text, Tape_Hint* hint) {
    run.Expression_Error = false;
    run.Evaluator.Result_Text_Due = 0;
    if (!Run_Compiled_Expression(run, 'S', text, hint)) {
        Expression_Recording recording(run, 'S', text);
        if (!Prepare_Expression(run, text)) return {};
        Arithmetic_Rules(run);
        if (run.Expression_Error) return {};
        if (Entry_Count(run) != 1) {
            run.Expression_Error = true;
            return {};
        }
        recording.Keep();
    }
    std::string& result = run.Evaluator.Token_Values[0].Text;
    // Quotes are removed in the entry itself, so Result_Text later shows the same text as the one
    // returned: "AB" with its quotes, four characters, becomes the two characters AB.
    if (result.size() > 2 && result.front() == '"' && result.back() == '"') {
        result.pop_back();
        result.erase(0, 1);
        // The conversion state described the quoted text and no longer holds for the shortened
        // one.
        run.Evaluator.Token_Values[0].Conversion = Expression_Token::Number_State::Unknown;
    }
    return result;
}

bool Evaluate_Logical(Run_State& run, std::string_view text, Tape_Hint* hint) {
    bool value = false;
    if (Typed_Tape* typed = Hinted_Typed_Tape(run, hint, 'L'); typed && Run_Typed_Logical(run, *typed, value))
        return value;
    run.Expression_Error = false;
    run.Evaluator.Result_Text_Due = 0;
    if (!Run_Compiled_Expression(run, 'L', text, hint)) {
        Expression_Recording recording(run, 'L', text);
        if (!Prepare_Expression(run, text)) return false;
        Normalise_Number_Text(run);
        Arithmetic_Rules(run);
        // The logical rules clear Expression_Error first: a failure of the
        // arithmetic phase counts only if the expression then stays unreduced
        // (and then the reduction is not one a tape may repeat).
        const bool arithmetic_failed = run.Expression_Error;
        Logical_Rules(run);
        if (run.Expression_Error) return false;
        if (Entry_Count(run) != 1) {
            run.Expression_Error = true;
            return false;
        }
        if (!arithmetic_failed) recording.Keep();
    }
    const std::string& result = run.Evaluator.Token_Values[0].Text;
    // Applies to tape results as well as to the rules' own: an expression that reduces to a single
    // number, such as 5, is an error here and not a truth.
    if (result != "T" && result != "F") {
        run.Expression_Error = true;
        return false;
    }
    return result == "T";
}

namespace {

// After a typed run that leaves no entry, the entries do not hold its result, so a reader gets a
// fault instead of an unrelated text.
void Check_Result_Left(const Run_State& run) {
    if (run.Evaluator.Result_Not_Left)
        Raise_Fault("The evaluator's result was read after an evaluation that leaves none");
}

} // namespace

void Print_Number_Text_Fixup(Run_State& run) {
    Check_Result_Left(run);
    if (run.Decimal_Point_Ok || run.Evaluator.Token_Values.empty()) return;
    // Must precede the search, since a comma in a text not yet written would be missed.
    Settle_Result_Text(run);
    Expression_Token& first = run.Evaluator.Token_Values[0];
    const std::size_t comma = first.Text.find(',');
    if (comma == std::string::npos) return;
    first.Text[comma] = '.';
    // "3,14" has become "3.14", so a conversion made from the old text must not be reused.
    first.Conversion = Expression_Token::Number_State::Unknown;
}

// Also drops the compiled tapes, while the evaluator's settings (Indexed_From, Literal_Only,
// Typed_Tapes_Off) stay as they were.
void Reset_Evaluator(Run_State& run) {
    run.Evaluator.Compiled.Clear();
    run.Evaluator.Token_Values.clear();
    run.Evaluator.Token_Types.clear();
    run.Evaluator.Changed_Flag = false;
    run.Evaluator.Result_Text_Due = 0;
    run.Evaluator.Result_Not_Left = false;
    run.Expression_Error = false;
    run.Error_Detail.clear();
}

// The reference points into entry 0, so a caller that needs the text beyond the next evaluation
// must copy it.
const std::string& Result_Text(Run_State& run) {
    static const std::string empty;
    Check_Result_Left(run);
    Settle_Result_Text(run);
    return run.Evaluator.Token_Values.empty() ? empty : run.Evaluator.Token_Values[0].Text;
}

namespace {

// Returns false in every case, so that a caller can fail and return in one statement.
bool Fail_Reference(Variable_Reference& reference, const Run_State& run, const Message_Pair& message) {
    reference.Ok = false;
    reference.Message = Message_Text(run, message);
    return false;
}

// Evaluates one index text; false with the message set when it fails.
bool Evaluate_Index(Run_State& run, std::string_view text, int& index, Variable_Reference& reference) {
    const double value = Evaluate_Numeric(run, text);
    if (run.Expression_Error) {
        Fail_Reference(reference, run, Incorrect_Index_Expression_Message);
        // The evaluator's own detail follows the prefix, as in "Not correct expression : Error
        // when dividing".
        reference.Message += run.Error_Detail;
        return false;
    }
    index = Round_Half_Even_To_Int32(value);
    return true;
}

} // namespace

Variable_Reference Parse_Variable_Reference(Run_State& run, std::string_view text) {
    Variable_Reference reference;
    text = Trim_View(text);
    // Slot and Kind are meaningful only when this returns true; Name is set, in upper case, even
    // on failure.
    auto look_up = [&](std::string_view name) {
        reference.Name = Upper_Case(name);
        if (!Is_Valid_Variable_Name(reference.Name))
            return Fail_Reference(reference, run, Illegal_Variable_Name_Message);
        if (!Find_Variable(run, reference.Name, reference.Slot))
            return Fail_Reference(reference, run, Undefined_Variable_Message);
        reference.Kind = Variable_Kind(run, reference.Name);
        return true;
    };

    // Without a closing parenthesis at the end, the whole text is taken as a name. An array's bare
    // name is accepted too, and the caller can tell it by Kind.
    if (text.empty() || text.back() != ')') {
        reference.Ok = look_up(text);
        return reference;
    }
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        Fail_Reference(reference, run, Illegal_Variable_Name_Message);
        return reference;
    }
    if (!look_up(text.substr(0, open))) return reference;
    // The index text ends at the first closing parenthesis, so an index that
    // holds parentheses itself does not evaluate.
    const std::size_t close = text.find(')');
    // For "M(1,2)", open is 1 and close is 5, giving the three characters "1,2"; for "A(B(1))" the
    // result is "B(1". The test keeps the unsigned length from wrapping when a closing parenthesis
    // comes first.
    const std::string_view indexes = close > open ? text.substr(open + 1, close - open - 1) : std::string_view();

    if (Is_Array_1D_Kind(reference.Kind)) {
        if (!Evaluate_Index(run, indexes, reference.Index_1, reference)) return reference;
        if (!Check_Index(run, reference.Name, reference.Index_1)) {
            Fail_Reference(reference, run, Array_Index_Range_Message);
            return reference;
        }
        reference.Ok = true;
        return reference;
    }
    if (Is_Array_2D_Kind(reference.Kind)) {
        // For "1,2" the comma is at 1, so the indexes are "1" and "2". Both are evaluated before
        // the bounds check, which needs the pair.
        const std::size_t comma = Top_Level_Comma(indexes);
        if (comma == std::string_view::npos) {
            Fail_Reference(reference, run, Missing_Second_Index_Message);
            return reference;
        }
        if (!Evaluate_Index(run, indexes.substr(0, comma), reference.Index_1, reference)) return reference;
        if (!Evaluate_Index(run, indexes.substr(comma + 1), reference.Index_2, reference)) return reference;
        if (!Check_Indexes(run, reference.Name, reference.Index_1, reference.Index_2)) {
            Fail_Reference(reference, run, Array_Index_Range_Message);
            return reference;
        }
        reference.Ok = true;
        return reference;
    }
    // Parentheses after a variable of neither array kind fail without a message, so callers must
    // test Ok and not whether Message is empty.
    reference.Ok = false;
    reference.Message.clear();
    return reference;
}

} // namespace kestrilon
