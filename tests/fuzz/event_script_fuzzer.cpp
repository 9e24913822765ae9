// Fuzz target: the reader of --events scripts on any bytes. A script is
// accepted or refused with the line at fault, never read past its bounds,
// and every action it accepts stays within the limits the player relies on.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/start/event_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrilon;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<Script_Action> actions;
    Script_Error error;
    if (!Parse_Event_Script(bytes, actions, error)) {
        if (error.Line < 0 || error.Reason.empty()) std::abort();
        return 0;
    }
    if (actions.size() > Max_Script_Lines) std::abort();
    for (const Script_Action& action : actions) {
        if (action.Line < 1 || static_cast<std::size_t>(action.Line) > Max_Script_Lines) std::abort();
        if (action.Verb == Script_Verb::Wait && (action.Value < 0 || action.Value > Max_Wait_Milliseconds))
            std::abort();
        if (action.Text.size() > Max_Script_Line_Length) std::abort();
    }
    return 0;
}
