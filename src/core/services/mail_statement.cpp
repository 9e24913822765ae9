// MAIL_SEND a, s, b: a new message to a with subject s and body b in the
// user's mail program, through the desktop's handler of "mailto:"
// addresses. The user sends it there.
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/services/mailto_address.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

void Statement_Mail_Send(Run_State& run) {
    std::string texts[3];
    const std::string* arguments[3] = {&run.Argument_1, &run.Argument_2, &run.Argument_3};
    for (int k = 0; k < 3; ++k)
        if (!String_Value(run, *arguments[k], texts[k])) {
            Raise_Error(run, Error::Not_Correct_String_Expression);
            return;
        }
    if (texts[0].find('@') == std::string::npos) {
        Raise_Error(run, Error::Not_A_Valid_Mail_Address);
        return;
    }
    if (!run.Host->Open_Url(Mailto_Address(texts[0], texts[1], texts[2])))
        Raise_Error(run, Error::Impossible_To_Send_Mail);
}

constexpr Handler_Binding Bindings[] = {
    {Code::MAIL_SEND, Statement_Mail_Send},
};

} // namespace

std::span<const Handler_Binding> Mail_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
