/*
 * Turns an error number into a message, then either moves the run to its error handler or reports
 * the error and stops the run. Both raise functions store the message in the run state first,
 * since the report reads it back from there. Report_Error picks the output and asks the host to
 * terminate, but leaves Stop_Flag to its callers.
 */
#include "core/run/errors.h"

#include "core/run/error_catalogue.h"
#include "core/run/run_state.h"
#include "core/run/trace.h"

namespace kestrilon {
namespace {

std::string Entry_Text(const Run_State& run, const Catalogue_Entry& entry) {
    // Language 2 selects French; every other value falls back to English.
    std::string text = run.Message_Language == 2 ? entry.French : entry.English;
    if (entry.Takes_Detail) text += run.Error_Detail;
    return text;
}

std::string Numbered(int number, const std::string& message) {
    return "(" + std::to_string(number) + ") " + message;
}

} // namespace

std::string First_Catalogue_Message(const Run_State& run, Error error) {
    return Entry_Text(run, Catalogue_Entry_Of(error));
}

std::string Second_Catalogue_Message(const Run_State& run, Structure_Error error) {
    return Entry_Text(run, Catalogue_Entry_Of(error));
}

std::string Current_Line_Number(const Run_State& run) {
    // The index can lie outside the program's lines, so both ends are checked before the cast to
    // an unsigned type.
    if (run.Current_Index < 0 || run.Current_Index >= static_cast<int>(run.Statement_Line_Numbers.size()))
        return "-1";
    return run.Statement_Line_Numbers[static_cast<std::size_t>(run.Current_Index)];
}

bool Raise_Error(Run_State& run, Error error) {
    const int number = static_cast<int>(error);
    run.Error_Message = First_Catalogue_Message(run, error);
    const std::string trace_line = "*** ERROR n\xB0" + std::to_string(number) + ": " + run.Error_Message;
    if (run.On_Error_Active) {
        // The program goes on at its handler: a trace that cannot be written ends it.
        if (run.Trace_On) Trace_Write_Line_Or_Fault(run, trace_line);
        run.Error_Number = number;
        // The line must be read before Current_Index moves to the handler, or the handler's own
        // line would be recorded.
        run.Error_Line = Current_Line_Number(run);
        run.Current_Index = run.Error_Handler_Index;
        return true;
    }
    // The run ends with this error anyway; it is the one reported even when
    // the trace cannot take its last lines.
    if (run.Trace_On && Trace_Write_Line(run, trace_line)) Trace_Close(run, "*** ERROR TRACE OFF ***");
    else if (run.Trace_On) Trace_Close(run, std::string());
    Report_Error(run, Numbered(number, run.Error_Message), Current_Line_Number(run));
    run.Stop_Flag = true;
    return true;
}

// Unlike Raise_Error, this writes nothing to the trace and gives "-1" as the line on both paths,
// whatever Current_Index holds.
bool Raise_Structure_Error(Run_State& run, Structure_Error error) {
    const int number = static_cast<int>(error);
    run.Error_Message = Second_Catalogue_Message(run, error);
    if (run.On_Error_Active) {
        run.Error_Number = number;
        run.Error_Line = "-1";
        run.Current_Index = run.Error_Handler_Index;
        return true;
    }
    Report_Error(run, Numbered(number, run.Error_Message), "-1");
    run.Stop_Flag = true;
    return true;
}

void Report_Error(Run_State& run, const std::string& message, const std::string& line) {
    // With line "12" and message "(7) Text", the box shows "(7) Text. Line : 12" and the editor
    // receives "12/(7) Text". The editor gets the line even when it is "-1".
    if (run.Stand_Alone)
        run.Host->Show_Error_Box(line == "-1" ? message : message + ". Line : " + line);
    else
        Send_To_Editor(run, line + "/" + message);
    run.Host->Request_Terminate(1);
}

void Send_To_Editor(Run_State& run, const std::string& text) { run.Host->Send_To_Editor(text); }

void Report_Fault(Run_State& run, const std::string& message) {
    // On_Error_Active is not consulted here, and Error_Number and Error_Message keep their earlier
    // values.
    if (run.Trace_On) Trace_Close(run, "*** ERROR TRACE OFF ***");
    Report_Error(run, message, Current_Line_Number(run));
    run.Stop_Flag = true;
}

} // namespace kestrilon
