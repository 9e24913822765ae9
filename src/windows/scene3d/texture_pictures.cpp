/*
 * Finds and decodes the picture for a texture name. Picture_Type_Of judges the name by its ending,
 * and Load_Texture_Picture takes that type, tries the executable's own resources, then the file,
 * and raises a fault if neither gives a picture.
 */
#include "windows/scene3d/texture_pictures.h"

#include <sys/stat.h>

#include <cstdint>

#include "core/run/statement_fault.h"
#include "core/system/executable_resources.h"
#include "core/system/file_names.h"
#include "core/system/whole_file.h"
#include "core/values/text_limits.h"

namespace kestrilon {
namespace {

// Changes ASCII letters alone, whatever the locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

QImage Decode(const std::string& bytes, Picture_Type type) {
    if (bytes.empty() || bytes.size() > Max_Built_Text_Length) return {};
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                            type == Picture_Type::Jpeg ? "JPG" : "BMP");
}

// A regular file no larger than any text the program could hold.
bool Read_Picture_File(const std::string& path, std::string& bytes, std::string& error) {
    // The size is tested before anything is read. If stat fails or the path is no regular file,
    // the decision is left to Read_Whole_File.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uint64_t>(status.st_size) > Max_Built_Text_Length) {
        error = "the file '" + path + "' is too large";
        return false;
    }
    return Read_Whole_File(path, bytes, error, "the picture");
}

} // namespace

Picture_Type Picture_Type_Of(std::string_view name) {
    // A shorter name would make the start of the substr below wrap around.
    if (name.size() < 4) return Picture_Type::Refused;
    std::string ending;
    // "Wall.Jpg" gives ".JPG" and passes; "wall.jpeg" gives "JPEG" and is refused.
    for (char c : name.substr(name.size() - 4)) ending += Upper(c);
    if (ending == ".BMP") return Picture_Type::Bitmap;
    if (ending == ".JPG") return Picture_Type::Jpeg;
    return Picture_Type::Refused;
}

QImage Load_Texture_Picture(const std::string& name, Picture_Type type) {
    std::string bytes;
    // Any type but Jpeg counts as a bitmap here, so callers must turn Refused away first.
    const char* resource_type = type == Picture_Type::Jpeg ? Resource_Type_Jpeg : Resource_Type_Bitmap;
    if (Own_Resources().Find(name, resource_type, bytes)) {
        QImage picture = Decode(bytes, type);
        // A resource that does not decode is no fault yet; the file of that name still gets its
        // turn.
        if (!picture.isNull()) return picture;
    }
    bytes.clear();
    std::string error;
    if (!Read_Picture_File(File_System_Path(name), bytes, error)) Raise_Fault("Cannot load the texture: " + error);
    QImage picture = Decode(bytes, type);
    if (picture.isNull())
        Raise_Fault("Cannot load the texture: '" + name + "' is not a " +
                    (type == Picture_Type::Jpeg ? "JPEG picture" : "bitmap picture"));
    return picture;
}

} // namespace kestrilon
