/*
 * Carries texts and programs between an editor and an interpreter of the same user, over Unix
 * sockets in a private folder. A sender checks the folder, connects, writes one frame that states
 * its length, and waits for a one-byte acknowledgement. The receiving side listens, accepts and
 * parses; Read_Text_Frame gathers a text frame itself, while a program frame is parsed from a
 * buffer that the caller fills. The sockets do not block: waits go through poll with a deadline,
 * and both ends compare the peer's user id with their own before they use a connection.
 */
#include "core/system/editor_channel.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kestrilon {
namespace {

using Clock = std::chrono::steady_clock;

// Lowest byte first, whatever the machine's own order: 05 01 00 00 gives (1 << 8) | 5 = 261. The
// text must hold at least 4 bytes, which the parsers check beforehand. The unsigned cast keeps a
// byte from 0x80 up from spreading its sign over the higher bits.
std::uint32_t Read_U32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

void Append_U32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Never negative, because poll takes a negative timeout as "wait for ever". A deadline that has
// passed gives 0, which makes poll look once and return.
int Remaining_Ms(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The time left is worked out again after each interrupting signal, so signals cannot stretch the
// wait. True can also mean a hang-up or an error on the descriptor; the caller's next call on the
// socket then reports it.
bool Wait_For(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = poll(&entry, 1, Remaining_Ms(deadline));
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

bool Fill_Address(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // An equal size is refused too, since the closing zero needs a byte: with Linux's 108-byte
    // sun_path, at most 107 characters fit.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The user id comes from the kernel, not from anything the peer sends. If it cannot be read, the
// peer counts as a stranger.
bool Peer_Is_Same_User(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
    return credentials.uid == getuid();
}

// The runtime folder belongs to one user, but a temporary folder may be shared, so there the user
// id goes into the name: /tmp/kestrilon-1000 for user 1000. A variable that is set but empty
// counts as unset.
std::string Default_Directory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) return std::string(runtime) + "/kestrilon";
    const char* temp = std::getenv("TMPDIR");
    std::string base = temp && *temp ? temp : "/tmp";
    return base + "/kestrilon-" + std::to_string(getuid());
}

} // namespace

bool Channel_Directory(bool create, std::string& directory, std::string& error) {
    const char* chosen = std::getenv(Channel_Directory_Variable);
    const bool overridden = chosen && *chosen;
    directory = overridden ? std::string(chosen) : Default_Directory();
    // Only the last level is created; its parent must exist. A folder that is already there is no
    // error here, and has to pass the same checks below as a new one.
    if (create && mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create the channel folder '" + directory + "': " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // lstat does not follow a symbolic link, so a link in the folder's place fails the directory
    // test even if it points to a directory.
    if (lstat(directory.c_str(), &info) != 0) {
        error = "the channel folder '" + directory + "' does not exist";
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        error = "the channel folder '" + directory + "' is not a directory";
        return false;
    }
    if (info.st_uid != getuid()) {
        error = "the channel folder '" + directory + "' belongs to another user";
        return false;
    }
    // The mask keeps the rights of the group and of others: mode 0750 leaves 050 and is too open,
    // 0700 leaves 0.
    if ((info.st_mode & 077) != 0) {
        // Our own default folder is made private again; a folder named by the
        // user is theirs to fix.
        if (overridden || chmod(directory.c_str(), 0700) != 0) {
            error = "the channel folder '" + directory + "' is open to other users (it must have mode 0700)";
            return false;
        }
    }
    return true;
}

std::string Editor_Socket_Path(const std::string& directory) { return directory + "/editor.sock"; }
std::string Interpreter_Socket_Path(const std::string& directory) { return directory + "/interpreter.sock"; }

// "Hi" becomes six bytes: 2 0 0 0, then H and i. The length has only 32 bits, so the caller limits
// the size first.
std::string Encode_Text_Frame(std::string_view text) {
    std::string frame;
    Append_U32(frame, static_cast<std::uint32_t>(text.size()));
    frame += text;
    return frame;
}

std::string Encode_Program_Frame(std::uint32_t data_kind, std::string_view bytes) {
    std::string frame;
    Append_U32(frame, data_kind);
    Append_U32(frame, static_cast<std::uint32_t>(bytes.size()));
    frame += bytes;
    return frame;
}

// Sets text and used only when the frame is complete. used then counts the header too (6 for a
// text of 2 bytes), so a caller can cut the frame off and keep what follows.
Frame_Status Parse_Text_Frame(std::string_view buffer, std::string& text, std::size_t& used) {
    if (buffer.size() < 4) return Frame_Status::Incomplete;
    const std::uint32_t length = Read_U32(buffer);
    // Tested before the body has arrived, so an oversized frame is refused after its first 4 bytes
    // instead of being collected.
    if (length > Max_Editor_Text_Size) return Frame_Status::Refused;
    // Subtracting from the size, known to be at least 4, avoids a sum with a length that came from
    // the peer.
    if (buffer.size() - 4 < length) return Frame_Status::Incomplete;
    text.assign(buffer.substr(4, length));
    used = 4 + static_cast<std::size_t>(length);
    return Frame_Status::Complete;
}

// The same scheme with an 8-byte header, kind first and length second. The kind too is handed out
// only with a complete frame.
Frame_Status Parse_Program_Frame(std::string_view buffer, std::uint32_t& data_kind, std::string& bytes,
                                 std::size_t& used) {
    if (buffer.size() < 8) return Frame_Status::Incomplete;
    const std::uint32_t length = Read_U32(buffer.substr(4));
    if (length > Max_Program_Size) return Frame_Status::Refused;
    if (buffer.size() - 8 < length) return Frame_Status::Incomplete;
    data_kind = Read_U32(buffer);
    bytes.assign(buffer.substr(8, length));
    used = 8 + static_cast<std::size_t>(length);
    return Frame_Status::Complete;
}

Socket_Listener::~Socket_Listener() {
    if (Fd < 0) return;
    close(Fd);
    struct stat info {};
    // Another listener may have renamed its own socket over this path since; the file is removed
    // only while it is still the one that Listen made.
    if (stat(Path.c_str(), &info) == 0 && info.st_dev == Device && info.st_ino == Inode) unlink(Path.c_str());
}

bool Socket_Listener::Listen(const std::string& path, std::string& error) {
    // Bound under a private name, then renamed over the final one: a stale file
    // is replaced and the path is never missing for a connecting peer.
    const std::string temporary = path + "." + std::to_string(getpid()) + ".new";
    sockaddr_un address{};
    if (!Fill_Address(temporary, address)) {
        error = "the socket path '" + path + "' is too long";
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error = std::string("cannot create a socket: ") + std::strerror(errno);
        return false;
    }
    // A file left under this name would make bind fail.
    unlink(temporary.c_str());
    struct stat info {};
    // The order matters: the socket gets its permissions and is listening before rename makes it
    // visible under the final name. The device and inode read before the rename stay true, since
    // rename keeps the file.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(temporary.c_str(), 0600) != 0 || listen(fd, 8) != 0 || stat(temporary.c_str(), &info) != 0 ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        // The message is made before close and unlink, which may change errno.
        error = "cannot listen at '" + path + "': " + std::strerror(errno);
        close(fd);
        unlink(temporary.c_str());
        return false;
    }
    Fd = fd;
    Path = path;
    Device = info.st_dev;
    Inode = info.st_ino;
    return true;
}

// Returns the next connection of the same user, which the caller must close, and drops those of
// other users on the way. The result is -1 when nobody is waiting, as the listening socket does
// not block, or when accepting fails.
int Socket_Listener::Accept_Same_User() {
    for (;;) {
        const int fd = accept4(Fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return -1;
        }
        if (Peer_Is_Same_User(fd)) return fd;
        close(fd);
    }
}

int Connect_Same_User(const std::string& path, int timeout_ms) {
    sockaddr_un address{};
    if (!Fill_Address(path, address)) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // A full backlog makes a Unix connect wait; bound that wait too.
        int failure = 0;
        socklen_t size = sizeof failure;
        if (errno != EAGAIN && errno != EINPROGRESS) {
            close(fd);
            return -1;
        }
        if (!Wait_For(fd, POLLOUT, Clock::now() + std::chrono::milliseconds(timeout_ms)) ||
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &size) != 0 || failure != 0) {
            close(fd);
            return -1;
        }
    }
    // The listener's user is checked before a single byte is sent to it.
    if (!Peer_Is_Same_User(fd)) {
        close(fd);
        return -1;
    }
    return fd;
}

