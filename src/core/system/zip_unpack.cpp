// Unpacking a zip archive into a folder, never outside it.
#include "core/system/zip_archive.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "core/system/zip_support.h"

namespace kestrilon {
namespace {

namespace fs = std::filesystem;
using namespace zip_support;

// What Plan_Entries settles about an entry before anything touches the disk; Extract_Entry then
// works from this alone, apart from the entry's bytes, which it reads from the archive by Index.
struct Planned_Entry {
    zip_uint64_t Index = 0;
    std::string Name; // as the archive has it, for messages
    // Parts joined by single slashes, with no leading or trailing slash and no "." or ".." part.
    // Never empty in a plan.
    std::string Path; // inside the destination
    bool Folder = false;
    mode_t Mode = 0;  // Unix permissions kept in the entry, 0 when none
    time_t Modified = 0;
    // Kept apart from Modified because 0 is itself a valid time.
    bool Has_Modified = false;
};

// The upper 16 bits of the attributes hold a Unix mode only when the entry was made on Unix. An
// entry from another system, or one whose attributes cannot be read, counts as no link.
bool Is_Link_Entry(const Zip_Library& libzip, zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (libzip.File_Get_External_Attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(static_cast<mode_t>(attributes >> 16));
}

mode_t Kept_Permissions(const Zip_Library& libzip, zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (libzip.File_Get_External_Attributes(archive, index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX)
        return 0;
    // Drops the file type and keeps the permission bits with setuid, setgid and sticky: attributes
    // 0x81ED0000 shift to 0100755, which gives 0755.
    return static_cast<mode_t>(attributes >> 16) & 07777;
}

// Checks every entry; nothing is written when one is refused.
bool Plan_Entries(const Zip_Library& libzip, zip_t* archive, std::vector<Planned_Entry>& plan,
                  std::string& failure) {
    const zip_int64_t count = libzip.Get_Num_Entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = libzip.Get_Name(archive, index, ZIP_FL_ENC_GUESS);
        if (!name) {
            failure = std::string("cannot read an entry's name: ") + libzip.Strerror(archive);
            return false;
        }
        Planned_Entry entry;
        entry.Index = index;
        entry.Name = name;
        std::string reason;
        if (!Entry_Path_Inside(entry.Name, entry.Path, reason)) {
            failure = "the entry " + Quoted(entry.Name) + " " + reason + "; nothing was extracted";
            return false;
        }
        // Tested before the empty-path skip below, so a link entry is refused even when its path
        // names the destination itself.
        if (Is_Link_Entry(libzip, archive, index)) {
            failure = "the entry " + Quoted(entry.Name) + " is a symbolic link; nothing was extracted";
            return false;
        }
        if (entry.Path.empty()) continue; // the destination itself
        // The kind is read from the archive's own name, since Path has lost its trailing slash:
        // "docs\" has the Path "docs" and is a folder. Entry_Path_Inside has refused empty names,
        // so there is a last character.
        const char last = entry.Name.back();
        entry.Folder = last == '/' || last == '\\';
        entry.Mode = Kept_Permissions(libzip, archive, index);
        zip_stat_t status;
        libzip.Stat_Init(&status);
        if (libzip.Stat_Index(archive, index, 0, &status) == 0 && (status.valid & ZIP_STAT_MTIME)) {
            entry.Modified = status.mtime;
            entry.Has_Modified = true;
        }
        plan.push_back(std::move(entry));
    }
    return true;
}

// Empty parts are kept: "a//b/" gives "a", "", "b", "". The loop also runs with start equal to the
// size, so the result holds at least one part, even for an empty path.
std::vector<std::string> Path_Parts(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Opens (making it when missing) a folder inside the one open as parent.
// A part that is a symbolic link or a file is refused: following it could
// lead outside the destination.
int Enter_Folder(int parent, const std::string& part, const Planned_Entry& entry, std::string& failure) {
    // Something already there is accepted for now, whatever it is; the openat below decides
    // whether it is a real folder.
    if (::mkdirat(parent, part.c_str(), 0777) != 0 && errno != EEXIST) {
        failure = "cannot make the folder of " + Quoted(entry.Name) + ": " + System_Error_Text(errno);
        return -1;
    }
    // O_NOFOLLOW covers only the last component, which is enough because part is a single name.
    // The caller owns the descriptor returned.
    const int folder = ::openat(parent, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        // Saved first, as building the message could change errno.
        const int number = errno;
        failure = number == ELOOP || number == ENOTDIR
                      ? "the path of " + Quoted(entry.Name) + " passes through a link or a file in the destination"
                      : "cannot open the folder of " + Quoted(entry.Name) + ": " + System_Error_Text(number);
    }
    return folder;
}

// One write may take fewer bytes than asked: if 40000 of 65536 go out, the next turn offers the
// remaining 25536. On false, errno still tells the caller why.
bool Write_All(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The mask can be read only by setting another, so the second call puts the old one back.
mode_t Current_Umask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Writes the entry's bytes into a new file beside its place, then puts it
// there: an existing file is replaced only once the new one is complete.
bool Write_File_Entry(const Zip_Library& libzip, zip_t* archive, int folder, const std::string& leaf,
                      const Planned_Entry& entry, std::string& failure) {
    // Made in the target's own folder so that the rename stays within one file system. Entry 3 in
    // process 812 gets ".kestrilon-812-3"; O_EXCL makes the open fail if that name is taken.
    const std::string temporary = ".kestrilon-" + std::to_string(::getpid()) + "-" + std::to_string(entry.Index);
    const Descriptor file(
        ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.Number < 0) {
        failure = "cannot write " + Quoted(entry.Name) + ": " + System_Error_Text(errno);
        return false;
    }
    // From here on the temporary file exists, so failures clear this flag instead of returning,
    // and all of them reach the unlinkat at the end.
    bool written = true;
    zip_file_t* source = libzip.Fopen_Index(archive, entry.Index, 0);
    if (!source) {
        failure = "cannot read " + Quoted(entry.Name) + " from the archive: " + libzip.Strerror(archive);
        written = false;
    } else {
        std::vector<char> buffer(1 << 16);
        for (;;) {
            const zip_int64_t got = libzip.Fread(source, buffer.data(), buffer.size());
            if (got < 0) {
                failure = "cannot read " + Quoted(entry.Name) + " from the archive: " + libzip.File_Strerror(source);
                written = false;
                break;
            }
            if (got == 0) break;
            if (!Write_All(file.Number, buffer.data(), static_cast<std::size_t>(got))) {
                failure = "cannot write " + Quoted(entry.Name) + ": " + System_Error_Text(errno);
                written = false;
                break;
            }
        }
        // Closed only after the loop, because File_Strerror needs the open source.
        libzip.Fclose(source);
    }
    // fchmod ignores the umask, so it is applied by hand, and setuid, setgid and sticky are
    // dropped: 04775 under umask 022 becomes 0755. With Mode 0 the file keeps what openat gave it.
    if (written && entry.Mode != 0) ::fchmod(file.Number, entry.Mode & 0777 & ~Current_Umask());
    // Set after the last write, which would otherwise move the modification time again. The first
    // element is the access time, left as it is.
    if (written && entry.Has_Modified) {
        const timespec times[2] = {{0, UTIME_OMIT}, {entry.Modified, 0}};
        ::futimens(file.Number, times);
    }
    // If leaf is a symbolic link, the link itself is replaced and its target is untouched. When
    // two entries share a path, the later one wins.
    if (written && ::renameat(folder, temporary.c_str(), folder, leaf.c_str()) != 0) {
        failure = "cannot write " + Quoted(entry.Name) + ": " + System_Error_Text(errno);
        written = false;
    }
    if (!written) ::unlinkat(folder, temporary.c_str(), 0);
    return written;
}

bool Extract_Entry(const Zip_Library& libzip, zip_t* archive, int destination, const Planned_Entry& entry,
                   std::string& failure) {
    const std::vector<std::string> parts = Path_Parts(entry.Path);
    // For the file "a/b/c.txt" two folders are entered and "c.txt" is the leaf; for the folder
    // "a/b/" both parts are entered and nothing is left to write.
    const std::size_t folders = entry.Folder ? parts.size() : parts.size() - 1;
    // Holds each folder open until the entry is done, as folder is only a borrowed number. The
    // pointers are needed because a Descriptor cannot be copied or moved. The destination stays
    // the caller's.
    std::vector<std::unique_ptr<Descriptor>> opened;
    int folder = destination;
    for (std::size_t k = 0; k < folders; ++k) {
        const int next = Enter_Folder(folder, parts[k], entry, failure);
        if (next < 0) return false;
        opened.push_back(std::make_unique<Descriptor>(next));
        folder = next;
    }
    if (entry.Folder) return true;
    return Write_File_Entry(libzip, archive, folder, parts.back(), entry, failure);
}

struct Archive_Being_Read {
    explicit Archive_Being_Read(const Zip_Library& libzip) : Libzip(libzip) {}
    ~Archive_Being_Read() {
        // Discard closes the archive without writing any change to it.
        if (Archive) Libzip.Discard(Archive);
    }
    const Zip_Library& Libzip;
    zip_t* Archive = nullptr;
};

} // namespace

// Works on the text alone and never looks at the disk. "a\.\b//c" becomes "a/b/c". On false,
// reason is set and path may hold the parts taken so far.
bool Entry_Path_Inside(std::string_view entry_name, std::string& path, std::string& reason) {
    path.clear();
    std::string name(entry_name);
    // Done before the checks, so that "\x" and "..\x" are judged like "/x" and "../x".
    for (char& c : name)
        if (c == '\\') c = '/';
    if (name.empty()) {
        reason = "has no name";
        return false;
    }
    const bool drive = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (name.front() == '/' || drive) {
        reason = "is an absolute path";
        return false;
    }
    for (const std::string& part : Path_Parts(name)) {
        if (part.empty() || part == ".") continue;
        // Refused wherever it stands, even in "a/../b", which would end up inside.
        if (part == "..") {
            reason = "leaves the destination folder";
            return false;
        }
        if (!path.empty()) path += '/';
        path += part;
    }
    return true;
}

bool Unpack_Archive(const std::string& archive_path, const std::string& folder, std::string& failure) {
    if (archive_path.empty()) {
        failure = "cannot open the archive " + Quoted(archive_path) + ": no name";
        return false;
    }
    const Zip_Library* libzip = Load_Zip_Library(failure);
    if (!libzip) return false;
    // Declared before the archive is opened, so every return below closes it.
    Archive_Being_Read read(*libzip);
    int code = 0;
    read.Archive = libzip->Open(archive_path.c_str(), ZIP_RDONLY, &code);
    if (!read.Archive) {
        failure = "cannot open the archive " + Quoted(archive_path) + ": " + Zip_Error_Text(*libzip, code);
        return false;
    }
    std::vector<Planned_Entry> plan;
    // Comes before the folder is made, so a refused archive does not leave a new folder behind.
    if (!Plan_Entries(*libzip, read.Archive, plan, failure)) return false;

    std::error_code error;
    if (folder.empty() || (!fs::is_directory(folder, error) && !fs::create_directories(folder, error))) {
        failure = "cannot make the folder " + Quoted(folder) + (error ? ": " + error.message() : std::string());
        return false;
    }
    // Opened without O_NOFOLLOW: the destination itself may be a link, and only parts beneath it
    // may not.
    const Descriptor destination(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (destination.Number < 0) {
        failure = "cannot open the folder " + Quoted(folder) + ": " + System_Error_Text(errno);
        return false;
    }
    // Stops at the first failure; entries already extracted stay in place.
    for (const Planned_Entry& entry : plan)
        if (!Extract_Entry(*libzip, read.Archive, destination.Number, entry, failure)) return false;
    return true;
}

} // namespace kestrilon
