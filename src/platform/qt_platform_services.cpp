// The platform services on Qt Core, and their registration (from the
// module's entry point, or at start where their code is linked in).
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <cstdio>

#include "core/system/platform_services.h"
#include "platform/shared/qstring_cp1252.h"
#include "platform/shared/qt_messages.h"
#include "generated/interface_stamp.h"

namespace kestrilon {
namespace {

// The program shares the console's output but never takes the lines meant
// for the interpreter's own INPUT.
void Prepare_Process(QProcess& process, const Program_Command& command) {
    process.setProgram(QString::fromStdString(command.Program));
    // Passed as one list item, so an argument with blanks reaches the program whole.
    if (command.Has_Argument) process.setArguments({Cp1252_To_QString(command.Argument)});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Text still in the interpreter's buffer has to go out first, or it could appear after the
    // program's output.
    std::fflush(stdout);
}

// A program that runs beside the interpreter and can be waited for. The constructor only sets the
// process up; Start launches it and has to come before Wait.
class Qt_Child_Program final : public Child_Program {
  public:
    explicit Qt_Child_Program(const Program_Command& command) { Prepare_Process(Process, command); }
    bool Start() {
        Process.start();
        // -1 sets no time limit; false means the program could not be started.
        return Process.waitForStarted(-1);
    }
    bool Wait(int milliseconds) override {
        // waitForFinished also returns false for a process that has already ended, so the state is
        // checked too: a program still running after the time-out gives false.
        return Process.waitForFinished(milliseconds) || Process.state() == QProcess::NotRunning;
    }

  private:
    QProcess Process; // its destruction stops a program that still runs
};

class Qt_Platform_Services final : public Platform_Services {
  public:
    std::string Local_Date_Text() override {
        return QString_To_Cp1252(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    }
    std::string Local_Time_Text() override {
        return QString_To_Cp1252(QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
    }
    std::string Local_Date_Time_Text() override {
        const QDateTime now = QDateTime::currentDateTime();
        const QLocale locale = QLocale::system();
        return QString_To_Cp1252(locale.toString(now.date(), QLocale::ShortFormat) + "|" +
                                 locale.toString(now.time(), QLocale::LongFormat));
    }

    std::string Current_Folder_Text() override {
        return QString_To_Cp1252(QDir::toNativeSeparators(QDir::currentPath()));
    }
    std::vector<std::string> Current_Folder_Names() override {
        // The list includes . and .., hidden names and, through System, entries such as sockets
        // and broken links; the order ignores case.
        const QStringList names = QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System,
                                                            QDir::Name | QDir::IgnoreCase);
        std::vector<std::string> result;
        result.reserve(static_cast<std::size_t>(names.size()));
        for (const QString& name : names)
            result.push_back(QString_To_Cp1252(name));
        return result;
    }

    void Start_Detached_Program(const Program_Command& command) override {
        QProcess process;
        Prepare_Process(process, command);
        // The local QProcess may end here: a detached program runs on without it, unlike the
        // program of a Qt_Child_Program.
        process.startDetached();
    }
    std::unique_ptr<Child_Program> Start_Child_Program(const Program_Command& command) override {
        auto child = std::make_unique<Qt_Child_Program>(command);
        // A null result tells the caller that the start failed; otherwise the caller owns the
        // object and with it the program's life.
        if (!child->Start()) return nullptr;
        return child;
    }

    void Quiet_Library_Messages() override { Install_Quiet_Qt_Messages(); }
};

// A local static is built at the first call, so registration during static initialisation and the
// exported entry get the same finished object, whichever comes first.
Qt_Platform_Services* The_Platform_Services() {
    static Qt_Platform_Services services;
    return &services;
}

// Where the code is linked into the process (tests, tools), it is there from the start.
const bool Registered_At_Start = [] {
    Register_Platform_Services(The_Platform_Services());
    return true;
}();

} // namespace
} // namespace kestrilon

extern "C" {
// C linkage keeps the plain name that a symbol lookup asks for, and default visibility exports it
// even from a build that hides symbols by default.
__attribute__((visibility("default"))) int kestrilon_platform_interface_version() {
    return kestrilon::Interface_Stamp;
}
__attribute__((visibility("default"))) kestrilon::Platform_Services* kestrilon_platform_services() {
    return kestrilon::The_Platform_Services();
}
}
