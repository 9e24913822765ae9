/*
 * Message boxes and the input dialog are passed on to the run's host, which must be set before any
 * of these functions is called. The eight box functions only choose a kind and a button set for
 * one helper. The two input functions share Input_Dialog and differ in where the text goes: one
 * stores it in the run's system sources and returns the outcome as a number, the other returns the
 * text itself.
 */
#include "core/values/functions_dialogs.h"

#include <string>

#include "core/run/run_state.h"

namespace kestrilon {
namespace {

bool Message_Box(Run_State& run, const Function_Value* a, Function_Result& result, Message_Box_Kind kind,
                 bool yes_no) {
    // The host's return value becomes the function's number unchanged, so its meaning is set by
    // the host.
    result.Number = run.Host->Show_Message_Box(kind, std::string(a[0].Text), yes_no);
    return true;
}

// The text left in the dialog, or the initial text when it was cancelled.
// The arguments are copied first: the dialog lets window events through.
bool Input_Dialog(Run_State& run, const Function_Value* a, std::string& text) {
    const std::string caption(a[0].Text), prompt(a[1].Text), initial(a[2].Text);
    text = initial;
    const bool accepted = run.Host->Ask_Input_Text(caption, prompt, text);
    // The host works directly on text and may have altered it before the cancel, hence the reset
    // to the saved copy.
    if (!accepted) text = initial;
    return accepted;
}

} // namespace

bool Function_Message_Confirmation_Ok(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Message_Box(run, a, result, Message_Box_Kind::Confirmation, false);
}
bool Function_Message_Error_Ok(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Message_Box(run, a, result, Message_Box_Kind::Error, false);
}
bool Function_Message_Information_Ok(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Message_Box(run, a, result, Message_Box_Kind::Information, false);
}
bool Function_Message_Warning_Ok(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Message_Box(run, a, result, Message_Box_Kind::Warning, false);
}
bool Function_Message_Confirmation_Yes_No(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Message_Box(run, a, result, Message_Box_Kind::Confirmation, true);
}
bool Function_Message_Error_Yes_No(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Message_Box(run, a, result, Message_Box_Kind::Error, true);
}
bool Function_Message_Information_Yes_No(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Message_Box(run, a, result, Message_Box_Kind::Information, true);
}
bool Function_Message_Warning_Yes_No(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Message_Box(run, a, result, Message_Box_Kind::Warning, true);
}

bool Function_Message_Input(Run_State& run, const Function_Value* a, Function_Result& result) {
    std::string text;
    const bool accepted = Input_Dialog(run, a, text);
    // Stored once the dialog has closed, so the previous Message_Text stays readable while it is
    // open. A cancel also overwrites it, with the initial text.
    run.System_Sources.Message_Text = std::move(text);
    result.Number = accepted ? 1 : 0;
    return true;
}

bool Function_Message_Input_Text(Run_State& run, const Function_Value* a, Function_Result& result) {
    // The outcome is dropped: a program cannot tell a cancel from accepting the initial text
    // unchanged.
    Input_Dialog(run, a, result.Text);
    return true;
}

} // namespace kestrilon
