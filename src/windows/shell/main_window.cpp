/*
 * Ties a run state to the main window and decides when its program runs. A start timer polls a
 * request flag, which an accepted editor program sets; a stand-alone program gets its first run
 * from the second window, through the event loop. Both ways lead to the same run method, which
 * starts the event script, if there is one, before the program. Closing the window lets the
 * program's handler finish and then asks the host to terminate.
 */
#include "windows/shell/main_window.h"
#include "core/run/event_queue.h"
#include "windows/objects/window_state.h"

#include <QCoreApplication>

#include "core/run/errors.h"
#include "windows/shell/event_player.h"
#include "core/program/program_loader.h"
#include "core/system/editor_channel.h"
#include "core/run/run_program.h"
#include "core/start/run_start.h"
#include "windows/shell/program_receiver.h"
#include "core/system/windows1252.h"
#include "core/statements/control_flow.h"
#include "windows/events/event_routines.h"

namespace kestrilon {

TForm1::TForm1(const Launch_Options& options, const std::string& executable_path)
    : Owned(std::make_unique<Owned_Run>(options.Console)), Host_(Owned->Host), Run_State_(Owned->Run),
      Executable_Path(executable_path) {
    Run_State_.Host = &Host_;
    Attach();
    Start_Up(options);
}

// The start timer gets its interval and slot but is not started here; the caller can reach it
// through Start_Timer.
TForm1::TForm1(Run_State& run, Interpreter_Host& host) : Host_(host), Run_State_(run) { Attach(); }

TForm1::~TForm1() = default;

void TForm1::Attach() {
    Run_State_.Windows->Form0_Widget = this;
    Reset_Form0_Surface(Run_State_.Windows->Form0_Surface, 600, 480);
    Client()->Set_Surface(&Run_State_.Windows->Form0_Surface);
    Client()->Set_Surface_Grows(true);
    Start_Timer_.setInterval(300);
    connect(&Start_Timer_, &QTimer::timeout, this, &TForm1::Start_Timer_Tick);
    setWindowTitle(QString::fromLatin1(Interpreter_Caption));
}

void TForm1::Start_Up(const Launch_Options& options) {
    Start_Run_State(Run_State_, Host_, options, Executable_Path);
    if (!Run_State_.Stand_Alone && !Host_.Is_Console()) {
        auto* receiver = new Program_Receiver(this);
        std::string error;
        if (receiver->Listen(error)) {
            Receiver = receiver;
            connect(receiver, &Program_Receiver::Program_Received, this, &TForm1::Accept_Editor_Program);
        } else {
            // A failure costs only the link to the editor: Receiver stays null and the start-up
            // goes on.
            delete receiver;
            Write_Console_Error_Line("kestrilon: cannot listen for the editor: " + error);
        }
    }
    // Runs for stand-alone programs too, since a tick takes up the further run that CHAIN asks
    // for.
    Start_Timer_.start();
}

void TForm1::Accept_Editor_Program(quint32 data_kind, const QByteArray& bytes) {
    Run_State& run = Run_State_;
    if (run.Program_Running || data_kind != Editor_Program_Kind) return;
    setGeometry(0, 0, 320, 240);
    show();
    run.Program_Running = true;
    run.Source_Lines = Split_Text_Lines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    run.Statement_Lines.clear();
    run.Statement_Line_Numbers.clear();
    // Only a flag is set, and a later tick starts the run. This slot therefore returns soon and
    // the receiver can acknowledge the program without waiting for its end.
    run.Run_Requested = true;
}

void TForm1::Start_Timer_Tick() {
    if (!Run_State_.Run_Requested || Host_.Terminate_Requested()) return;
    // Cleared before the run, because the run may set it again through CHAIN and that request has
    // to last until a later tick.
    Run_State_.Run_Requested = false;
    Run_Loaded_Program();
}

void TForm1::Run_Loaded_Program() {
    // Started first, since the script has to play while Run_Program is still busy.
    if (Player) Player->Start();
    Run_Program(Run_State_);
    if (Host_.Is_Console() && !Player && !Host_.Terminate_Requested() && !Run_State_.Run_Requested)
        Host_.Request_Terminate(0);
}

void TForm1::Play_Events(const std::string& script_name, std::vector<Script_Action> actions) {
    Player = std::make_unique<Event_Player>(Run_State_, script_name, std::move(actions));
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The handler runs to its RETURN before the interpreter ends.
    Event_Close(Run_State_, 0);
    // If the queue is already being drained, an outer call is at work on it and no second drain
    // starts inside that one.
    if (!Run_State_.Events.Pending_Events.empty() && !Run_State_.Events.Draining_Events)
        Drain_Pending_Events(Run_State_);
    if (!Run_State_.Stand_Alone) Send_To_Editor(Run_State_, "-2/Close");
    Run_State_.Stop_Flag = true;
    Host_.Request_Terminate(0);
    QWidget::closeEvent(event);
}

TForm2::TForm2(TForm1& main_window) {
    hide();
    if (!main_window.Run().Stand_Alone || main_window.Host().Terminate_Requested()) return;
    main_window.show();
    // Started from the event loop, so that a request to terminate can end it.
    QTimer::singleShot(0, &main_window, [&main_window] { main_window.Run_Loaded_Program(); });
}

} // namespace kestrilon
