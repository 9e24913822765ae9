#include "windows/shell/window_application.h"

#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

#include "core/start/application.h"
#include "core/run/event_pass_pacing.h"
#include "core/start/event_script.h"
#include "core/start/launch_options.h"
#include "windows/shell/main_window.h"
#include "core/run/run_program.h"
#include "core/run/run_state.h"
#include "windows/shell/screenshot.h"
#include "core/system/termination_signals.h"
#include "windows/scene3d/scene_viewer.h"
#include "windows/scene3d/surfaceless_gl.h"
#include "windows/shell/form0_reset.h"
#include "windows/text/print_on_windows.h"
#include "windows/objects/window_state.h"

namespace kestrilon {
namespace {

// Pictures of 3D scenes matter to a console run only when it saves one.
void Choose_Gl(const Launch_Options& options) {
    if (!options.Screenshot_File.empty() || !options.Events_File.empty()) Allow_Surfaceless_Gl();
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

// FORM0 as a PNG picture. The picture holds the 3D views' backgrounds only:
// say so rather than let an empty view pass for a rendered one.
bool Save_Screenshot_Of(TForm1& main_window, const std::string& path) {
    if (!Save_Widget_Png(main_window, path)) return false;
    if (!main_window.Run().Windows->Scene3D.Scenes.empty() && Scene_Viewer_Mode() == Viewer_Mode::No_Picture)
        std::fprintf(stderr, "kestrilon: no 3D picture could be made: OpenGL is not available on the %s platform\n",
                     QGuiApplication::platformName().toLocal8Bit().constData());
    return true;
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
    int exit_status = main_window.Host().Terminate_Requested() ? main_window.Host().Exit_Status() : status;
    exit_status = Close_Run_Files(main_window.Run(), main_window.Host(), exit_status);
    if (options.Screenshot_File.empty()) return exit_status;
    if (!Save_Screenshot_Of(main_window, options.Screenshot_File)) {
        std::fprintf(stderr, "kestrilon: cannot write the screenshot '%s'\n", options.Screenshot_File.c_str());
        return 2;
    }
    return exit_status;
}

class Console_Windows_Made : public Console_Windows {
  public:
    // Brings the windows to where a run that had them from the start would
    // be: FORM0 shown and its first events through before the program
    // began, then the run reset's part on FORM0, the texts printed so far,
    // and the events a statement let through meanwhile.
    Console_Windows_Made(int& argc, char** argv, const Launch_Options& options, Run_State& run,
                         Interpreter_Host& host) {
        Choose_Gl(options);
        Application = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        Form0 = std::make_unique<TForm1>(run, host);
        Termination_Wake = Watch_Termination(*Form0);
        Form0->show();
        QCoreApplication::processEvents();
        run.Windows_Deferred = false;
        Reset_Form0_Window(run);
        Draw_Kept_Form0_Texts(run);
        if (host.Take_Pass_Asked_Before_Windows()) {
            Want_Event_Pass_Now();
            host.Process_Pending_Events();
        }
    }

    void Run_Message_Loop() override {
        Form0->Start_Timer().start();
        QApplication::exec();
    }

    bool Save_Screenshot(const std::string& path) override { return Save_Screenshot_Of(*Form0, path); }

  private:
    std::unique_ptr<QApplication> Application;
    std::unique_ptr<TForm1> Form0;
    std::unique_ptr<QSocketNotifier> Termination_Wake;
};

} // namespace

int Run_Window_Application(int& argc, char** argv, const Launch_Options& options, std::vector<Script_Action> script,
                           const std::string& executable) {
    Choose_Gl(options);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return Run_Windows(options, std::move(script), executable);
}

std::unique_ptr<Console_Windows> Make_Console_Windows(int& argc, char** argv, const Launch_Options& options,
                                                      Run_State& run, Interpreter_Host& host) {
    return std::make_unique<Console_Windows_Made>(argc, argv, options, run, host);
}

} // namespace kestrilon
