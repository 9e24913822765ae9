#pragma once
// A host for tests: records what the run shows, sends and asks for.
#include <functional>
#include <string>
#include <vector>

#include "core/run/host_services.h"

namespace kestrilon {

class Recording_Host : public Host_Services {
  public:
    std::vector<std::string> Boxes;
    std::vector<std::string> Editor_Texts;
    int Terminate_Requests = 0;
    int Last_Exit_Status = -1;
    int Event_Passes = 0;
    std::vector<std::string> Questions;
    std::vector<bool> Answers; // given in order; Yes when they run out
    long long Waited = 0;
    std::string Printed;       // echoed PRINT output, "\n" where a line ends
    // Program message boxes: the text shown and the answers given in order
    // (1 OK or Yes, 2 No, 0 closed); 1 when they run out.
    std::vector<std::string> Message_Boxes;
    std::vector<Message_Box_Kind> Message_Box_Kinds;
    std::vector<int> Message_Box_Answers;
    // Input dialogs: "caption|prompt|initial text" shown, and the texts
    // entered in order; an absent entry (answers run out) is a Cancel.
    std::vector<std::string> Input_Dialogs;
    std::vector<std::string> Input_Answers;
    // File dialogs: "Open|filter|folder" or "Save|filter|folder" shown, and
    // the names chosen in order; an absent entry (names run out) is a Cancel.
    std::vector<std::string> File_Dialogs;
    std::vector<std::string> File_Answers;

    // Addresses handed to the desktop's handler; Url_Handler false: none takes them.
    // Requests to make the windows of a run that has none; the run's flag
    // is the test's to clear (Windows_Run), as the application would.
    int Windows_Made = 0;
    std::function<void()> Windows_Run;
    void Create_Windows() override {
        ++Windows_Made;
        if (Windows_Run) Windows_Run();
    }

    std::vector<std::string> Opened_Urls;
    bool Url_Handler = true;
    bool Open_Url(const std::string& address) override {
        Opened_Urls.push_back(address);
        return Url_Handler;
    }

    // Keyboard INPUT from FORM0: when Keyboard_From_Lines is set, the lines
    // in order, as console mode reads them (empty when they run out).
    bool Keyboard_From_Lines = false;
    std::vector<std::string> Keyboard_Lines;
    bool Read_Keyboard_Line(std::string& line, bool& input_ended) override {
        input_ended = false;
        if (!Keyboard_From_Lines) return false;
        line.clear();
        input_ended = Keyboard_Lines.empty();
        if (!Keyboard_Lines.empty()) {
            line = Keyboard_Lines.front();
            Keyboard_Lines.erase(Keyboard_Lines.begin());
        }
        return true;
    }

    void Show_Error_Box(const std::string& text) override { Boxes.push_back(text); }
    void Send_To_Editor(const std::string& text) override { Editor_Texts.push_back(text); }
    void Request_Terminate(int status) override {
        ++Terminate_Requests;
        Last_Exit_Status = status;
    }
    // Runs at every pass that lets events through: a test's user acts here.
    std::function<void(int pass)> On_Event_Pass;
    void Process_Pending_Events() override {
        ++Event_Passes;
        if (On_Event_Pass) On_Event_Pass(Event_Passes);
    }
    bool Ending() const override { return Terminate_Requests > 0; }
    bool Ask_Yes_No(const std::string& text) override {
        Questions.push_back(text);
        if (Answers.empty()) return true;
        const bool answer = Answers.front();
        Answers.erase(Answers.begin());
        return answer;
    }
    void Wait_Milliseconds(int milliseconds, bool) override { Waited += milliseconds; }
    void Echo_Print(const std::string& text, bool end_line) override {
        Printed += text;
        if (end_line) Printed += "\n";
    }
    int Show_Message_Box(Message_Box_Kind kind, const std::string& text, bool) override {
        Message_Boxes.push_back(text);
        Message_Box_Kinds.push_back(kind);
        if (Message_Box_Answers.empty()) return 1;
        const int answer = Message_Box_Answers.front();
        Message_Box_Answers.erase(Message_Box_Answers.begin());
        return answer;
    }
    bool Ask_Input_Text(const std::string& caption, const std::string& prompt, std::string& text) override {
        Input_Dialogs.push_back(caption + "|" + prompt + "|" + text);
        if (Input_Answers.empty()) return false;
        text = Input_Answers.front();
        Input_Answers.erase(Input_Answers.begin());
        return true;
    }
    bool Ask_File_Name(bool save, const std::string& filter, const std::string& folder, std::string& name) override {
        File_Dialogs.push_back(std::string(save ? "Save" : "Open") + "|" + filter + "|" + folder);
        if (File_Answers.empty()) return false;
        name = File_Answers.front();
        File_Answers.erase(File_Answers.begin());
        return true;
    }
};

} // namespace kestrilon
