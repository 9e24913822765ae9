#pragma once
// The channel between the interpreter and the editor over Unix-domain sockets
// in a folder private to the user. See docs/editor-channel.md.
//
//   editor.sock       the editor listens; the interpreter sends notification
//                     texts (error texts, "-2/Close", "-3/caption") and waits
//                     for a one-byte acknowledgement.
//   interpreter.sock  an interpreter started without a program listens; the
//                     editor sends program messages (data kind and bytes).
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrilon {

inline constexpr std::uint32_t Max_Editor_Text_Size = 1024 * 1024;
inline constexpr std::uint32_t Max_Program_Size = 16 * 1024 * 1024;
inline constexpr int Editor_Ack_Timeout_Ms = 5000;  // a stuck editor cannot hold the interpreter longer
inline constexpr int Program_Frame_Timeout_Ms = 10000; // a silent sender is dropped after this
inline constexpr char Channel_Ack = 0x06;
inline constexpr std::uint32_t Editor_Program_Kind = 40;
inline constexpr const char* Channel_Directory_Variable = "KESTRILON_CHANNEL_DIR";

// The folder of both sockets: $KESTRILON_CHANNEL_DIR, else
// $XDG_RUNTIME_DIR/kestrilon, else kestrilon-UID under the temp folder. With
// create, a missing folder is made (mode 0700). False, with a message, when
// the folder is missing, is not a directory, belongs to another user, or is
// open to other users.
bool Channel_Directory(bool create, std::string& directory, std::string& error);
std::string Editor_Socket_Path(const std::string& directory);
std::string Interpreter_Socket_Path(const std::string& directory);

// Frames. A text frame: length (u32 LE), then the Windows-1252 text. A program
// frame: data kind (u32 LE), length (u32 LE), then the bytes.
std::string Encode_Text_Frame(std::string_view text);
std::string Encode_Program_Frame(std::uint32_t data_kind, std::string_view bytes);
enum class Frame_Status { Incomplete, Complete, Refused };
// Refused when the announced length is above the limit; complete frames tell
// how many bytes they used.
Frame_Status Parse_Text_Frame(std::string_view buffer, std::string& text, std::size_t& used);
Frame_Status Parse_Program_Frame(std::string_view buffer, std::uint32_t& data_kind, std::string& bytes,
                                 std::size_t& used);

// A listening socket at a path. Listening replaces a socket file left by a
// dead process (and one of a live process: the last to start wins). On
// destruction the file is removed only while it is still this listener's.
class Socket_Listener {
  public:
    Socket_Listener() = default;
    ~Socket_Listener();
    Socket_Listener(const Socket_Listener&) = delete;
    Socket_Listener& operator=(const Socket_Listener&) = delete;

    bool Listen(const std::string& path, std::string& error);
    int Descriptor() const { return Fd; }
    // The next waiting connection of the same user (non-blocking), or -1.
    // Connections of other users are closed at once.
    int Accept_Same_User();

  private:
    int Fd = -1;
    std::string Path;
    unsigned long long Device = 0, Inode = 0;
};

// Blocking helpers bounded by a time-out in milliseconds.
// Connects to a listener of the same user; -1 when none listens.
int Connect_Same_User(const std::string& path, int timeout_ms);
bool Write_All(int fd, std::string_view bytes, int timeout_ms);
// Reads one text frame; false on time-out, end of stream or a refused frame.
bool Read_Text_Frame(int fd, std::string& text, int timeout_ms);
bool Read_Ack(int fd, int timeout_ms);
void Close_Descriptor(int fd);

// Delivers one text to the editor and waits for its acknowledgement (bounded by
// the time-out). Returns false, silently, when no editor listens or it does
// not answer in time.
bool Send_Text_To_Editor(const std::string& text, int timeout_ms = Editor_Ack_Timeout_Ms);

// The editor's side of a program message: sends it to the interpreter socket
// and waits for the acknowledgement. False, with a message, when no
// interpreter takes it.
bool Send_Program_To_Interpreter(std::uint32_t data_kind, std::string_view bytes, int timeout_ms,
                                 std::string& error);

} // namespace kestrilon
