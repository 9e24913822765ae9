/*
 * Messages and questions go one of two ways, chosen by the Console flag: a line on standard error
 * with the answer read from standard input, or a box of the window system, which is loaded on
 * demand. Console text is Windows-1252 inside the program and UTF-8 outside, converted at the read
 * and write functions. Each question runs Check_Termination_Request once the user has answered,
 * before the answer is handed back. Request_Terminate sets Terminating and Status, and the wait
 * that processes events polls that flag to stop early.
 */
#include "core/start/interpreter_host.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <thread>

#include "core/run/event_pass_pacing.h"
#include "core/run/window_system.h"
#include "core/system/editor_channel.h"
#include "core/system/termination_signals.h"
#include "core/system/windows1252.h"
#include "core/values/text_limits.h"

namespace kestrilon {

void Write_Console_Error_Line(const std::string& text) {
    const std::string line = Cp1252_To_Utf8(text) + "\n";
    std::fflush(stdout); // keep the order of output and messages on a shared terminal
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// Nothing is flushed here: the text may stay in the stdout buffer until Echo_Print ends a line, an
// error line is written or a keyboard read begins.
void Write_Console_Output(const std::string& text) {
    const std::string utf8 = Cp1252_To_Utf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

// False needs end of input before any byte. An empty line gives true with empty text, and a last
// line without a line feed still counts as a line.
bool Read_Console_Line(std::string& line) {
    line.clear();
    int c;
    bool any = false;
    while ((c = std::getchar()) != EOF) {
        any = true;
        if (c == '\n') break;
        // The new length is checked before the byte is added, so input that never sends a line
        // feed meets the check as it grows.
        Check_Built_Length(line.size() + 1);
        line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Converted once the line is whole, because a UTF-8 character can span several of the bytes
    // read one at a time above.
    line = Utf8_To_Cp1252(line);
    return any;
}

void Interpreter_Host::Show_Error_Box(const std::string& text) {
    if (Console) {
        Write_Console_Error_Line(text);
        return;
    }
    Load_Window_System().Show_Box(Window_Box::Fault, text, *this);
}

void Interpreter_Host::Send_To_Editor(const std::string& text) { Send_Text_To_Editor(text); }

void Interpreter_Host::Request_Terminate(int exit_status) {
    if (!Terminating) Status = exit_status; // the first reason to end is the one reported
    Terminating = true;
    // A later request passes on the first status again: after calls with 2 and then 1, the event
    // loop is told 2 both times. With no window system loaded, the flag alone carries the request.
    if (Window_System* windows = Window_System_Loaded()) windows->Exit_Event_Loop(Status);
}

// Paced: statements in tight loops call this, and a pass that finds nothing
// still costs a system call. Before a console run has made its windows there
// is nothing to let through; that a pass was asked for is noted, so that
// the windows' first events go through when they are made.
void Interpreter_Host::Process_Pending_Events() {
    Window_System* windows = Window_System_Loaded();
    if (!windows || !windows->Application_Made()) {
        Pass_Asked_Before_Windows = true;
        return;
    }
    if (Event_Pass_Due()) windows->Process_Events();
}

void Interpreter_Host::Create_Windows() {
    if (!Windows_Maker) return;
    // Moved out and cleared before it runs, so a nested call finds no maker and returns. The
    // explicit nullptr is needed because a moved-from std::function has an unspecified value.
    const std::function<void()> maker = std::move(Windows_Maker);
    Windows_Maker = nullptr;
    maker();
}

} // namespace kestrilon

namespace kestrilon {

bool Interpreter_Host::Ask_Yes_No(const std::string& text) {
    if (Console) {
        Write_Console_Error_Line(text);
        std::string answer;
        const bool answered = Read_Console_Line(answer);
        Check_Termination_Request();
        // End of input counts as yes, and so does every answer but "n" or "no" in either case:
        // "No" gives false, an empty line or "nope" gives true.
        if (!answered) return true;
        // The cast to unsigned char is required: tolower is undefined for negative values, which
        // Windows-1252 letters above 127 can be as plain char.
        for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return !(answer == "n" || answer == "no");
    }
    const int pressed = Load_Window_System().Show_Box(Window_Box::Question, text, *this);
    Check_Termination_Request();
    return pressed != 2;
}

void Interpreter_Host::Wait_Milliseconds(int milliseconds, bool process_events) {
    // A termination signal, or a request to end made by an event (a script
    // that failed, FORM0 closed), cuts the wait short; the loop then ends the run.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto elapsed = [start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    // Sleeping in slices of at most 50 ms lets a termination signal be noticed soon: a wait of 120
    // ms sleeps about 50, 50 and 20.
    if (!process_events) {
        while (Pending_Termination_Signal() == 0 && elapsed() < milliseconds)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::min<long long>(50, milliseconds - elapsed())));
        return;
    }
    // The body runs before the test, so a wait of 0 still asks for an event pass.
    // Want_Event_Pass_Now comes first each time because Process_Pending_Events goes ahead only
    // when Event_Pass_Due agrees.
    do {
        Want_Event_Pass_Now();
        Process_Pending_Events();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (elapsed() <= milliseconds && Pending_Termination_Signal() == 0 && !Terminating);
}

bool Interpreter_Host::Open_Url(const std::string& address) { return Load_Window_System().Open_Url(address); }

bool Interpreter_Host::Read_Keyboard_Line(std::string& line, bool& input_ended) {
    input_ended = false;
    // The result says whether there is a console to read from; the end of input is reported apart,
    // as true with input_ended set and an empty line.
    if (!Console) return false;
    std::fflush(stdout); // the prompt shows before the line is read
    input_ended = !Read_Console_Line(line);
    Check_Termination_Request();
    return true;
}

void Interpreter_Host::Echo_Print(const std::string& text, bool end_line) {
    if (!Console) return;
    Write_Console_Output(end_line ? text + "\n" : text);
    if (end_line) std::fflush(stdout);
}

} // namespace kestrilon

namespace kestrilon {
namespace {

// The console shows a dialog's text as one line: each line break becomes a blank.
std::string One_Line(const std::string& text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            // A pair of different line-end characters is one break: "a\r\nb" becomes "a b", while
            // "a\n\nb" keeps two blanks.
            if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c) ++i;
            line += ' ';
        } else {
            line += c;
        }
    }
    return line;
}

bool Is_No(std::string answer) {
    for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return answer == "n" || answer == "no";
}

} // namespace