// One deadline covers the whole text, however many sends it takes. After false a part may already
// have gone out, so the frame cannot be started again on the same connection.
bool Write_All(int fd, std::string_view bytes, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a peer that has closed into an ordinary error; otherwise SIGPIPE
        // could end the process.
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!Wait_For(fd, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

bool Read_Text_Frame(int fd, std::string& text, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    std::string buffer;
    char chunk[4096];
    for (;;) {
        std::size_t used = 0;
        // Parsing comes before reading, and the empty buffer of the first pass is simply
        // incomplete. Bytes after the frame are dropped with the buffer, so a connection carries
        // one text frame.
        switch (Parse_Text_Frame(buffer, text, used)) {
        case Frame_Status::Complete: return true;
        case Frame_Status::Refused: return false;
        case Frame_Status::Incomplete: break;
        }
        const ssize_t got = recv(fd, chunk, sizeof chunk, 0);
        if (got > 0) {
            buffer.append(chunk, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!Wait_For(fd, POLLIN, deadline)) return false;
        } else {
            // Also reached when recv returns 0: the peer closed before its frame was complete.
            return false;
        }
    }
}

bool Read_Ack(int fd, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        char byte = 0;
        const ssize_t got = recv(fd, &byte, 1, 0);
        // The first byte decides: any value but Channel_Ack is a refusal, with no further reading.
        if (got == 1) return byte == Channel_Ack;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!Wait_For(fd, POLLIN, deadline)) return false;
            continue;
        }
        return false;
    }
}

