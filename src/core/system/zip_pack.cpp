// Packing a folder into a zip archive.
#include "core/system/zip_archive.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

#include "core/system/zip_support.h"

namespace kestrilon {
namespace {

namespace fs = std::filesystem;
using namespace zip_support;

// An archive being written: discarded (the old file left as it was) unless
// it was closed.
struct Archive_Being_Written {
    explicit Archive_Being_Written(const Zip_Library& libzip) : Libzip(libzip) {}
    ~Archive_Being_Written() {
        if (Archive) Libzip.Discard(Archive);
    }
    const Zip_Library& Libzip;
    zip_t* Archive = nullptr;
};

// What a zip entry keeps of a file's Unix type and permissions.
void Keep_Mode(const Zip_Library& libzip, zip_t* archive, zip_int64_t index, mode_t mode) {
    libzip.File_Set_External_Attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                        static_cast<zip_uint32_t>(mode & 0xFFFF) << 16);
}

bool Add_Folder_Entry(const Zip_Library& libzip, zip_t* archive, const std::string& name, mode_t mode,
                      std::string& failure) {
    const zip_int64_t index = libzip.Dir_Add(archive, name.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) {
        failure = "cannot add the folder " + Quoted(name) + ": " + libzip.Strerror(archive);
        return false;
    }
    Keep_Mode(libzip, archive, index, mode);
    return true;
}

// The file is opened once here so that an unreadable one is reported by its
// name; the archive reads it when it is closed.
bool Add_File_Entry(const Zip_Library& libzip, zip_t* archive, const std::string& path, const std::string& name,
                    mode_t mode, std::string& failure) {
    {
        const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (file.Number < 0) {
            failure = "cannot read the file " + Quoted(path) + ": " + System_Error_Text(errno);
            return false;
        }
    }
    zip_source_t* source = libzip.Source_File(archive, path.c_str(), 0, -1);
    if (!source) {
        failure = "cannot read the file " + Quoted(path) + ": " + libzip.Strerror(archive);
        return false;
    }
    const zip_int64_t index = libzip.File_Add(archive, name.c_str(), source, ZIP_FL_ENC_GUESS);
    if (index < 0) {
        libzip.Source_Free(source);
        failure = "cannot add the file " + Quoted(path) + ": " + libzip.Strerror(archive);
        return false;
    }
    Keep_Mode(libzip, archive, index, mode);
    return true;
}

// The zip end record alone: libzip writes no file for an archive without
// entries, but packing an empty folder must still give an archive.
bool Write_Empty_Archive(const std::string& archive_path, std::string& failure) {
    static const char end_record[22] = {'P', 'K', 5, 6};
    const Descriptor file(::open(archive_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.Number < 0 || ::write(file.Number, end_record, sizeof end_record) != sizeof end_record) {
        failure = "cannot write the archive " + Quoted(archive_path) + ": " + System_Error_Text(errno);
        return false;
    }
    return true;
}

} // namespace

bool Pack_Folder(const std::string& folder, const std::string& archive_path, std::string& failure) {
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error)) {
        failure = "the folder " + Quoted(folder) + " does not exist";
        return false;
    }
    if (archive_path.empty()) {
        failure = "no archive name";
        return false;
    }
    // An archive being replaced inside the folder is not packed into itself.
    struct stat old_archive {};
    const bool replacing = ::stat(archive_path.c_str(), &old_archive) == 0;

    const Zip_Library* libzip = Load_Zip_Library(failure);
    if (!libzip) return false;
    Archive_Being_Written written(*libzip);
    int code = 0;
    written.Archive = libzip->Open(archive_path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!written.Archive) {
        failure = "cannot create the archive " + Quoted(archive_path) + ": " + Zip_Error_Text(*libzip, code);
        return false;
    }
    // The walk names each entry as the folder, a separator unless the
    // folder ends with one, then the entry's path inside it.
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    fs::recursive_directory_iterator walk(folder, fs::directory_options::none, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const std::string path = walk->path().string();
        const std::string name = path.substr(prefix.size());
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            failure = "cannot read " + Quoted(path) + ": " + System_Error_Text(errno);
            return false;
        }
        // A link to a file is packed as that file; links to anything else
        // (folders, which could loop) are left out.
        if (S_ISLNK(status.st_mode) && (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))) continue;
        if (S_ISDIR(status.st_mode)) {
            if (!Add_Folder_Entry(*libzip, written.Archive, name + "/", status.st_mode, failure)) return false;
        } else if (S_ISREG(status.st_mode)) {
            if (replacing && status.st_dev == old_archive.st_dev && status.st_ino == old_archive.st_ino) continue;
            if (!Add_File_Entry(*libzip, written.Archive, path, name, status.st_mode, failure)) return false;
        }
        // Pipes, sockets and devices hold no file content to pack.
    }
    if (error) {
        failure = "cannot read the folder " + Quoted(folder) + ": " + error.message();
        return false;
    }
    const bool empty = libzip->Get_Num_Entries(written.Archive, 0) == 0;
    if (libzip->Close(written.Archive) != 0) {
        failure = "cannot write the archive " + Quoted(archive_path) + ": " + libzip->Strerror(written.Archive);
        return false;
    }
    written.Archive = nullptr;
    return !empty || Write_Empty_Archive(archive_path, failure);
}

} // namespace kestrilon
