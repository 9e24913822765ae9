/*
 * Checks the local socket link between an editor and the interpreter, from the bytes of a frame to
 * a program taken over by the main form. The frame tests need only strings; the others use a
 * temporary folder, named in an environment variable, from which both ends derive their socket
 * paths. Texts go to a listener that plays the editor on a thread, and count as sent only once it
 * acknowledges them. Programs go the other way: a client thread sends while the test's own thread
 * serves the Qt events the receiver depends on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "core/start/launch_options.h"
#include "windows/shell/main_window.h"
#include "windows/shell/program_receiver.h"
#include "test_application.h"

using namespace kestrilon;

namespace {


// Runs a blocking client on a thread while this thread serves Qt's events,
// as the interpreter's event loop would.
template <class Work> auto Serve_Events_While(Work work) {
    // The client stores its result before it sets this flag, and the result is read only after the
    // join, so the two threads do not touch it at the same time.
    std::atomic<bool> done{false};
    // The result exists before the work has run, so its type needs a default value; work that
    // returns nothing cannot be used, which is why one caller below returns true.
    decltype(work()) result{};
    std::thread client([&] {
        result = work();
        done = true;
    });
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The short sleep keeps the loop from using a whole processor while the client waits for
        // the other end.
        usleep(1000);
    }
    client.join();
    // One more pass handles events that arrived as the client finished, such as its connection
    // closing.
    QCoreApplication::processEvents();
    return result;
}

// Connects without the channel's own sender, so that a test can write broken frames. Returns -1
// when nobody listens; otherwise the caller owns the descriptor and must close it.
int Raw_Connect(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

class Editor_Channel : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be an array of its
        // own and not a pointer to a literal. The folder it makes is open to its owner only, as
        // the channel demands.
        char pattern[] = "/tmp/kestrilon-channel-XXXXXX";
        Directory = mkdtemp(pattern);
        setenv(Channel_Directory_Variable, Directory.c_str(), 1);
    }
    void TearDown() override {
        // The variable goes first, so that nothing later in the process is pointed at a folder
        // that no longer exists.
        unsetenv(Channel_Directory_Variable);
        std::filesystem::remove_all(Directory);
    }
    std::string Directory;
};

} // namespace

TEST(Editor_Channel_Frames, LengthPrefixedFramesAreBoundedAndComplete) {
    std::string text;
    std::size_t used = 0;
    const std::string frame = Encode_Text_Frame("12/(47) OBJECT number out of range");
    EXPECT_EQ(Parse_Text_Frame(frame.substr(0, 3), text, used), Frame_Status::Incomplete);
    EXPECT_EQ(Parse_Text_Frame(frame.substr(0, frame.size() - 1), text, used), Frame_Status::Incomplete);
    // Bytes after the frame are left alone: used gives the frame's own size, so a caller can tell
    // where the next one begins.
    ASSERT_EQ(Parse_Text_Frame(frame + "extra", text, used), Frame_Status::Complete);
    EXPECT_EQ(text, "12/(47) OBJECT number out of range");
    EXPECT_EQ(used, frame.size());
    // Four bytes with no body are refused rather than called incomplete: the announced length
    // alone decides, before anything is gathered for it.
    EXPECT_EQ(Parse_Text_Frame(std::string("\xFF\xFF\xFF\xFF", 4), text, used), Frame_Status::Refused);

    std::uint32_t kind = 0;
    std::string bytes;
    // The explicit length of 3 keeps the zero byte, where a plain literal would end at "A".
    // Program bytes may hold zeros, and the parser must return them.
    const std::string program = Encode_Program_Frame(40, std::string("A\0B", 3));
    // The kind and the length take four bytes each, so seven bytes are one short of a full header.
    EXPECT_EQ(Parse_Program_Frame(program.substr(0, 7), kind, bytes, used), Frame_Status::Incomplete);
    ASSERT_EQ(Parse_Program_Frame(program, kind, bytes, used), Frame_Status::Complete);
    EXPECT_EQ(kind, 40u);
    EXPECT_EQ(bytes, std::string("A\0B", 3));
    std::string oversized = Encode_Program_Frame(40, "");
    // Byte 7 is the highest byte of the length, stored lowest byte first: 0x7F there means
    // 2130706432 bytes.
    oversized[7] = 0x7F; // announces almost 2 GiB
    EXPECT_EQ(Parse_Program_Frame(oversized, kind, bytes, used), Frame_Status::Refused);
}

TEST_F(Editor_Channel, TheFolderMustBePrivateToTheUser) {
    std::string directory, error;
    const std::string inner = Directory + "/made";
    setenv(Channel_Directory_Variable, inner.c_str(), 1);
    EXPECT_FALSE(Channel_Directory(false, directory, error)); // not there, not asked to create
    ASSERT_TRUE(Channel_Directory(true, directory, error)) << error;
    struct stat info {};
    ASSERT_EQ(stat(inner.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries, leaving only the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    chmod(inner.c_str(), 0755);
    // Being asked to create does not mean repairing: a folder that exists with wider permissions
    // is refused, not narrowed.
    EXPECT_FALSE(Channel_Directory(true, directory, error));
    EXPECT_NE(error.find("open to other users"), std::string::npos) << error;

    const std::string file = Directory + "/plain";
    // Only the file itself is wanted, so the descriptor creat returns is closed at once.
    close(creat(file.c_str(), 0600));
    setenv(Channel_Directory_Variable, file.c_str(), 1);
    EXPECT_FALSE(Channel_Directory(true, directory, error));
    EXPECT_NE(error.find("not a directory"), std::string::npos) << error;
}

TEST_F(Editor_Channel, NoEditorMeansTheTextIsDropped) {
    EXPECT_FALSE(Send_Text_To_Editor("-2/Close"));
    // A socket file left by a dead editor: nothing answers there.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", Editor_Socket_Path(Directory).c_str());
    // Binding makes the socket file, and closing the descriptor does not remove it, which is the
    // state a crashed editor leaves behind.
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
    EXPECT_FALSE(Send_Text_To_Editor("-2/Close"));
    // ... and it does not keep a new editor from listening.
    Socket_Listener listener;
    std::string error;
    // A plain bind fails on a path that already exists, so the listener has to get past the
    // leftover file by itself.
    EXPECT_TRUE(listener.Listen(Editor_Socket_Path(Directory), error)) << error;
}

TEST_F(Editor_Channel, TextsAreDeliveredWholeAndAcknowledged) {
    Socket_Listener editor;
    std::string error;
    ASSERT_TRUE(editor.Listen(Editor_Socket_Path(Directory), error)) << error;
    std::string long_detail(300, 'x');
    long_detail += "\xE9\xE8"; // Windows-1252 bytes travel unchanged
    // The sizes run from an empty text, which still travels as a frame and is acknowledged, to
    // 200000 bytes, which may need several reads to arrive.
    const std::vector<std::string> texts = {"-1/(9) More NEXT than FOR",
                                            "12/(29) Not correct arithmetic expression : " + long_detail,
                                            std::string(200000, 'y'), ""};
    for (const std::string& text : texts) {
        std::string received;
        // The sender blocks until it is answered, so the editor's side needs a thread of its own.
        // It handles one connection for one text, and received is compared only after the join.
        std::thread editor_side([&] {
            pollfd entry{editor.Descriptor(), POLLIN, 0};
            poll(&entry, 1, 10000);
            const int fd = editor.Accept_Same_User();
            // The acknowledgement goes out only when the whole frame has been read, so a true
            // result from the sender means the text arrived complete.
            if (Read_Text_Frame(fd, received, 10000)) Write_All(fd, std::string_view(&Channel_Ack, 1), 1000);
            Close_Descriptor(fd);
        });
        EXPECT_TRUE(Send_Text_To_Editor(text, 10000));
        editor_side.join();
        EXPECT_EQ(received, text);
    }
}

TEST_F(Editor_Channel, AStuckEditorCannotHoldTheInterpreter) {
    // The system completes a connection to a listening socket before anyone accepts it, so the
    // sender does get through and then waits for an answer. Only its limit of 100 ms ends the
    // wait.
    Socket_Listener editor; // listens but never answers
    std::string error;
    ASSERT_TRUE(editor.Listen(Editor_Socket_Path(Directory), error)) << error;
    EXPECT_FALSE(Send_Text_To_Editor("-2/Close", 100));
}

TEST_F(Editor_Channel, TheReceiverTakesWellFormedProgramsOnly) {
    Ensure_Test_Application();
    Program_Receiver receiver;
    std::string error;
    ASSERT_TRUE(receiver.Listen(error)) << error;
    std::vector<std::pair<quint32, QByteArray>> received;
    // The signal is raised while this thread serves events, so the vector is filled on the same
    // thread that reads it later.
    QObject::connect(&receiver, &Program_Receiver::Program_Received,
                     [&](quint32 kind, const QByteArray& bytes) { received.emplace_back(kind, bytes); });
    const std::string path = Interpreter_Socket_Path(Directory);

    // Oversized: refused, the connection is closed without an acknowledgement.
    const bool oversized_closed = Serve_Events_While([&] {
        const int fd = Raw_Connect(path);
        std::string frame = Encode_Program_Frame(40, "");
        frame[7] = 0x7F;
        Write_All(fd, frame, 5000);
        char byte = 0;
        pollfd entry{fd, POLLIN, 0};
        poll(&entry, 1, 10000);
        // A recv of 0 bytes means the other end closed the connection; an acknowledgement would
        // have given 1.
        const bool closed = recv(fd, &byte, 1, 0) == 0;
        close(fd);
        return closed;
    });
    EXPECT_TRUE(oversized_closed);

    // Truncated: the sender leaves half-way.
    Serve_Events_While([&] {
        const int fd = Raw_Connect(path);
        // Ten bytes are the header of eight and "PR", two of the seven bytes it announces.
        Write_All(fd, Encode_Program_Frame(40, "PRINT 1").substr(0, 10), 5000);
        close(fd);
        return true;
    });
    EXPECT_TRUE(received.empty());

    // A good one still arrives afterwards, acknowledged.
    std::string send_error;
    // The length of 10 counts "PRINT 1", CR, LF and the closing zero, and the receiver must hand
    // on exactly these bytes. That it arrives at all shows that the two bad clients did not stop
    // the receiver.
    const bool sent = Serve_Events_While(
        [&] { return Send_Program_To_Interpreter(40, std::string("PRINT 1\r\n\0", 10), 10000, send_error); });
    EXPECT_TRUE(sent) << send_error;
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, 40u);
    EXPECT_EQ(received[0].second, QByteArray("PRINT 1\r\n\0", 10));
}

TEST_F(Editor_Channel, ASecondProgramIsIgnoredWhileTheFirstRuns) {
    Ensure_Test_Application();
    Launch_Options options; // no program: the interpreter waits for the editor
    TForm1 form(options, "/nonexistent/kestrilon");
    form.Start_Timer().stop(); // no run starts: the first program stays "running"
    ASSERT_TRUE(form.Listening_For_Editor());
    // Returns whether the program was acknowledged, which says nothing about whether the form took
    // it; the checks on the run state below tell that.
    auto send = [](std::uint32_t kind, const std::string& text) {
        return Serve_Events_While([&] {
            std::string error;
            return Send_Program_To_Interpreter(kind, text, 10000, error);
        });
    };
    Run_State& run = form.Run();
    EXPECT_TRUE(send(40, "FIRST\r\nPROGRAM"));
    EXPECT_TRUE(run.Program_Running);
    EXPECT_TRUE(run.Run_Requested);
    EXPECT_FALSE(run.Stand_Alone);
    // The text is cut into source lines at CR LF, and the line ends are not kept.
    EXPECT_EQ(run.Source_Lines, (std::vector<std::string>{"FIRST", "PROGRAM"}));

    EXPECT_TRUE(send(40, "SECOND")); // acknowledged, but ignored
    EXPECT_EQ(run.Source_Lines, (std::vector<std::string>{"FIRST", "PROGRAM"}));

    // No run takes place here, so the test clears by hand the two flags that the first program
    // set.
    run.Program_Running = false; // the first program's main part has ended
    run.Run_Requested = false;
    // Nothing runs at this point, so it is the kind alone that keeps this program out; it is
    // acknowledged all the same.
    EXPECT_TRUE(send(41, "WRONG KIND"));
    EXPECT_EQ(run.Source_Lines, (std::vector<std::string>{"FIRST", "PROGRAM"}));
    EXPECT_FALSE(run.Run_Requested);
    // The form takes programs again after an ignored one, and the new lines replace the old ones
    // instead of being added to them.
    EXPECT_TRUE(send(40, "THIRD"));
    EXPECT_EQ(run.Source_Lines, (std::vector<std::string>{"THIRD"}));
    EXPECT_TRUE(run.Program_Running);
}
