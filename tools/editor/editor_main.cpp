// kestrilon-editor [--start INTERPRETER] [--timeout SECONDS] [--kind N]
//                  [--then-send MILLISECONDS PROGRAM2] [PROGRAM]
// Plays the editor's part of the editor channel: listens as the editor, sends
// PROGRAM to a waiting interpreter (started first with --start), prints every
// text it receives as one UTF-8 line, and exits after "-2/Close" or an error
// text. See docs/editor-channel.md.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/system/editor_channel.h"
#include "core/system/windows1252.h"
#include "core/system/whole_file.h"

// Handed to posix_spawn so that the interpreter inherits this process's environment.
extern char** environ;

using namespace kestrilon;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Usage =
    "usage: kestrilon-editor [--start INTERPRETER] [--timeout SECONDS] [--kind N]\n"
    "                        [--then-send MILLISECONDS PROGRAM2] [PROGRAM]\n"
    "  --start INTERPRETER  start this interpreter (without a program) and send PROGRAM to it\n"
    "  --timeout SECONDS    give up after this long (exit status 3); default: wait for ever\n"
    "  --kind N             data kind of the program message (default 40)\n"
    "  --then-send MILLISECONDS PROGRAM2\n"
    "                       that long after PROGRAM was taken, send PROGRAM2 too\n"
    "Without PROGRAM it only listens and prints what it receives.\n"
    "Exit status: 0 after \"-2/Close\" or an error text, 1 on failure, 2 on a bad command line, 3 on time-out.\n";

// An empty text means the option was not given, and a time-out of 0 means no limit.
struct Editor_Options {
    std::string Interpreter, Program, Second_Program;
    long Timeout_Seconds = 0;
    long Second_Delay_Milliseconds = 0;
    std::uint32_t Kind = Editor_Program_Kind;
};

// Accepts plain digits, so signs, spaces and empty texts fail. Ten digits are enough for
// 4294967295 and keep std::stol within a 64-bit long, where it cannot throw. The value is stored
// even when it exceeds the limit, so use it after a true result.
bool Parse_Number(const std::string& text, long limit, long& value) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stol(text);
    return value <= limit;
}

bool Parse(int argc, char** argv, Editor_Options& options, std::string& error) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Checked before any branch steps on to the value, so that args[++i] stays inside the
        // list. The value itself may begin with a dash.
        if ((a == "--start" || a == "--timeout" || a == "--kind") && i + 1 >= args.size()) {
            error = "option " + a + " needs a value";
            return false;
        }
        long number = 0;
        if (a == "--then-send") {
            if (i + 2 >= args.size()) {
                error = "option --then-send needs two values";
                return false;
            }
            if (!Parse_Number(args[++i], 600000, number)) {
                error = "--then-send needs a whole number of milliseconds up to 600000";
                return false;
            }
            options.Second_Delay_Milliseconds = number;
            options.Second_Program = args[++i];
        } else if (a == "--start") {
            options.Interpreter = args[++i];
        } else if (a == "--timeout") {
            // The limit is 31536000 seconds, a year of 365 days.
            if (!Parse_Number(args[++i], 86400 * 365, number)) {
                error = "--timeout needs a whole number of seconds";
                return false;
            }
            options.Timeout_Seconds = number;
        } else if (a == "--kind") {
            if (!Parse_Number(args[++i], 4294967295L, number)) {
                error = "--kind needs a whole number from 0 to 4294967295";
                return false;
            }
            options.Kind = static_cast<std::uint32_t>(number);
        } else if (a.size() > 1 && a[0] == '-') {
            error = "unknown option " + a;
            return false;
        } else if (options.Program.empty()) {
            // A lone "-" also arrives here and is taken as a file name, because the option test
            // wants more than one character.
            options.Program = a;
        } else {
            error = "only one program file can be sent";
            return false;
        }
    }
    // These checks wait until the whole line is read because options and PROGRAM may come in any
    // order. The caller must pass in an empty error, as the result is judged by it.
    if (!options.Interpreter.empty() && options.Program.empty()) error = "--start needs a PROGRAM to send";
    if (!options.Second_Program.empty() && options.Program.empty()) error = "--then-send needs a PROGRAM to send first";
    return error.empty();
}

