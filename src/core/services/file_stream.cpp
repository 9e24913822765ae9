/*
 * Buffers a file that is either read or written, never both. One buffer serves both directions: a
 * reader consumes the bytes from Start to End and refills through Fill, while a writer gathers
 * bytes up to End and sends them out through Flush and Write_Out. Buffer_Offset is the file
 * position of the buffer's first byte, and each method that moves or drops bytes must adjust it,
 * since Position and Seek rest on it. Open comes first; Close sends out what is still pending.
 */
#include "core/services/file_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/run/statement_fault.h"
#include "core/values/text_limits.h"

namespace kestrilon {
namespace {

constexpr std::size_t Buffer_Size = 64 * 1024;

// Append has no O_CREAT, so it fails on a missing file, while Write_Keep creates one but leaves
// existing content in place.
int Open_Flags(File_Opening how) {
    switch (how) {
    case File_Opening::Read:
        return O_RDONLY;
    case File_Opening::Create:
        return O_WRONLY | O_CREAT | O_TRUNC;
    case File_Opening::Append:
        return O_WRONLY | O_APPEND;
    case File_Opening::Write_Keep:
        return O_WRONLY | O_CREAT;
    }
    return O_RDONLY;
}

} // namespace

// A destructor has nobody to report to, so a failed last write is dropped here. Calling Close
// first is the way to learn of it.
File_Stream::~File_Stream() {
    std::string ignored;
    Close(ignored);
}

bool File_Stream::Open(const std::string& path, const std::string& name, File_Opening how,
                       std::string& error) {
    Name = name;
    Writing = how != File_Opening::Read;
    if (path.empty()) {
        error = std::strerror(ENOENT);
        return false;
    }
    const int descriptor = ::open(path.c_str(), Open_Flags(how) | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat status {};
    // Opening a directory for reading succeeds on Linux, so it has to be caught here. Descriptor
    // is set only afterwards, and a failed Open leaves nothing to close.
    if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(descriptor);
        error = std::strerror(EISDIR);
        return false;
    }
    Descriptor = descriptor;
    Buffer.resize(Buffer_Size);
    Start = End = 0;
    Buffer_Offset = 0;
    // O_APPEND moves the file offset only when something is written, so the end is sought now to
    // make Position right from the start.
    if (how == File_Opening::Append) {
        const off_t end = lseek(Descriptor, 0, SEEK_END);
        Buffer_Offset = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    }
    return true;
}

void File_Stream::Fail(const char* doing, int errno_value) const {
    Raise_Fault(std::string("Cannot ") + doing + " file \"" + Name + "\": " + std::strerror(errno_value));
}

void File_Stream::Write_Out(const char* data, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(Descriptor, data, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // Set before Fail throws. Later writes then do nothing, and Close does not raise the
            // same failure again.
            Output_Lost = true;
            Fail("write", written < 0 ? errno : ENOSPC);
        }
        data += written;
        count -= static_cast<std::size_t>(written);
        Buffer_Offset += static_cast<std::uint64_t>(written);
    }
}

void File_Stream::Write(std::string_view bytes) {
    if (Output_Lost) return;
    // Pending bytes go out first, which keeps the order when a piece as large as the buffer is
    // then written directly, without copying.
    if (End + bytes.size() > Buffer.size()) Flush();
    if (bytes.size() >= Buffer.size()) {
        Write_Out(bytes.data(), bytes.size());
        return;
    }
    std::memcpy(Buffer.data() + End, bytes.data(), bytes.size());
    End += bytes.size();
}

void File_Stream::Write_Repeated(char byte, std::size_t count) {
    while (count > 0) {
        if (Output_Lost) return;
        if (End == Buffer.size()) Flush();
        const std::size_t part = std::min(count, Buffer.size() - End);
        std::memset(Buffer.data() + End, byte, part);
        End += part;
        count -= part;
    }
}

void File_Stream::Flush() {
    if (!Writing || End == 0 || Output_Lost) return;
    const std::size_t pending = End;
    // Emptied before writing, because Write_Out advances Buffer_Offset as it goes and Position
    // would otherwise count the same bytes twice.
    End = 0;
    Write_Out(Buffer.data(), pending);
}

bool File_Stream::Close(std::string& error) {
    if (Descriptor < 0) return true;
    bool ok = true;
    try {
        Flush();
    } catch (const Statement_Fault& fault) {
        error = fault.what();
        ok = false;
    }
    // The system may report a write error only at close. It is passed on unless an earlier failure
    // has already been reported.
    if (::close(Descriptor) != 0 && Writing && ok && !Output_Lost) {
        error = "Cannot write file \"" + Name + "\": " + std::strerror(errno);
        ok = false;
    }
    Descriptor = -1;
    Buffer = {};
    Start = End = 0;
    return ok;
}

