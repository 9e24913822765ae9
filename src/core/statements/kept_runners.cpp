// Which kept statements run straight from their kept parts, and the parts
// each reads, made once from the kept texts exactly as its handler would
// make them at every run.
#include <string>

#include "core/statements/argument_splitting.h"
#include "core/statements/control_flow.h"
#include "core/statements/execute_statement.h"
#include "core/statements/prepared_statements.h"
#include "core/statements/statement_codes.h"

namespace kestrilon {
namespace {

// Handlers that read none of the statement's fields: the kept entry only
// saves looking them up.
bool Run_Kept_Handler(Run_State& run, Prepared_Statement& kept) {
    kept.Handler(run);
    return true;
}

constexpr int Field_Free_Codes[] = {
    Code::END_WHILE, Code::RETURN,     Code::ELSE, Code::END_IF,
    Code::REPEAT,    Code::END_SELECT, Code::CASE, Code::END,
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
    case Code::IF_THEN: { // IF condition THEN statement
        const std::size_t then = kept.Upper.find(" THEN ") + 1;
        kept.Rest = If_Condition_Text(kept.Written, then);
        kept.Then_Part = std::string(If_Then_Part(kept.Written, then));
        kept.Runner = Run_Kept_If_Then;
        return;
    }
    case Code::WHILE: // WHILE condition
        kept.Rest = Extract_Right_From(kept.Written, 7);
        kept.Runner = Run_Kept_While;
        return;
    case Code::NEXT: kept.Runner = Run_Kept_Next; return;
    case Code::GOSUB: // GOSUB label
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
