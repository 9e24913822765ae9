#pragma once
// What the run needs from its surroundings: a window application, the console
// runner, or a test double. Keeps the run state free of any particular front end.
#include <string>

namespace kestrilon {

// Icon of a program's message box.
enum class Message_Box_Kind { Confirmation, Error, Information, Warning };

class Host_Services {
  public:
    virtual ~Host_Services() = default;

    // Modal error box of a stand-alone run (console: one line on standard error).
    virtual void Show_Error_Box(const std::string& text) = 0;
    // Synchronous notification to the editor; silently dropped when none listens.
    virtual void Send_To_Editor(const std::string& text) = 0;
    // Ask the application to end once the current run has unwound.
    virtual void Request_Terminate(int exit_status) = 0;
    // Let pending window events through (event routines may run meanwhile).
    virtual void Process_Pending_Events() = 0;
    // Modal warning with Yes and No (console: standard error, answer from
    // standard input). True for Yes and for a dialog closed another way.
    virtual bool Ask_Yes_No(const std::string& text) = 0;
    // WAIT (no events let through) and PAUSE (events let through all along).
    virtual void Wait_Milliseconds(int milliseconds, bool process_events) = 0;
    // Text printed on FORM0; the console also writes it to standard output.
    virtual void Echo_Print(const std::string& text, bool end_line) = 0;
    // Modal message box of a program, with OK, or with Yes and No (console:
    // standard error, answer from standard input). 1 for OK or Yes, 2 for No,
    // 0 when the box was closed another way.
    virtual int Show_Message_Box(Message_Box_Kind kind, const std::string& text, bool yes_no) = 0;
    // Modal input dialog showing text first. True for OK, with text holding
    // what was left in it; false for Cancel (console: end of input).
    virtual bool Ask_Input_Text(const std::string& caption, const std::string& prompt, std::string& text) = 0;
    // File dialog of an OPEN_DIALOG (save false) or SAVE_DIALOG (save true)
    // with its filter (descriptions and patterns alternating, separated by
    // vertical bars: "Text|*.txt|All|*.*") and its first folder. True with
    // name holding the chosen file; false when cancelled (console: standard
    // error, the name from standard input; end of input or an empty line
    // is a cancel).
    virtual bool Ask_File_Name(bool save, const std::string& filter, const std::string& folder,
                               std::string& name) = 0;
    // Keyboard INPUT from FORM0 in console mode: the next line of standard
    // input (the end of input reads as Enter alone, with input_ended set:
    // no later line will come). False when the keys are to be typed on the
    // main window.
    virtual bool Read_Keyboard_Line(std::string&, bool& input_ended) {
        input_ended = false;
        return false;
    }
    // True once the application was asked to end: nothing more of the program runs.
    virtual bool Ending() const { return false; }
    // Hands an encoded address (a "mailto:" address) to the desktop's
    // handler of its scheme. False when none could take it; a host without
    // a desktop has none.
    virtual bool Open_Url(const std::string&) { return false; }
    // Makes the window system and FORM0 for a run that started without
    // them (Run_State::Windows_Deferred), and clears that flag. Hosts that
    // make them at start never defer them.
    virtual void Create_Windows() {}
};

// A host that shows nothing and ignores every request; for runs without a front end.
class Silent_Host : public Host_Services {
  public:
    void Show_Error_Box(const std::string&) override {}
    void Send_To_Editor(const std::string&) override {}
    void Request_Terminate(int) override {}
    void Process_Pending_Events() override {}
    bool Ask_Yes_No(const std::string&) override { return true; }
    void Wait_Milliseconds(int, bool) override {}
    void Echo_Print(const std::string&, bool) override {}
    int Show_Message_Box(Message_Box_Kind, const std::string&, bool) override { return 1; }
    bool Ask_Input_Text(const std::string&, const std::string&, std::string&) override { return true; }
    bool Ask_File_Name(bool, const std::string&, const std::string&, std::string&) override { return false; }
    // No one types: every keyboard INPUT gets Enter alone at once.
    bool Read_Keyboard_Line(std::string& line, bool& input_ended) override {
        line.clear();
        input_ended = true;
        return true;
    }
};

} // namespace kestrilon
