#pragma once
// What the run needs from its surroundings: a window application, the console
// runner, or a test double. Keeps the run state free of any particular front end.
#include <string>

namespace kestrilon {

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
};

} // namespace kestrilon
