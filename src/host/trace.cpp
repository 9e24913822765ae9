/*
 * Writes time-stamped lines to the trace file while tracing is on; without an open file a write
 * does nothing. The file belongs to Run_State, whose destructor closes one still open.
 */
#include "host/trace.h"

#include <QDateTime>
#include <QLocale>

#include "host/run_state.h"
#include "platform/windows1252.h"

namespace kestrilon {

std::string Trace_Timestamp() {
    // Read once, so date and time agree even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return QString_To_Cp1252(locale.toString(now.date(), QLocale::ShortFormat) + "|" +
                             locale.toString(now.time(), QLocale::LongFormat));
}

void Trace_Write_Line(Run_State& run, const std::string& rest) {
    if (!run.Trace_On || !run.Trace_File) return;
    const std::string line = Trace_Timestamp() + rest + "\n";
    std::fwrite(line.data(), 1, line.size(), run.Trace_File);
}

void Trace_Close(Run_State& run, const std::string& closing_text) {
    Trace_Write_Line(run, closing_text);
    if (run.Trace_File) std::fclose(run.Trace_File);
    // Without this the destructor of Run_State would close the file a second time.
    run.Trace_File = nullptr;
    run.Trace_On = false;
}

} // namespace kestrilon
