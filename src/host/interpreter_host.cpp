/*
 * Carries out a run's requests to its surroundings, in a message box or on the console, and
 * converts the program's Windows-1252 text to UTF-8 or QString on the way out. Console selects the
 * form of an error; Status and Terminating hold the outcome of the first request to end.
 */
#include "host/interpreter_host.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

#include "platform/editor_channel.h"
#include "platform/windows1252.h"

namespace kestrilon {

void Write_Console_Error_Line(const std::string& text) {
    const std::string line = Cp1252_To_Utf8(text) + "\n";
    std::fflush(stdout); // keep the order of output and messages on a shared terminal
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void Write_Console_Output(const std::string& text) {
    const std::string utf8 = Cp1252_To_Utf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void Interpreter_Host::Show_Error_Box(const std::string& text) {
    if (Console) {
        Write_Console_Error_Line(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("KESTRILON"),
                    Cp1252_To_QString(text), QMessageBox::Ok);
    box.exec();
}

void Interpreter_Host::Send_To_Editor(const std::string& text) { Send_Text_To_Editor(text); }

// The event loop gets the kept status on each call: after requests with 2 and then 0, both calls
// exit with 2.
void Interpreter_Host::Request_Terminate(int exit_status) {
    if (!Terminating) Status = exit_status; // the first reason to end is the one reported
    Terminating = true;
    QCoreApplication::exit(Status);
}

void Interpreter_Host::Process_Pending_Events() { QCoreApplication::processEvents(); }

} // namespace kestrilon
