// Fuzz target: any bytes as a program text, prepared, checked and run without
// windows shown (offscreen), with a step limit so that endless loops end.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "core/program/program_loader.h"
#include "core/run/run_program.h"
#include "core/run/run_state.h"

namespace {

QApplication* Application = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application = new QApplication(*argc, *argv); // programs create widgets
    // Programs may create files (TRACE_ON): keep them in a folder of their own.
    static QTemporaryDir folder;
    if (!folder.isValid() || chdir(folder.path().toLocal8Bit().constData()) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kestrilon::Silent_Host host;
    kestrilon::Run_State run;
    run.Host = &host;
    run.Stand_Alone = true;
    run.Step_Limit = 20000;
    run.Native_Libraries_Allowed = false; // random programs must not call into libc
    run.Programs_Allowed = false;         // nor start programs
    // MIDI goes to the recorder: a synthesiser would load its sound font
    // (150 MB) again for every run that says MIDI_ON.
    run.Devices.Midi.Record_File = "/dev/null";
    run.Source_Lines = kestrilon::Split_Text_Lines(std::string_view(reinterpret_cast<const char*>(data), size));
    kestrilon::Run_Program(run);
    return 0;
}
