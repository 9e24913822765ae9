/*
 * Turns the current statement text into a code and arguments, then runs the handler for that code.
 * Results of the previous statement are cleared first, the keyword is looked up in the upper-cased
 * text, and its form decides how the rest is split. Text without a keyword goes to
 * Execute_Without_Keyword.
 */
#include "statements/execute_statement.h"

#include "host/errors.h"
#include "host/run_state.h"
#include "statements/argument_splitting.h"
#include "statements/keyword_table.h"
#include "statements/statement_handlers.h"

namespace kestrilon {

void Execute_Statement(Run_State& run) {
    run.Argument_1.clear();
    run.Argument_2.clear();
    run.Argument_3.clear();
    run.Argument_4.clear();
    run.Statement_Code = 0;
    // Copied before the upper-casing below, because most argument forms must keep the letters as
    // written.
    run.Statement_As_Written = run.Current_Statement;
    // Upper-cased in place: the statement keeps its buffer from step to step.
    for (char& c : run.Current_Statement)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::string& upper = run.Current_Statement;
    if (upper == "REM" || upper == "'") return;

    const Keyword* keyword = Find_Keyword(upper);
    if (!keyword) {
        Execute_Without_Keyword(run);
        return;
    }
    run.Statement_Code = keyword->Code;
    // Needs a blank on both sides of THEN, in any letter case; otherwise the code stays 2001.
    if (keyword->Code == 2001 && upper.find(" THEN ") != std::string::npos) run.Statement_Code = 2002;

    // The keyword ends at the first blank; its arguments follow.
    const std::size_t blank = upper.find(' ');
    // Upper-casing changes no length, so the blank found in upper cuts the written text at the
    // same place.
    const std::string_view written_rest =
        blank == std::string::npos ? std::string_view() : std::string_view(run.Statement_As_Written).substr(blank + 1);
    // Reset before the split, or an earlier statement's failure would raise error 24 here.
    run.Parameter_Count_Error = false;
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
    if (run.Parameter_Count_Error) {
        Raise_Error(run, 24);
        return;
    }
    Handler_For(run.Statement_Code)(run);
}

} // namespace kestrilon
