// Which kept statements run straight from their kept parts, and the parts
// each reads, made once from the kept texts exactly as its handler would
// make them at every run.
#include <string>

#include "core/statements/argument_splitting.h"
#include "core/statements/control_flow.h"
#include "core/statements/execute_statement.h"
#include "core/statements/prepared_statements.h"

namespace kestrilon {
namespace {

// Handlers that read none of the statement's fields: the kept entry only
// saves looking them up.
bool Run_Kept_Handler(Run_State& run, Prepared_Statement& kept) {
    kept.Handler(run);
    return true;
}

constexpr int Field_Free_Codes[] = {
    9016,  // END_WHILE
    6003,  // RETURN
    4022,  // ELSE
    6006,  // END_IF
    6002,  // REPEAT
    10011, // END_SELECT
    4021,  // CASE
    3002,  // END
};

} // namespace

void Choose_Kept_Runner(Prepared_Statement& kept) {
    kept.Runner = nullptr;
    if (kept.Comment || kept.Count_Error) return;
    if (!kept.Has_Keyword) {
        kept.Runner = Run_Kept_Assignment;
        return;
    }
    switch (kept.Code) {
    case 2002: { // IF condition THEN statement
        const std::size_t then = kept.Upper.find(" THEN ") + 1;
        kept.Rest = If_Condition_Text(kept.Written, then);
        kept.Then_Part = std::string(If_Then_Part(kept.Written, then));
        kept.Runner = Run_Kept_If_Then;
        return;
    }
    case 5002: // WHILE condition
        kept.Rest = Extract_Right_From(kept.Written, 7);
        kept.Runner = Run_Kept_While;
        return;
    case 4003: kept.Runner = Run_Kept_Next; return;
    case 5007: // GOSUB label
        kept.Rest = Extract_Right_From(kept.Upper, 7);
        kept.Runner = Run_Kept_Gosub;
        return;
    default: break;
    }
    for (const int code : Field_Free_Codes)
        if (kept.Code == code) {
            kept.Handler = Handler_For(code);
            kept.Runner = Run_Kept_Handler;
            return;
        }
}

} // namespace kestrilon
