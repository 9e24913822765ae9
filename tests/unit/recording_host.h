#pragma once
// A host for tests: records what the run shows, sends and asks for.
#include <string>
#include <vector>

#include "host/host_services.h"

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

    void Show_Error_Box(const std::string& text) override { Boxes.push_back(text); }
    void Send_To_Editor(const std::string& text) override { Editor_Texts.push_back(text); }
    void Request_Terminate(int status) override {
        ++Terminate_Requests;
        Last_Exit_Status = status;
    }
    void Process_Pending_Events() override { ++Event_Passes; }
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
};

} // namespace kestrilon