void Close_Descriptor(int fd) {
    if (fd >= 0) close(fd);
}

// True means that the editor acknowledged the text, not merely that it was sent. The folder is
// never created here.
bool Send_Text_To_Editor(const std::string& text, int timeout_ms) {
    if (text.size() > Max_Editor_Text_Size) return false;
    std::string directory, error;
    if (!Channel_Directory(false, directory, error)) return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    const int fd = Connect_Same_User(Editor_Socket_Path(directory), timeout_ms);
    if (fd < 0) return false;
    // Connecting, writing and waiting share one time budget: of 1000 ms, a connect of 300 and a
    // write of 200 leave 500 for the acknowledgement. && makes the second remainder be taken after
    // the write.
    const bool delivered =
        Write_All(fd, Encode_Text_Frame(text), Remaining_Ms(deadline)) && Read_Ack(fd, Remaining_Ms(deadline));
    close(fd);
    return delivered;
}

bool Send_Program_To_Interpreter(std::uint32_t data_kind, std::string_view bytes, int timeout_ms,
                                 std::string& error) {
    // The parser at the other end refuses such a length, so it is reported here, before
    // connecting.
    if (bytes.size() > Max_Program_Size) {
        error = "the program is larger than " + std::to_string(Max_Program_Size) + " bytes";
        return false;
    }
    std::string directory;
    if (!Channel_Directory(false, directory, error)) return false;
    const std::string path = Interpreter_Socket_Path(directory);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    const int fd = Connect_Same_User(path, timeout_ms);
    if (fd < 0) {
        error = "no interpreter is waiting at '" + path + "'";
        return false;
    }
    const bool delivered = Write_All(fd, Encode_Program_Frame(data_kind, bytes), Remaining_Ms(deadline)) &&
                           Read_Ack(fd, Remaining_Ms(deadline));
    close(fd);
    // Covers a failed write as well as a missing or different answer, so the interpreter may still
    // have received the program.
    if (!delivered) error = "the interpreter did not acknowledge the program";
    return delivered;
}

} // namespace kestrilon
