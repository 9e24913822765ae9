#include "core/start/run_start.h"

#include "core/program/appended_program.h"
#include "core/start/interpreter_host.h"
#include "core/start/launch_options.h"
#include "core/program/program_loader.h"
#include "core/run/run_state.h"

namespace kestrilon {

void Start_Run_State(Run_State& run, Interpreter_Host& host, const Launch_Options& options,
                     const std::string& executable_path) {
    run.Source_Lines.clear();
    run.Statement_Lines.clear();
    run.Statement_Line_Numbers.clear();
    run.Program_Running = false;
    run.Run_Requested = false;
    run.Decimal_Separator = '.';
    run.Stand_Alone = false;
    run.Decimal_Point_Ok = true; // "0.5" always converts: our conversions never follow the locale
    run.Message_Language = 1;
    run.Program_Parameters = options.Parameters;
    if (options.Seed) Seed_Random_Source(run.Random, *options.Seed);
    run.Evaluator.Literal_Only = options.Literal_Expressions;
    run.Devices.Midi.Record_File = options.Midi_Record_File;

    std::string appended_error;
    const Appended_Program_Status appended = Read_Appended_Program(executable_path, run.Source_Lines, appended_error);
    if (appended != Appended_Program_Status::None) run.Stand_Alone = true;

    if (options.Parameters.size() == 1) {
        std::vector<std::string> lines;
        std::string error;
        if (Load_Program_File(options.Parameters[0], lines, error)) {
            run.Source_Lines = std::move(lines);
            run.Stand_Alone = true;
        } else {
            // A program that cannot be read must not leave a process waiting for nothing.
            run.Stand_Alone = true;
            host.Show_Error_Box(error);
            host.Request_Terminate(1);
        }
    }

    // A damaged program block, when no command-line file replaces it, cannot
    // run: say so instead of running nothing.
    if (appended == Appended_Program_Status::Damaged && options.Parameters.size() != 1 &&
        !host.Terminate_Requested()) {
        host.Show_Error_Box(appended_error);
        host.Request_Terminate(1);
    }

    if (!run.Stand_Alone && host.Is_Console()) {
        // Nothing to run and no editor channel in console mode.
        host.Show_Error_Box("kestrilon: console mode needs a program file");
        host.Request_Terminate(2);
    }
}

} // namespace kestrilon