// Every text ends the session except a caption notification ("-3/...").
bool Is_Final_Text(const std::string& text) { return text.rfind("-3/", 0) != 0; }

// Holds one exchange with an interpreter: the listening socket, the time limit and the child
// process, if one was started. It keeps a reference to the options, which must outlive it.
class Session {
  public:
    explicit Session(const Editor_Options& options) : Options(options) {
        // The clock starts here, so the limit covers starting and sending as well as waiting.
        if (options.Timeout_Seconds > 0) Deadline = Clock::now() + std::chrono::seconds(options.Timeout_Seconds);
    }
    // Covers the early returns of Run, so a failed session does not leave its interpreter running.
    ~Session() {
        if (Child > 0) Stop_Child();
    }

    // The result is the exit status. Listening comes before the interpreter starts, so that its
    // first text finds a socket. Both program files are read before that too, so an unreadable one
    // ends the session with nothing started.
    int Run() {
        std::string directory, error;
        if (!Channel_Directory(true, directory, error)) return Fail(error);
        if (!Listener.Listen(Editor_Socket_Path(directory), error)) return Fail(error);
        std::string program, second_program;
        if (!Options.Program.empty() && !Read_Program(Options.Program, program, error)) return Fail(error);
        if (!Options.Second_Program.empty() && !Read_Program(Options.Second_Program, second_program, error))
            return Fail(error);
        if (!Options.Interpreter.empty() && !Start_Interpreter(error)) return Fail(error);
        if (!Options.Program.empty() && !Send_Program(program, error)) return Fail(error);
        if (!Options.Second_Program.empty()) {
            // A status means the session is over; an empty result means the delay passed and the
            // second program can go.
            if (const auto status = Serve_For(Options.Second_Delay_Milliseconds)) return *status;
            if (!Send_Program(second_program, error)) return Fail(error);
        }
        return Serve();
    }

  private:
    int Fail(const std::string& message) {
        std::fprintf(stderr, "kestrilon-editor: %s\n", message.c_str());
        return 1;
    }

    bool Timed_Out() const { return Deadline && Clock::now() >= *Deadline; }

    bool Read_Program(const std::string& path, std::string& program, std::string& error) {
        return Read_Whole_File(path, program, error, "the program file");
    }

    bool Start_Interpreter(std::string& error) {
        std::string program_name = Options.Interpreter;
        char* argv[] = {program_name.data(), nullptr};
        // posix_spawn returns the error number itself instead of setting errno, and it does not
        // search PATH. After a failure the child's number is unspecified, hence the reset to 0.
        const int failure = posix_spawn(&Child, Options.Interpreter.c_str(), nullptr, nullptr, argv, environ);
        if (failure != 0) {
            Child = 0;
            error = "cannot start '" + Options.Interpreter + "': " + std::strerror(failure);
            return false;
        }
        return true;
    }

    // A just-started interpreter needs a moment before it listens: retry until
    // it takes the program, it ends, or time runs out.
    bool Send_Program(const std::string& program, std::string& error) {
        // A child of our own gets 60 seconds to start up, an interpreter that should already be
        // running gets 2. On giving up, error still holds the reason of the last attempt.
        const auto give_up = Clock::now() + std::chrono::seconds(Child > 0 ? 60 : 2);
        for (;;) {
            if (Send_Program_To_Interpreter(Options.Kind, program, 10000, error)) return true;
            if (Child > 0 && Child_Ended()) {
                error = "the interpreter ended before it took the program";
                return false;
            }
            if (Timed_Out() || Clock::now() >= give_up) return false;
            usleep(50 * 1000);
        }
    }

    // Needs Child above 0, since waitpid with 0 would wait for any child of the process group.
    // WNOHANG makes it return at once, with 0 while the child still runs. Once the child is reaped
    // its number may be reused, so it is forgotten here.
    bool Child_Ended() {
        int status = 0;
        if (waitpid(Child, &status, WNOHANG) != Child) return false;
        Child = 0;
        return true;
    }

