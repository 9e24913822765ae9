#include "host/application.h"

#include <QApplication>
#include <QSocketNotifier>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "host/event_pass_pacing.h"
#include "host/event_script.h"
#include "host/launch_options.h"
#include "host/main_window.h"
#include "host/run_program.h"
#include "host/screenshot.h"
#include "host/run_state.h"
#include "scene3d/scene_viewer.h"
#include "scene3d/surfaceless_gl.h"
#include "services/file_tables.h"
#include "ui/print_output.h"
#include "platform/running_executable.h"
#include "platform/termination_signals.h"

namespace kestrilon {
namespace {

std::string Own_Executable_Path(const char* argv0) {
    std::string path = Running_Executable_Path();
    if (path.empty() && argv0 != nullptr) path = argv0;
    return path;
}

// Qt's own diagnostics would mix with the program's standard error, which the
// console contract fixes exactly; they stay available with KESTRILON_QT_MESSAGES=1.
void Quiet_Qt_Messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg || std::getenv("KESTRILON_QT_MESSAGES") != nullptr)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// A termination signal seen by the event loop: while a statement runs, the
// loop stops at the next one (a dialog is closed first, its statement ends);
// when the program is idle the interpreter ends at once.
void On_Termination_Wake(TForm1& main_window) {
    char drained[16];
    while (read(Termination_Wake_Descriptor(), drained, sizeof drained) > 0) {
    }
    if (Pending_Termination_Signal() == 0) return;
    if (main_window.Run().Loops_Running == 0) {
        End_Run_On_Signal(main_window.Run());
        return;
    }
    // Leaves the dialog's own event loop (and every other); the dialog's
    // statement then ends and the execution loop ends the run.
    if (main_window.Host().Dialog_Open()) QCoreApplication::exit(Termination_Exit_Status());
}

// Watches for termination signals from the event loop.
std::unique_ptr<QSocketNotifier> Watch_Termination(TForm1& main_window) {
    auto wake = std::make_unique<QSocketNotifier>(Termination_Wake_Descriptor(), QSocketNotifier::Read);
    QObject::connect(wake.get(), &QSocketNotifier::activated, &main_window,
                     [&main_window] { On_Termination_Wake(main_window); });
    return wake;
}

// What every run does once it has ended: the files it left open are written
// and closed (output that cannot be written is reported, never dropped
// silently), and the screenshot is saved. Returns the exit status.
int Finish_Run(Run_State& run, Interpreter_Host& host, TForm1* main_window, const Launch_Options& options,
               int exit_status) {
    std::string failure;
    if (!Close_All_Files(run.Files, failure)) {
        host.Show_Error_Box(failure);
        if (exit_status == 0) exit_status = 1;
    }
    if (options.Screenshot_File.empty()) return exit_status;
    if (!main_window || !Save_Widget_Png(*main_window, options.Screenshot_File)) {
        std::fprintf(stderr, "kestrilon: cannot write the screenshot '%s'\n", options.Screenshot_File.c_str());
        return 2;
    }
    // The picture holds the 3D views' backgrounds only: say so rather than
    // let an empty view pass for a rendered one.
    if (!run.Scene3D.Scenes.empty() && Scene_Viewer_Mode() == Viewer_Mode::No_Picture)
        std::fprintf(stderr, "kestrilon: no 3D picture could be made: OpenGL is not available on the %s platform\n",
                     QGuiApplication::platformName().toLocal8Bit().constData());
    return exit_status;
}

// FORM0, the start window and the message loop; returns the exit status
// once the windows are gone and the run's files are closed.
int Run_Windows(const Launch_Options& options, std::vector<Script_Action> script, const std::string& executable) {
    TForm1 main_window(options, executable);
    if (main_window.Host().Terminate_Requested()) return main_window.Host().Exit_Status();
    if (!options.Events_File.empty()) main_window.Play_Events(options.Events_File, std::move(script));
    const std::unique_ptr<QSocketNotifier> termination_wake = Watch_Termination(main_window);
    TForm2 start_window(main_window);
    const int status = QApplication::exec();
    const int exit_status = main_window.Host().Terminate_Requested() ? main_window.Host().Exit_Status() : status;
    return Finish_Run(main_window.Run(), main_window.Host(), &main_window, options, exit_status);
}

// A console run that makes the window system only when the program first
// needs it: most programs that only compute and print never load fonts,
// make no application object and show no FORM0.
class Console_Session {
  public:
    Console_Session(int& argc, char** argv) : Argc(argc), Argv(argv) {
        // The process's locale from the environment, as Qt's application
        // object sets it, whether or not one is ever made.
        std::setlocale(LC_ALL, "");
        Run.Host = &Host;
        Run.Windows_Deferred = true;
        Host.Set_Windows_Maker([this] { Make_Windows(); });
    }

    int Run_Programs(const Launch_Options& options, const std::string& executable) {
        Start_Run_State(Run, Host, options, executable);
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
            if (Form0) {
                // The windows exist now: the next program starts from the
                // message loop, as in a run that had them from the start.
                Form0->Start_Timer().start();
                QApplication::exec();
                break;
            }
            Run.Run_Requested = false;
        }
        const int exit_status = Host.Terminate_Requested() ? Host.Exit_Status() : 0;
        if (!options.Screenshot_File.empty()) Ensure_Windows(Run);
        return Finish_Run(Run, Host, Form0.get(), options, exit_status);
    }

  private:
    // Brings the windows to where a run that had them from the start would
    // be: FORM0 shown and its first events through before the program
    // began, then the run reset's part on FORM0, the texts printed so far,
    // and the events a statement let through meanwhile.
    void Make_Windows() {
        Application = std::make_unique<QApplication>(Argc, Argv);
        QApplication::setQuitOnLastWindowClosed(false);
        Form0 = std::make_unique<TForm1>(Run, Host);
        Termination_Wake = Watch_Termination(*Form0);
        Form0->show();
        QCoreApplication::processEvents();
        Run.Windows_Deferred = false;
        Reset_Form0_Window(Run);
        Draw_Kept_Form0_Texts(Run);
        if (Host.Take_Pass_Asked_Before_Windows()) {
            Want_Event_Pass_Now();
            Host.Process_Pending_Events();
        }
    }

    int& Argc;
    char** Argv;
    Interpreter_Host Host{true};
    Run_State Run;
    std::unique_ptr<QApplication> Application;
    std::unique_ptr<TForm1> Form0;
    std::unique_ptr<QSocketNotifier> Termination_Wake;
};

} // namespace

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

    if (options.Console) qInstallMessageHandler(Quiet_Qt_Messages);
    // Pictures of 3D scenes matter to a console run only when it saves one.
    if (!options.Screenshot_File.empty() || !options.Events_File.empty()) Allow_Surfaceless_Gl();

    const std::string executable = Own_Executable_Path(argc > 0 ? argv[0] : nullptr);
    int exit_status = 0;
    if (options.Console && !options.Windows_At_Start && options.Events_File.empty()) {
        // Not destroyed: the process ends below, without Qt's teardown.
        auto* session = new Console_Session(argc, argv);
        exit_status = session->Run_Programs(options, executable);
    } else {
        QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        exit_status = Run_Windows(options, std::move(script), executable);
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
