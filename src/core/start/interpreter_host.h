#pragma once
// The front end of a real interpreter process: message boxes or the console,
// the editor channel, and the application's end.
#include <functional>

#include "core/run/host_services.h"

namespace kestrilon {

class Interpreter_Host : public Host_Services {
  public:
    explicit Interpreter_Host(bool console) : Console(console) {}

    void Show_Error_Box(const std::string& text) override;
    void Send_To_Editor(const std::string& text) override;
    void Request_Terminate(int exit_status) override;
    void Process_Pending_Events() override;
    bool Ask_Yes_No(const std::string& text) override;
    void Wait_Milliseconds(int milliseconds, bool process_events) override;
    void Echo_Print(const std::string& text, bool end_line) override;
    int Show_Message_Box(Message_Box_Kind kind, const std::string& text, bool yes_no) override;
    bool Ask_Input_Text(const std::string& caption, const std::string& prompt, std::string& text) override;
    bool Ask_File_Name(bool save, const std::string& filter, const std::string& folder, std::string& name) override;
    bool Read_Keyboard_Line(std::string& line, bool& input_ended) override;
    bool Open_Url(const std::string& address) override;
    // Runs the maker that the application left for a console run started
    // without windows (once).
    void Create_Windows() override;
    void Set_Windows_Maker(std::function<void()> maker) { Windows_Maker = std::move(maker); }

    bool Ending() const override { return Terminating; }

    bool Is_Console() const { return Console; }
    // A modal dialog of the program is showing (its own event loop runs).
    bool Dialog_Open() const { return Dialogs_Open > 0; }
    bool Terminate_Requested() const { return Terminating; }
    int Exit_Status() const { return Status; }
    // Whether the run asked to let events through before it had windows.
    bool Take_Pass_Asked_Before_Windows() {
        const bool asked = Pass_Asked_Before_Windows;
        Pass_Asked_Before_Windows = false;
        return asked;
    }

    // Counts a modal dialog of the program while it shows (see Dialog_Open).
    class Dialog_Showing {
      public:
        explicit Dialog_Showing(Interpreter_Host& host) : Host(host) { ++Host.Dialogs_Open; }
        ~Dialog_Showing() { --Host.Dialogs_Open; }
        Dialog_Showing(const Dialog_Showing&) = delete;
        Dialog_Showing& operator=(const Dialog_Showing&) = delete;

      private:
        Interpreter_Host& Host;
    };

  private:

    bool Console;
    int Dialogs_Open = 0;
    bool Terminating = false;
    int Status = 0;
    bool Pass_Asked_Before_Windows = false;
    std::function<void()> Windows_Maker;
};

// One line of text (Windows-1252) on standard error / output, as UTF-8.
void Write_Console_Error_Line(const std::string& text);
void Write_Console_Output(const std::string& text);
// The next line of standard input without its line end; false at end of input.
bool Read_Console_Line(std::string& line);

} // namespace kestrilon
