#pragma once
// Data files carried inside a stand-alone executable (written by
// kestrilon-pack): found by their upper-cased name and a type. Statements that
// load a file look here first and read the file of that name otherwise.
#include <string>
#include <vector>

#include "core/system/stand_alone_layout.h"

namespace kestrilon {

inline constexpr const char* Resource_Type_Rcdata = "RCDATA";
inline constexpr const char* Resource_Type_Bitmap = "BITMAP";
inline constexpr const char* Resource_Type_Jpeg = "JPEG";
// The interpreter's own modules, carried by kestrilon-pack: no program's
// lookup asks for this type.
inline constexpr const char* Resource_Type_Module = "MODULE";

// The resource index of one executable file, read once; the data is read from
// the file on each lookup.
class Executable_Resources {
  public:
    // A file without a resource block simply has no resources; a damaged block
    // also leaves none (and says so in Damage()).
    explicit Executable_Resources(std::string executable_path);

    // name is the name as the program writes it (Windows-1252); it is
    // upper-cased here. False when there is no such resource.
    bool Find(const std::string& name, const std::string& type, std::string& bytes) const;
    std::size_t Count() const { return Entries.size(); }
    const std::string& Damage() const { return Damage_; }

  private:
    std::string Path;
    std::vector<Resource_Index_Entry> Entries;
    std::string Damage_;
};

// The resources of the running interpreter's own executable.
const Executable_Resources& Own_Resources();
// Points Own_Resources at another file (tests, or a host that knows better).
void Use_Own_Resources_From(const std::string& executable_path);

// Resource first (of the given type, in the running executable), then the file
// of that name. name_as_written is Windows-1252; the file name is converted
// for the file system ("\" separates directories, as "/" does). False when neither gives the bytes.
bool Read_Resource_Or_File(const std::string& name_as_written, const std::string& type, std::string& bytes);
// Text content: type "RCDATA".
bool Read_Resource_Or_File(const std::string& name_as_written, std::string& bytes);

// The type kestrilon-pack gives a file: .bmp BITMAP, .jpg/.jpeg JPEG, else RCDATA.
std::string Resource_Type_For_File_Name(const std::string& file_name);

} // namespace kestrilon