// Adds bytes after End and keeps the unread ones; false means the end of the file. When the buffer
// is full, consumed bytes are dropped first, and Buffer_Offset grows by as much as Start shrinks,
// so Position stays the same.
bool File_Stream::Fill() {
    if (Start > 0 && End == Buffer.size()) {
        std::memmove(Buffer.data(), Buffer.data() + Start, End - Start);
        Buffer_Offset += Start;
        End -= Start;
        Start = 0;
    }
    if (End == Buffer.size()) {
        // One line fills the buffer: it grows, up to the longest text a
        // program may hold.
        Check_Built_Length(Buffer.size() * 2 - 1);
        Buffer.resize(Buffer.size() * 2);
    }
    for (;;) {
        const ssize_t got = ::read(Descriptor, Buffer.data() + End, Buffer.size() - End);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail("read", errno);
        End += static_cast<std::size_t>(got);
        return got > 0;
    }
}

// Gives an index into the buffer, not a length: that of the LF, or End when the last line has
// none.
std::size_t File_Stream::Line_End() {
    std::size_t scanned = 0; // bytes after Start known to hold no LF
    for (;;) {
        const char* from = Buffer.data() + Start + scanned;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', End - Start - scanned));
        if (newline) return static_cast<std::size_t>(newline - Buffer.data());
        scanned = End - Start; // Fill may move the bytes, never Start's place among them
        if (!Fill()) return End;
    }
}

std::string File_Stream::Read_Line(bool move_past_end) {
    const std::size_t newline = Line_End();
    std::size_t length = newline - Start;
    if (newline < End && length > 0 && Buffer[newline - 1] == '\r') --length;
    std::string line(Buffer.data() + Start, length);
    // Without move_past_end the position stays in front of the line ending, so the next read of a
    // line gives an empty one.
    Start = move_past_end ? std::min(newline + 1, End) : Start + length;
    return line;
}

// May read ahead to find out, but the position does not change.
bool File_Stream::At_End() {
    return Start == End && !Fill();
}

std::size_t File_Stream::Read(char* out, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        if (Start == End) {
            // Everything buffered has been used, so the buffer restarts at the current file
            // offset.
            Buffer_Offset += End;
            Start = End = 0;
            // A large read goes straight into the caller's memory.
            if (count - done >= Buffer.size()) {
                const ssize_t got = ::read(Descriptor, out + done, count - done);
                if (got < 0 && errno == EINTR) continue;
                if (got < 0) Fail("read", errno);
                if (got == 0) break;
                done += static_cast<std::size_t>(got);
                Buffer_Offset += static_cast<std::uint64_t>(got);
                continue;
            }
            if (!Fill()) break;
        }
        const std::size_t part = std::min(count - done, End - Start);
        std::memcpy(out + done, Buffer.data() + Start, part);
        Start += part;
        done += part;
    }
    return done;
}

// For a reading stream. After a short read it returns to the old position, by moving Start if that
// place is still buffered and by a real seek if not.
bool File_Stream::Read_Exactly(char* out, std::size_t count) {
    const std::uint64_t start = Position();
    if (Read(out, count) == count) return true;
    if (start >= Buffer_Offset && start <= Buffer_Offset + End)
        Start = static_cast<std::size_t>(start - Buffer_Offset); // the bytes are still here
    else
        Seek(start);
    return false;
}

std::uint64_t File_Stream::Position() const {
    // A writer stands after its pending bytes, a reader before its unread ones.
    return Buffer_Offset + (Writing ? End : Start);
}

void File_Stream::Seek(std::uint64_t position) {
    // Pending bytes belong at the old position and must leave before the offset moves.
    if (Writing) Flush();
    if (lseek(Descriptor, static_cast<off_t>(position), SEEK_SET) < 0) Fail("position in", errno);
    Buffer_Offset = position;
    Start = End = 0;
}

std::uint64_t File_Stream::Size() {
    struct stat status {};
    if (fstat(Descriptor, &status) != 0) Fail("read the size of", errno);
    const std::uint64_t on_disk = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    // Counts bytes not yet written out: a file of 100 bytes with 20 pending at offset 90 has size
    // 110.
    return Writing ? std::max(on_disk, Buffer_Offset + End) : on_disk;
}

} // namespace kestrilon
