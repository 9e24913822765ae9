/*
 * Writes and reads the blocks appended to an executable: first the resources, then the program at
 * the very end. Each block closes with a trailer holding its size and a tag, so a reader starts at
 * the end of the file and works backwards. Inspect_Appended_Blocks fills the layout, which
 * Read_Resource_Index needs to list the entries, and Read_File_Range then fetches the data of one.
 * Sizes taken from the file are checked against the room that is left before they are used.
 */
#include "core/system/stand_alone_layout.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrilon {
namespace {

// Owns the descriptor of a file opened for reading and closes it on destruction; copying is barred
// because two owners would close it twice.
class File_Reader {
  public:
    explicit File_Reader(const std::string& path) : Fd(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~File_Reader() {
        if (Fd >= 0) close(Fd);
    }
    File_Reader(const File_Reader&) = delete;
    File_Reader& operator=(const File_Reader&) = delete;

    bool Is_Open() const { return Fd >= 0; }
    bool Size(std::uint64_t& size) const {
        struct stat info {};
        // Asks the open descriptor rather than the path, so the size belongs to the very file
        // being read.
        if (fstat(Fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
        size = static_cast<std::uint64_t>(info.st_size);
        return true;
    }
    // Delivers exactly size bytes or false. A short read continues, an interrupted one is
    // repeated, and reaching the end of the file early is a failure.
    bool Read(std::uint64_t offset, void* target, std::size_t size) const {
        auto* out = static_cast<char*>(target);
        while (size > 0) {
            ssize_t got = pread(Fd, out, size, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            out += got;
            size -= static_cast<std::size_t>(got);
            offset += static_cast<std::uint64_t>(got);
        }
        return true;
    }

  private:
    int Fd;
};

std::uint64_t Little_Endian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    // Starts at the highest byte: 2C 01 00 00 gives 0x012C, which is 300.
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// The reverse of Little_Endian. Bits above count bytes are dropped without notice, so the caller
// must know that the value fits.
void Append_Little_Endian(std::string& out, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

// Each line is stored XORed with the key and closed by a zero byte. On false, block may hold the
// lines encoded so far and must not be used.
bool Encode_Program_Block(const std::vector<std::string>& lines, std::string& block, std::string& error) {
    block.clear();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        for (char c : lines[n]) {
            // A character equal to the key would become zero and read back as the end of a line.
            if (static_cast<unsigned char>(c) == Program_Key) {
                error = "line " + std::to_string(n + 1) +
                        " holds the character 0x81, which a stand-alone program cannot store";
                return false;
            }
            block += static_cast<char>(static_cast<unsigned char>(c) ^ Program_Key);
        }
        block += '\0';
    }
    // The trailer has four bytes for the size, so a larger block could not be announced correctly.
    if (block.size() > 0xFFFFFFFFu) {
        error = "the program is too large for a stand-alone executable";
        return false;
    }
    // Taken before the trailer is added: the announced size covers the lines alone, unlike that of
    // a resource block.
    const std::uint64_t size = block.size();
    Append_Little_Endian(block, size, 4);
    block += Program_Tag;
    return true;
}

// Expects the program text without its trailer. Empty text gives no lines and true.
bool Decode_Program_Text(std::string_view text, std::vector<std::string>& lines) {
    lines.clear();
    // With a zero byte required at the end, the loop cannot finish with half a line left over.
    if (!text.empty() && text.back() != '\0') return false;
    std::string line;
    for (char c : text) {
        if (c == '\0') {
            lines.push_back(std::move(line));
            // A moved-from string has no specified content, so it is emptied before the next line.
            line.clear();
        } else {
            line += static_cast<char>(static_cast<unsigned char>(c) ^ Program_Key);
        }
    }
    return true;
}

// Each entry is a 16-byte header, then name, type and data. A 5-byte name, a 6-byte type and 10
// bytes of data take 37 bytes.
std::string Encode_Resource_Block(const std::vector<Resource_Entry>& entries) {
    std::string block;
    for (const Resource_Entry& entry : entries) {
        Append_Little_Endian(block, entry.Name.size(), 4);
        Append_Little_Endian(block, entry.Type.size(), 4);
        Append_Little_Endian(block, entry.Data.size(), 8);
        block += entry.Name;
        block += entry.Type;
        block += entry.Data;
    }
    // This size includes the trailer itself, so a reader finds the start of the block by
    // subtracting it from the end.
    Append_Little_Endian(block, block.size() + Resource_Trailer_Size, 8);
    Append_Little_Endian(block, entries.size(), 4);
    block += Resource_Tag;
    return block;
}

// Upper-cases by Windows-1252 code, whatever the locale. Executable_Resources::Find compares the
// result with stored names exactly, so those must be folded in the same way.
std::string Resource_Name_Upper(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 'a' && b <= 'z') c = static_cast<char>(b - 32);
        else if (b >= 0xE0 && b <= 0xFE && b != 0xF7) c = static_cast<char>(b - 32);
        else if (b == 0x9A || b == 0x9C || b == 0x9E) c = static_cast<char>(b - 16); // š œ ž
        else if (b == 0xFF) c = static_cast<char>(0x9F);                             // ÿ
    }
    return upper;
}

// False means only that the file cannot be read or is not a regular one; a damaged block gives
// true and is told in layout.
bool Inspect_Appended_Blocks(const std::string& path, Appended_Layout& layout, std::string& error) {
    layout = Appended_Layout{};
    File_Reader file(path);
    std::uint64_t size = 0;
    if (!file.Is_Open() || !file.Size(size)) {
        error = "cannot read '" + path + "'";
        return false;
    }
    std::uint64_t end = size; // end of the part not yet explained
    // Used for both trailers, so it must be large enough for the program's as well.
    unsigned char trailer[Resource_Trailer_Size];
    if (end >= Program_Trailer_Size && file.Read(end - Program_Trailer_Size, trailer, Program_Trailer_Size) &&
        std::memcmp(trailer + 4, Program_Tag.data(), 4) == 0) {
        const std::uint64_t n = Little_Endian(trailer, 4);
        // Tested before the subtraction below, which would wrap. Without a believable size the
        // start of the program is unknown, so no resource block is sought before it.
        if (n > end - Program_Trailer_Size) {
            layout.Damage = "the program block announces " + std::to_string(n) + " bytes but the file holds only " +
                            std::to_string(end - Program_Trailer_Size);
            layout.Program_Damaged = true;
            layout.Base_Size = end;
            return true;
        }
        layout.Has_Program = true;
        layout.Program_Size = n;
        layout.Program_Offset = end - Program_Trailer_Size - n;
        // What comes before the program is now the end to search from. In a 1000-byte file, an
        // 8-byte trailer announcing 100 bytes moves it to 892.
        end = layout.Program_Offset;
    }
    if (end >= Resource_Trailer_Size && file.Read(end - Resource_Trailer_Size, trailer, Resource_Trailer_Size) &&
        std::memcmp(trailer + 12, Resource_Tag.data(), 4) == 0) {
        const std::uint64_t block = Little_Endian(trailer, 8);
        const std::uint64_t count = Little_Endian(trailer + 8, 4);
        // These limits keep the offset below from wrapping, and leave Read_Resource_Index a block
        // at least as long as its trailer. After damage, end stays put and the block counts as
        // part of the base.
        if (block < Resource_Trailer_Size || block > end || count > Max_Resource_Count) {
            layout.Resources_Damaged = true;
            layout.Damage = "the resource block is damaged";
        } else {
            layout.Has_Resources = true;
            layout.Resource_Size = block;
            layout.Resource_Count = static_cast<std::uint32_t>(count);
            layout.Resource_Offset = end - block;
            end = layout.Resource_Offset;
        }
    }
    layout.Base_Size = end;
    return true;
}

// Walks the entry headers and skips over the data. The result is all or nothing: one bad entry
// empties the whole list.
bool Read_Resource_Index(const std::string& path, const Appended_Layout& layout,
                         std::vector<Resource_Index_Entry>& entries, std::string& error) {
    entries.clear();
    if (!layout.Has_Resources) return true;
    File_Reader file(path);
    if (!file.Is_Open()) {
        error = "cannot read '" + path + "'";
        return false;
    }
    std::uint64_t position = layout.Resource_Offset;
    const std::uint64_t data_end = layout.Resource_Offset + layout.Resource_Size - Resource_Trailer_Size;
    for (std::uint32_t i = 0; i < layout.Resource_Count; ++i) {
        unsigned char header[16];
        // position never passes data_end, so the subtraction cannot wrap.
        if (data_end - position < sizeof header || !file.Read(position, header, sizeof header)) break;
        position += sizeof header;
        const std::uint64_t name_size = Little_Endian(header, 4);
        const std::uint64_t type_size = Little_Endian(header + 4, 4);
        const std::uint64_t data_size = Little_Endian(header + 8, 8);
        // The limits on name and type come first and keep their sum small. The data size is
        // compared with the remaining room instead of being added, since a huge value would
        // overflow.
        if (name_size > Max_Resource_Name || type_size > Max_Resource_Type ||
            data_end - position < name_size + type_size || data_end - position - name_size - type_size < data_size)
            break;
        Resource_Index_Entry entry;
        entry.Name.resize(name_size);
        entry.Type.resize(type_size);
        if (!file.Read(position, entry.Name.data(), name_size) ||
            !file.Read(position + name_size, entry.Type.data(), type_size))
            break;
        entry.Offset = position + name_size + type_size;
        entry.Size = data_size;
        // With position 516 after the header, a 5-byte name and a 6-byte type, the data starts at
        // 527; 10 bytes of it put the next header at 537.
        position = entry.Offset + data_size;
        entries.push_back(std::move(entry));
    }
    // Catches a loop that stopped early, and also bytes left between the last entry and the
    // trailer.
    if (entries.size() != layout.Resource_Count || position != data_end) {
        entries.clear();
        error = "the resource block of '" + path + "' is damaged";
        return false;
    }
    return true;
}

bool Read_File_Range(const std::string& path, std::uint64_t offset, std::uint64_t size, std::string& bytes) {
    bytes.clear();
    File_Reader file(path);
    std::uint64_t file_size = 0;
    // The offset is tested first so that file_size - offset cannot wrap. Checking the range before
    // resize also avoids reserving memory for bytes the file does not have.
    if (!file.Is_Open() || !file.Size(file_size) || offset > file_size || size > file_size - offset) return false;
    bytes.resize(size);
    if (!file.Read(offset, bytes.data(), size)) {
        bytes.clear();
        return false;
    }
    return true;
}

} // namespace kestrilon
