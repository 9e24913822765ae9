/*
 * Writes a run's trace to a file whose handle, name and on/off flag are kept in the run state.
 * Opening sets all three, and each line written gets a timestamp in front. The basic operations
 * report failure by returning false; the two _Or_Fault functions turn that into a fault naming the
 * file.
 */
#include "core/run/trace.h"

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/system/platform_services.h"

namespace kestrilon {

std::string Trace_Timestamp() {
    return Load_Platform_Services().Local_Date_Time_Text();
}

bool Trace_Open(Run_State& run, const std::string& name) {
    run.Trace_File.reset(std::fopen(name.c_str(), "w"));
    if (!run.Trace_File) return false;
    // Line buffering: each line is written out as it ends.
    std::setvbuf(run.Trace_File.get(), nullptr, _IOLBF, BUFSIZ);
    run.Trace_Name = name;
    run.Trace_On = true;
    return true;
}

bool Trace_Write_Line(Run_State& run, const std::string& rest) {
    // Having no trace running counts as success, not as a failed write.
    if (!run.Trace_On || !run.Trace_File) return true;
    const std::string line = Trace_Timestamp() + rest + "\n";
    return std::fwrite(line.data(), 1, line.size(), run.Trace_File.get()) == line.size() &&
           !std::ferror(run.Trace_File.get());
}

bool Trace_Close(Run_State& run, const std::string& closing_text) {
    bool written = closing_text.empty() || Trace_Write_Line(run, closing_text);
    // release() gives up ownership before fclose, so the file is not closed twice and a failure
    // that shows only at the close is still reported.
    if (std::FILE* file = run.Trace_File.release(); file && std::fclose(file) != 0) written = false;
    run.Trace_On = false;
    return written;
}

std::string Trace_Failure_Text(const Run_State& run) {
    return "Cannot write the trace file \"" + run.Trace_Name + "\"";
}

void Trace_Write_Line_Or_Fault(Run_State& run, const std::string& rest) {
    if (Trace_Write_Line(run, rest)) return;
    // Closed first, so that reporting the fault does not write to it again.
    Trace_Close(run, std::string());
    // Trace_Close leaves Trace_Name set, so the message can still name the file.
    Raise_Fault(Trace_Failure_Text(run));
}

void Trace_Close_Or_Fault(Run_State& run, const std::string& closing_text) {
    if (!Trace_Close(run, closing_text)) Raise_Fault(Trace_Failure_Text(run));
}

} // namespace kestrilon
