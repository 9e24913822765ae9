#pragma once
// FORM0, the interpreter's main window. It owns the run state, performs the
// start-up steps, accepts programs from the editor and starts runs on the
// ticks of its start timer.
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/start/interpreter_host.h"
#include "core/start/launch_options.h"
#include "core/run/run_state.h"
#include "windows/shell/form_window.h"

namespace kestrilon {

class Event_Player;
class Program_Receiver;
struct Script_Action;

class TForm1 : public Form_Window {
    Q_OBJECT
  public:
    // FORM0 of a run that has windows from the start: it owns the run state
    // and its host, and performs the start-up steps.
    TForm1(const Launch_Options& options, const std::string& executable_path);
    // FORM0 made for a console run that started without windows: the run
    // and the host are the caller's, and their start-up is done.
    TForm1(Run_State& run, Interpreter_Host& host);
    ~TForm1() override;

    Run_State& Run() { return Run_State_; }
    Interpreter_Host& Host() { return Host_; }
    QTimer& Start_Timer() { return Start_Timer_; }
    bool Listening_For_Editor() const { return Receiver != nullptr; }

    // Editor program message: accepted only with data kind 40 and while no
    // editor program is running.
    void Accept_Editor_Program(quint32 data_kind, const QByteArray& bytes);
    void Start_Timer_Tick();
    // Runs the loaded program; a console run then ends the process unless
    // CHAIN asked for another run or a script of user actions still plays.
    void Run_Loaded_Program();
    // Plays the script (--events) from the start of the first run on; the
    // player ends the process once the script has run out.
    void Play_Events(const std::string& script_name, std::vector<Script_Action> actions);

  protected:
    // Closing FORM0 runs the program's close handler, then ends the
    // interpreter; an editor run tells the editor first.
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Owned_Run {
        explicit Owned_Run(bool console) : Host(console) {}
        Interpreter_Host Host;
        Run_State Run;
    };

    void Attach();
    void Start_Up(const Launch_Options& options);

    std::unique_ptr<Owned_Run> Owned; // before the references to its parts
    Interpreter_Host& Host_;
    Run_State& Run_State_;
    QTimer Start_Timer_;
    std::string Executable_Path;
    Program_Receiver* Receiver = nullptr;
    std::unique_ptr<Event_Player> Player;
};

// The hidden second window: once both windows exist it starts a stand-alone
// (appended or command-line) program.
class TForm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm2(TForm1& main_window);
};

} // namespace kestrilon