    // Call it with Child above 0: kill with 0 would signal this whole process group. The wait
    // blocks until the child has ended.
    void Stop_Child() {
        kill(Child, SIGTERM);
        waitpid(Child, nullptr, 0);
        Child = 0;
    }

    // Prints the texts of every waiting connection; true once a final text came.
    bool Serve_Waiting() {
        for (int fd = Listener.Accept_Same_User(); fd >= 0; fd = Listener.Accept_Same_User()) {
            std::string text;
            const bool received = Read_Text_Frame(fd, text, 5000);
            // The acknowledgement is one byte, sent after the whole text has arrived and before it
            // is printed.
            if (received) Write_All(fd, std::string_view(&Channel_Ack, 1), 1000);
            Close_Descriptor(fd);
            if (!received) continue; // malformed or silent: nothing to print
            const std::string line = Cp1252_To_Utf8(text) + "\n";
            std::fwrite(line.data(), 1, line.size(), stdout);
            // Flushed line by line so that a program reading through a pipe sees each text as it
            // comes.
            std::fflush(stdout);
            if (Is_Final_Text(text)) return true;
        }
        return false;
    }

    // Prints what arrives for the given time before the second program is
    // sent; a status when the session cannot go on to send it.
    std::optional<int> Serve_For(long milliseconds) {
        // With a delay of 0 the loop is skipped and the second program is sent at once.
        const auto until = Clock::now() + std::chrono::milliseconds(milliseconds);
        while (Clock::now() < until) {
            if (Serve_Waiting()) {
                Wait_For_Child_End();
                return Fail("the first program ended before the second one was sent");
            }
            if (Child > 0 && Child_Ended()) {
                // Prints what the interpreter sent just before it ended. The result does not
                // matter, as the session fails either way.
                Serve_Waiting();
                return Fail("the interpreter ended before the second program was sent");
            }
            if (Timed_Out()) {
                std::fprintf(stderr, "kestrilon-editor: time-out after %ld seconds\n", Options.Timeout_Seconds);
                return 3;
            }
            // Wakes early when a connection arrives, and otherwise after 50 ms so that the child
            // and the time limit are looked at again.
            pollfd entry{Listener.Descriptor(), POLLIN, 0};
            poll(&entry, 1, 50);
        }
        return std::nullopt;
    }

    int Serve() {
        for (;;) {
            if (Serve_Waiting()) {
                Wait_For_Child_End();
                return 0;
            }
            // The child is checked after the waiting texts, and those are then read once more,
            // because it may report and end between the two steps.
            if (Child > 0 && Child_Ended()) {
                if (Serve_Waiting()) return 0; // a text sent just before the end
                return Fail("the interpreter ended without sending \"-2/Close\" or an error text");
            }
            if (Timed_Out()) {
                std::fprintf(stderr, "kestrilon-editor: time-out after %ld seconds\n", Options.Timeout_Seconds);
                return 3;
            }
            pollfd entry{Listener.Descriptor(), POLLIN, 0};
            poll(&entry, 1, 100);
        }
    }

    // The interpreter ends once it has reported; give it a moment, then stop it.
    void Wait_For_Child_End() {
        // Without a started child this returns at once. Otherwise the child has 5 seconds to end
        // by itself, checked every 20 ms, before it is sent SIGTERM.
        const auto limit = Clock::now() + std::chrono::seconds(5);
        while (Child > 0 && !Child_Ended() && Clock::now() < limit) usleep(20 * 1000);
        if (Child > 0) Stop_Child();
    }

    const Editor_Options& Options;
    // Empty when no time-out was asked for, in which case Timed_Out stays false.
    std::optional<Clock::time_point> Deadline;
    Socket_Listener Listener;
    // 0 means that no child is running, either because none was started or because it has been
    // reaped.
    pid_t Child = 0;
};

} // namespace

int main(int argc, char** argv) {
    // Help is recognised as the first argument; later on the line these words go through the
    // ordinary option parsing.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    Editor_Options options;
    std::string error;
    if (!Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "kestrilon-editor: %s\n%s", error.c_str(), Usage);
        return 2;
    }
    // Writing to a connection the other side has closed then returns an error instead of ending
    // this process.
    std::signal(SIGPIPE, SIG_IGN);
    Session session(options);
    return session.Run();
}