int Interpreter_Host::Show_Message_Box(Message_Box_Kind kind, const std::string& text, bool yes_no) {
    if (Console) {
        Write_Console_Error_Line(One_Line(text));
        std::string answer;
        const bool answered = Read_Console_Line(answer);
        Check_Termination_Request();
        if (!answered) return 1;
        // 2 stands for no and needs both yes_no and a typed "n" or "no"; without yes_no, whatever
        // is typed gives 1, as end of input does.
        return yes_no && Is_No(answer) ? 2 : 1;
    }
    Window_Box box = Window_Box::Information;
    switch (kind) {
    case Message_Box_Kind::Confirmation: box = Window_Box::Confirmation; break;
    case Message_Box_Kind::Error: box = Window_Box::Error; break;
    case Message_Box_Kind::Information: break;
    case Message_Box_Kind::Warning: box = Window_Box::Warning; break;
    }
    const int pressed = Load_Window_System().Show_Box(box, text, *this, yes_no);
    Check_Termination_Request();
    return pressed;
}

bool Interpreter_Host::Ask_Input_Text(const std::string& caption, const std::string& prompt, std::string& text) {
    if (Console) {
        Write_Console_Error_Line(One_Line(caption.empty() ? prompt : caption + ": " + prompt));
        std::string answer;
        const bool answered = Read_Console_Line(answer);
        Check_Termination_Request();
        // At end of input the caller's text stays as it was. An empty line, however, is accepted
        // and makes the text empty.
        if (!answered) return false;
        text = answer;
        return true;
    }
    const bool accepted = Load_Window_System().Ask_Input_Text(caption, prompt, text, *this);
    Check_Termination_Request();
    return accepted;
}

bool Interpreter_Host::Ask_File_Name(bool save, const std::string& filter, const std::string& folder,
                                     std::string& name) {
    if (Console) {
        std::string line = save ? "Save file" : "Open file";
        if (!filter.empty()) line += " [" + filter + "]";
        if (!folder.empty()) line += " in " + folder;
        Write_Console_Error_Line(One_Line(line));
        std::string answer;
        const bool answered = Read_Console_Line(answer);
        Check_Termination_Request();
        // Unlike in Ask_Input_Text, an empty line means that no file was chosen, and name is left
        // unchanged.
        if (!answered || answer.empty()) return false;
        name = answer;
        return true;
    }
    const bool chosen = Load_Window_System().Ask_File_Name(save, filter, folder, name, *this);
    Check_Termination_Request();
    return chosen;
}

} // namespace kestrilon
