#include "core/start/application.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/start/event_script.h"
#include "core/start/interpreter_host.h"
#include "core/start/launch_options.h"
#include "core/run/run_program.h"
#include "core/start/run_start.h"
#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/run/window_system.h"
#include "core/system/platform_services.h"
#include "core/system/running_executable.h"
#include "core/system/termination_signals.h"
#include "core/services/file_tables.h"

namespace kestrilon {
namespace {

std::string Own_Executable_Path(const char* argv0) {
    std::string path = Running_Executable_Path();
    if (path.empty() && argv0 != nullptr) path = argv0;
    return path;
}

// A console run that makes the window system only when the program first
// needs it: most programs that only compute and print never load the
// window system's module, make no application object and show no FORM0.
class Console_Session {
  public:
    Console_Session(int& argc, char** argv, const Launch_Options& options)
        : Argc(argc), Argv(argv), Options(options) {
        // The process's locale from the environment, as Qt's application
        // object sets it, whether or not one is ever made.
        std::setlocale(LC_ALL, "");
        Run.Host = &Host;
        Run.Windows_Deferred = true;
        Host.Set_Windows_Maker([this] { Windows = Load_Window_System().Make_Console_Windows(Argc, Argv, Options, Run, Host); });
    }

    int Run_Programs(const std::string& executable) {
        Start_Run_State(Run, Host, Options, executable);
        if (Host.Terminate_Requested()) return Host.Exit_Status();
        // As the start window starts a program, and the start timer a
        // CHAINed one, until the host is asked to end.
        for (;;) {
            Run_Program(Run);
            if (Host.Terminate_Requested()) break;
            if (!Run.Run_Requested) {
                Host.Request_Terminate(0);
                break;
            }
            if (Windows) {
                // The windows exist now: the next program starts from the
                // message loop, as in a run that had them from the start.
                Windows->Run_Message_Loop();
                break;
            }
            Run.Run_Requested = false;
        }
        const int exit_status = Host.Terminate_Requested() ? Host.Exit_Status() : 0;
        return Finish(exit_status);
    }

  private:
    int Finish(int exit_status) {
        exit_status = Close_Run_Files(Run, Host, exit_status);
        if (Options.Screenshot_File.empty()) return exit_status;
        try {
            Ensure_Windows(Run);
        } catch (const Statement_Fault& fault) {
            Host.Show_Error_Box(fault.what());
        }
        if (!Windows || !Windows->Save_Screenshot(Options.Screenshot_File)) {
            std::fprintf(stderr, "kestrilon: cannot write the screenshot '%s'\n", Options.Screenshot_File.c_str());
            return 2;
        }
        return exit_status;
    }

    int& Argc;
    char** Argv;
    const Launch_Options& Options;
    Interpreter_Host Host{true};
    Run_State Run;
    std::unique_ptr<Console_Windows> Windows;
};

} // namespace

int Close_Run_Files(Run_State& run, Interpreter_Host& host, int exit_status) {
    std::string failure;
    if (!Close_All_Files(run.Files, failure)) {
        host.Show_Error_Box(failure);
        if (exit_status == 0) exit_status = 1;
    }
    return exit_status;
}

int Run_Application(int argc, char** argv) {
    Install_Termination_Signals();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    Launch_Options options = Parse_Launch_Options(arguments);
    if (options.Show_Help) {
        std::fputs(Launch_Usage().c_str(), stdout);
        return 0;
    }
    if (!options.Error.empty()) {
        std::fprintf(stderr, "kestrilon: %s\n%s", options.Error.c_str(), Launch_Usage().c_str());
        return 2;
    }
    // The whole script is checked before anything runs: a bad one plays no part.
    std::vector<Script_Action> script;
    if (!options.Events_File.empty()) {
        std::string message;
        if (!Load_Event_Script(options.Events_File, script, message)) {
            std::fprintf(stderr, "%s\n", message.c_str());
            return 2;
        }
    }
    // Without a display Qt aborts: console runs choose the offscreen platform
    // themselves unless the caller chose one.
    if (options.Console && std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // Qt's own diagnostics would mix with the program's standard error, which
    // a console run fixes exactly: each Qt module is told when it is loaded.
    Set_Library_Messages_Quiet(options.Console);

    const std::string executable = Own_Executable_Path(argc > 0 ? argv[0] : nullptr);
    int exit_status = 0;
    if (options.Console && !options.Windows_At_Start && options.Events_File.empty()) {
        // Not destroyed: the process ends below, without Qt's teardown.
        auto* session = new Console_Session(argc, argv, options);
        exit_status = session->Run_Programs(executable);
    } else {
        try {
            exit_status = Load_Window_System().Run_Window_Application(argc, argv, options, std::move(script), executable);
        } catch (const Statement_Fault& fault) {
            std::fprintf(stderr, "kestrilon: %s\n", fault.what());
            return 2;
        }
    }
    // Everything of the run is written and closed by now. What is left is
    // Qt's own teardown, of which a console run has nothing to show; it costs
    // a third of an empty program's time (the font library reads its whole
    // configuration only to free it), so the process ends here.
    if (options.Console) {
        std::fflush(nullptr);
        std::_Exit(exit_status);
    }
    return exit_status;
}

} // namespace kestrilon
