#include "core/statements/execute_statement.h"

#include "core/run/assertions.h"
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/statements/argument_splitting.h"
#include "core/statements/keyword_table.h"
#include "core/statements/prepared_lookup.h"
#include "core/statements/statement_handlers.h"
#include "core/values/upper_name.h"

namespace kestrilon {
namespace {

// Upper-cases the statement, finds its keyword and splits its arguments into
// the run's fields. Returns the keyword, or null for a statement without one
// or a comment (comment set: nothing more to do).
const Keyword* Recognise(Run_State& run, bool& comment) {
    run.Argument_1.clear();
    run.Argument_2.clear();
    run.Argument_3.clear();
    run.Argument_4.clear();
    run.Statement_Code = 0;
    run.Parameter_Count_Error = false;
    comment = false;
    run.Statement_As_Written = run.Current_Statement;
    // Upper-cased in place: the statement keeps its buffer from step to step.
    Upper_In_Place(run.Current_Statement);
    const std::string& upper = run.Current_Statement;
    if (upper == "REM" || upper == "'") {
        comment = true;
        return nullptr;
    }
    const Keyword* keyword = Find_Keyword(upper);
    if (!keyword) return nullptr;
    run.Statement_Code = keyword->Code;
    if (keyword->Code == Code::IF && upper.find(" THEN ") != std::string::npos)
        run.Statement_Code = Code::IF_THEN;

    // The keyword ends at the first blank; its arguments follow.
    const std::size_t blank = upper.find(' ');
    const std::string_view written_rest =
        blank == std::string::npos ? std::string_view() : std::string_view(run.Statement_As_Written).substr(blank + 1);
    switch (keyword->Form) {
    case Argument_Form::Text: run.Argument_1 = Trim(written_rest); break;
    case Argument_Form::Upper_Text: run.Argument_1 = Trim(std::string_view(upper).substr(blank + 1)); break;
    case Argument_Form::Two: Separe_Expression2(run, written_rest); break;
    case Argument_Form::Three: Separe_Expression3(run, written_rest); break;
    case Argument_Form::Four: Separe_Expression4(run, written_rest); break;
    case Argument_Form::Five: Separe_Expression5(run, written_rest); break;
    case Argument_Form::No_Arguments:
    case Argument_Form::Statement_Text:
    case Argument_Form::Comment: break;
    }
    return keyword;
}

void Keep(Prepared_Statement& kept, const Run_State& run, const Keyword* keyword, bool comment) {
    // The entry was looked up for this index just now. Its own slot keeps
    // only the index's line: the inline lookup takes it unread.
    KESTRILON_ASSERT(&kept != &run.Preparation.Slots[2 * static_cast<std::size_t>(run.Current_Index)] ||
                         run.Statement_As_Written ==
                             run.Statement_Lines[static_cast<std::size_t>(run.Current_Index)],
                     "the own slot of an index holds that index's line");
    kept.Made = true;
    kept.Written = run.Statement_As_Written;
    kept.Upper = run.Current_Statement;
    kept.Comment = comment;
    kept.Has_Keyword = keyword != nullptr;
    kept.Code = run.Statement_Code;
    kept.Count_Error = run.Parameter_Count_Error;
    kept.Argument_1 = run.Argument_1;
    kept.Argument_2 = run.Argument_2;
    kept.Argument_3 = run.Argument_3;
    kept.Argument_4 = run.Argument_4;
    // Only the five-argument statements write the fifth field; others leave it.
    kept.Sets_Argument_5 = keyword && keyword->Form == Argument_Form::Five && !run.Parameter_Count_Error;
    if (kept.Sets_Argument_5) kept.Argument_5 = run.Argument_5;
    Choose_Kept_Runner(kept);
}

// Leaves the run's fields exactly as Recognise left them for this text.
void Restore(Run_State& run, const Prepared_Statement& kept) {
    run.Statement_As_Written = kept.Written;
    run.Current_Statement = kept.Upper;
    run.Statement_Code = kept.Code;
    run.Parameter_Count_Error = kept.Count_Error;
    run.Argument_1 = kept.Argument_1;
    run.Argument_2 = kept.Argument_2;
    run.Argument_3 = kept.Argument_3;
    run.Argument_4 = kept.Argument_4;
    if (kept.Sets_Argument_5) run.Argument_5 = kept.Argument_5;
}

} // namespace

namespace {

// Everything but a kept statement whose runner took it: recognition, or
// the kept fields restored (a kept entry with a runner has been offered to
// it already, and a slot in use is never reset), then the handler.
[[gnu::noinline]] void Execute_Statement_Slowly(Run_State& run, Prepared_Statement* kept) {
    bool comment = false;
    bool has_keyword = false;
    if (kept && kept->Made) {
        if (kept->Comment) return;
        Restore(run, *kept);
        has_keyword = kept->Has_Keyword;
    } else {
        const Keyword* keyword = Recognise(run, comment);
        has_keyword = keyword != nullptr;
        if (kept) Keep(*kept, run, keyword, comment);
    }
    if (comment) return;
    if (!has_keyword) {
        Execute_Without_Keyword(run);
        return;
    }
    if (run.Parameter_Count_Error) {
        Raise_Error(run, Error::Not_Correct_Parameter_Count);
        return;
    }
    if (run.Windows_Deferred && Statement_Needs_Windows(run.Statement_Code)) Ensure_Windows(run);
    Handler_For(run.Statement_Code)(run);
}

} // namespace

// Most steps of a loop are kept statements with a runner of their own: they
// are run here, in a function small enough to cost no more than its call.
void Execute_Statement(Run_State& run) {
    Prepared_Statement* kept = Prepared_For_Current(run);
    if (kept && kept->Made && !kept->Comment && kept->Runner) {
        const Kept_In_Use in_use(run.Preparation, *kept);
        if (kept->Runner(run, *kept)) return;
    }
    Execute_Statement_Slowly(run, kept);
}

} // namespace kestrilon
