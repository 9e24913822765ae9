#pragma once
// A file a program opened with a number: the system's file, a buffer in
// front of it and the position the program sees. A stream only reads or only
// writes, as the program opened it. Reads and writes go through the buffer
// (no system call per line or per byte); pending output reaches the file
// when the buffer fills, on Flush and on Close.
//
// A failure of the system while reading or writing is a fault that escapes
// the statement, naming the file; output that could not be written is
// reported once and then dropped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrilon {

enum class File_Opening {
    Read,       // an existing file that is not a directory
    Create,     // created, or emptied when it exists
    Append,     // an existing file, written at its end
    Write_Keep, // written from the start, keeping what is not overwritten; created when missing
};

class File_Stream {
  public:
    File_Stream() = default;
    ~File_Stream(); // closes, writing pending output; failures are lost: Close first to see them
    File_Stream(const File_Stream&) = delete;
    File_Stream& operator=(const File_Stream&) = delete;

    // path is a file-system path; name is the file's name as the program gave
    // it, for messages. False with the system's reason in error.
    bool Open(const std::string& path, const std::string& name, File_Opening how, std::string& error);
    bool Is_Open() const { return Descriptor >= 0; }
    bool Writes() const { return Writing; }

    // Output.
    void Write(std::string_view bytes);
    void Write_Repeated(char byte, std::size_t count);
    void Flush();
    // Writes pending output and closes; false with a message when output was lost.
    bool Close(std::string& error);

    // Input. A line ends at LF; a CR just before it belongs to the line end.
    // The rest of the current line, without its end. The position moves to
    // the line end, or past it when move_past_end is set.
    std::string Read_Line(bool move_past_end);
    bool At_End();
    // Up to count bytes; fewer only at the end of the file.
    std::size_t Read(char* out, std::size_t count);
    // Exactly count bytes, or false with the position unchanged.
    bool Read_Exactly(char* out, std::size_t count);

    // Position and size in bytes. Seek reads afresh from the file, so that
    // what another number wrote to it meanwhile is seen.
    std::uint64_t Position() const;
    void Seek(std::uint64_t position);
    std::uint64_t Size();

  private:
    bool Fill(); // reads more input after End; false at the end of the file
    // Index in Buffer of the LF that ends the current line; End when the
    // file ends first.
    std::size_t Line_End();
    [[noreturn]] void Fail(const char* doing, int errno_value) const;
    void Write_Out(const char* data, std::size_t count);

    int Descriptor = -1;
    bool Writing = false;
    bool Output_Lost = false; // a write failed and was reported
    std::string Name;
    // Reading: the file's bytes from Buffer_Offset on; Start is the position.
    // Writing: Buffer[0, End) waits to be written at Buffer_Offset.
    std::vector<char> Buffer;
    std::size_t Start = 0, End = 0;
    std::uint64_t Buffer_Offset = 0;
    bool Input_Ended = false; // the last read found the end of the file
};

} // namespace kestrilon
