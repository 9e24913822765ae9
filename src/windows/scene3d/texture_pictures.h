#pragma once
// The pictures that texture 3D objects: a name is at once a file name and
// the name of a resource of the running executable; its last four
// characters say whether it is a bitmap or a JPEG picture.
#include <QImage>
#include <string>
#include <string_view>

namespace kestrilon {

enum class Picture_Type { Bitmap, Jpeg, Refused };

// ".BMP" or ".JPG" in any letter case; anything else is refused.
Picture_Type Picture_Type_Of(std::string_view name);

// The resource of type "BITMAP" or "JPEG" named by the upper-cased name
// first, then the file of that name. A picture found in neither place, or
// that does not decode, is a fault that escapes the statement.
QImage Load_Texture_Picture(const std::string& name, Picture_Type type);

} // namespace kestrilon
