/*
 * Keeps an index of the data files carried in one executable and serves their bytes by name and
 * type, falling back to ordinary files. The index of the running executable sits in one
 * process-wide slot, filled by the first lookup unless another file was named before. Lookups go
 * from the slot to the index, and then read the data from the executable again.
 */
#include "core/system/executable_resources.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "core/system/file_names.h"
#include "core/system/running_executable.h"

namespace kestrilon {
namespace {

// A static inside a function is built on first use, so the slot also works during the start-up of
// other files' statics.
std::unique_ptr<Executable_Resources>& Own_Resources_Slot() {
    static std::unique_ptr<Executable_Resources> resources;
    return resources;
}

bool Read_Whole_File(const std::string& path, std::string& bytes) {
    struct stat info {};
    // The regular-file test keeps out folders, which can be opened for reading on Linux.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    // An empty file makes the copy set a failure flag on content, so only file is tested and the
    // result is empty bytes with true.
    if (file.bad()) return false;
    bytes = content.str();
    return true;
}

bool Ends_With_Upper(const std::string& upper_name, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap for a name shorter than the
    // suffix. The suffix must already be upper case.
    return upper_name.size() >= suffix.size() &&
           upper_name.compare(upper_name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

Executable_Resources::Executable_Resources(std::string executable_path) : Path(std::move(executable_path)) {
    Appended_Layout layout;
    std::string error;
    if (!Inspect_Appended_Blocks(Path, layout, error)) return;
    if (layout.Resources_Damaged) {
        Damage_ = layout.Damage;
        return;
    }
    if (!Read_Resource_Index(Path, layout, Entries, error)) Damage_ = error;
}

// The type is compared exactly, and of duplicate entries the first one wins. A match whose data
// cannot be read also gives false.
bool Executable_Resources::Find(const std::string& name, const std::string& type, std::string& bytes) const {
    const std::string upper = Resource_Name_Upper(name);
    for (const Resource_Index_Entry& entry : Entries)
        if (entry.Name == upper && entry.Type == type) return Read_File_Range(Path, entry.Offset, entry.Size, bytes);
    return false;
}

const Executable_Resources& Own_Resources() {
    auto& slot = Own_Resources_Slot();
    if (!slot) slot = std::make_unique<Executable_Resources>(Running_Executable_Path());
    return *slot;
}

void Use_Own_Resources_From(const std::string& executable_path) {
    // Replacing the index ends the old one, so a reference taken earlier from Own_Resources must
    // not be used afterwards.
    Own_Resources_Slot() = std::make_unique<Executable_Resources>(executable_path);
}

bool Read_Resource_Or_File(const std::string& name_as_written, const std::string& type, std::string& bytes) {
    if (Own_Resources().Find(name_as_written, type, bytes)) return true;
    // Neither a lookup without a match nor a failed file read empties bytes, so the caller's old
    // content is dropped here.
    bytes.clear();
    return Read_Whole_File(File_System_Path(name_as_written), bytes);
}

bool Read_Resource_Or_File(const std::string& name_as_written, std::string& bytes) {
    return Read_Resource_Or_File(name_as_written, Resource_Type_Rcdata, bytes);
}

std::string Resource_Type_For_File_Name(const std::string& file_name) {
    const std::string upper = Resource_Name_Upper(file_name);
    if (Ends_With_Upper(upper, ".BMP")) return Resource_Type_Bitmap;
    if (Ends_With_Upper(upper, ".JPG") || Ends_With_Upper(upper, ".JPEG")) return Resource_Type_Jpeg;
    return Resource_Type_Rcdata;
}

} // namespace kestrilon
