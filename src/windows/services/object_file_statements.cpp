// FILE_LOAD, FILE_SAVE and FILE_ADD: the lines of a MEMO, the items of a
// COMBO, a LIST or a DLIST, the picture of a PICTURE and the bitmap of an
// IMAGE, loaded from a file (or first from a resource of a stand-alone
// program) and saved to one.
#include <QImage>
#include <QPainter>
#include <sys/stat.h>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/run/statement_fault.h"
#include "core/system/executable_resources.h"
#include "core/system/file_names.h"
#include "core/system/whole_file.h"
#include "windows/services/media_objects.h"
#include "windows/services/object_contents.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "windows/shell/form_window.h"
#include "windows/objects/object_checks.h"
#include "windows/sprites/sprite_table.h"
#include "core/values/text_limits.h"

namespace kestrilon {
namespace {

using namespace Kind;

// What each statement accepts. A kind added to the load or save set also needs a branch in its
// statement; without one the result stays false and the statement raises its load or save error.
constexpr Kind_Set Load_Kinds{Memo, Combo, List, Picture, Sound, Movie, Dlist, Scene2D, Image};
constexpr Kind_Set Save_Kinds{Memo, Combo, List, Picture, Dlist, Image};
constexpr Kind_Set Add_Kinds{Memo, Combo, List, Dlist};
// Picks the branch that works on lines. It equals Add_Kinds, which is why FILE_ADD can go to
// Load_Lines without asking for the kind again.
constexpr Kind_Set Line_Kinds{Memo, Combo, List, Dlist};

// The target of one statement, filled by Object_And_File. It is complete, with a Component that is
// not null, only when that function returned true; the pointer is borrowed.
struct Object_File {
    int Number = 0;
    int Kind = 0;
    Object_Component* Component = nullptr;
    std::string Name;
};

// The checks the three statements share, in the language's order: the
// object number (46, 47), the file name (52), the object (51), its kind (50).
bool Object_And_File(Run_State& run, Kind_Set kinds, Object_File& target) {
    double value = 0;
    // Only evaluates the number. Whether the object is defined is asked after the file name, so an
    // undefined object together with a bad file name reports the file name.
    if (!Object_Number_Value(run, run.Argument_1, value)) return false;
    if (!String_Value(run, run.Argument_2, target.Name)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return false;
    }
    if (!Defined_Object_Number(run, value, target.Number)) return false;
    target.Kind = Kind_Of(run, target.Number);
    if (!kinds.Has(target.Kind)) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return false;
    }
    target.Component = Component_Of(run, target.Number);
    if (!target.Component) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return false;
    }
    return true;
}

// A regular file, no longer than the longest text a program may hold.
bool Read_Data_File(const std::string& name, std::string& bytes) {
    const std::string path = File_System_Path(name);
    struct stat status {};
    // Asked before opening, so that a directory, pipe or device is refused and an overlong file is
    // not read into memory first.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) > Max_Built_Text_Length)
        return false;
    std::string error;
    // The size is tested again because the file can have grown since stat.
    return Read_Whole_File(path, bytes, error) && bytes.size() <= Max_Built_Text_Length;
}

bool Read_Resource_First(const std::string& name, const char* type, std::string& bytes, bool& from_resource) {
    // A resource that is found but too long makes the load fail; the file of the same name is not
    // tried. from_resource is set in either case.
    from_resource = Own_Resources().Find(name, type, bytes);
    if (from_resource) return bytes.size() <= Max_Built_Text_Length;
    return Read_Data_File(name, bytes);
}

// The extension must be given in capitals, as only the name's letters are raised, and only ASCII
// ones: "photo.jpg" matches ".JPG". A name shorter than the extension never matches, which keeps
// the index below from going under zero.
bool Upper_Extension_Is(const std::string& name, std::string_view extension) {
    if (name.size() < extension.size()) return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        char c = name[name.size() - extension.size() + i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != extension[i]) return false;
    }
    return true;
}

bool Load_Lines(const Object_File& target, bool add) {
    std::string bytes;
    bool from_resource = false;
    // Everything is read before the object is touched, so a failed load or add keeps the old
    // lines.
    if (!Read_Resource_First(target.Name, Resource_Type_Rcdata, bytes, from_resource)) return false;
    const std::vector<std::string> lines = Split_Content_Lines(bytes);
    if (add)
        Add_Object_Lines(*target.Component, lines);
    else
        Set_Object_Lines(*target.Component, lines);
    return true;
}

// A picture from a resource is drawn over the top-left corner of the
// current one; from a file it replaces it, with its own size.
bool Load_Picture(const Object_File& target) {
    // The extension picks both the resource type and the decoder. FILE_LOAD lets only .BMP and
    // .JPG through for a PICTURE, so whatever is not .JPG here is a .BMP.
    const bool jpeg = Upper_Extension_Is(target.Name, ".JPG");
    std::string bytes;
    bool from_resource = false;
    if (!Read_Resource_First(target.Name, jpeg ? Resource_Type_Jpeg : Resource_Type_Bitmap, bytes,
                             from_resource))
        return false;
    const QImage loaded = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                           static_cast<int>(bytes.size()), jpeg ? "jpg" : "bmp");
    if (loaded.isNull()) return false;
    Drawing_Surface& surface = target.Component->Surface;
    if (from_resource) {
        // QPainter cannot draw on a null image, so the surface needs a size first. What reaches
        // past the surface's edges is cut off.
        surface.Ensure_Size(1, 1);
        QPainter painter(&surface.Image());
        painter.drawImage(0, 0, loaded);
    } else {
        // Converted before the surface is touched, so that a failure here leaves the current
        // picture in place.
        QImage converted = loaded.convertToFormat(QImage::Format_RGB32);
        if (converted.isNull()) return false;
        surface.Image() = std::move(converted);
    }
    if (target.Component->Client) target.Component->Client->update();
    return true;
}

// Unlike Load_Picture, this decodes as a bitmap whatever the extension, and a resource replaces
// the old bitmap just as a file does.
bool Load_Bitmap(const Object_File& target) {
    std::string bytes;
    bool from_resource = false;
    if (!Read_Resource_First(target.Name, Resource_Type_Bitmap, bytes, from_resource)) return false;
    QImage loaded =
        QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "bmp");
    if (loaded.isNull()) return false;
    // The same 24-bit format that CLIPBOARD_PASTE gives an IMAGE.
    loaded = loaded.convertToFormat(QImage::Format_RGB888);
    if (loaded.isNull()) return false;
    target.Component->Bitmap = std::move(loaded);
    return true;
}

// The sprite box's background, resource first.
bool Load_Scene_Background(const Object_File& target) {
    // A widget that is not a Sprite_Scene gives null, which is reported as a failed load.
    auto* box = qobject_cast<Sprite_Scene*>(target.Component->Widget.data());
    QImage picture;
    if (!box || !Read_Bitmap_Resource_First(target.Name, picture)) return false;
    box->Set_Background(picture);
    return true;
}

void Statement_File_Load(Run_State& run) {
    Object_File target;
    if (!Object_And_File(run, Load_Kinds, target)) return;
    // Only a PICTURE has its extension checked, and before any resource or file is looked up:
    // "photo.png" raises the extension error whether or not it exists.
    if (target.Kind == Picture && !Upper_Extension_Is(target.Name, ".BMP") &&
        !Upper_Extension_Is(target.Name, ".JPG")) {
        Raise_Error(run, Error::File_Extension_Not_Bmp_Or_Jpg);
        return;
    }
    bool loaded = false;
    if (Line_Kinds.Has(target.Kind))
        loaded = Load_Lines(target, false);
    else if (target.Kind == Picture)
        loaded = Load_Picture(target);
    else if (target.Kind == Image)
        loaded = Load_Bitmap(target);
    else if (target.Kind == Sound || target.Kind == Movie)
        loaded = Open_Media_File(*target.Component, File_System_Path(target.Name));
    else if (target.Kind == Scene2D)
        loaded = Load_Scene_Background(target);
    // The load helpers only return false; a missing file, an undecodable picture and a refused
    // medium all end in this one error.
    if (!loaded) Raise_Error(run, Error::Impossible_To_Load_File);
}

void Statement_File_Add(Run_State& run) {
    Object_File target;
    if (!Object_And_File(run, Add_Kinds, target)) return;
    if (!Load_Lines(target, true)) Raise_Error(run, Error::Impossible_To_Load_File);
}

// Lines or items as a text file, each line ended by CR LF.
bool Save_Lines(const Object_File& target) {
    File_Stream file;
    std::string error;
    if (!file.Open(File_System_Path(target.Name), target.Name, File_Opening::Create, error)) return false;
    // A Statement_Fault thrown while the lines are written is turned into false here, so that the
    // program gets the ordinary save error from FILE_SAVE.
    try {
        for (const std::string& line : Object_Lines(*target.Component)) {
            file.Write(line);
            file.Write("\r\n");
        }
    } catch (const Statement_Fault&) {
        return false;
    }
    // The result of closing counts too: the save succeeds only if the file also closes without an
    // error.
    return file.Close(error);
}

// Pictures and bitmaps are saved as bitmap files, whatever the name says:
// a loaded picture has become a bitmap like a drawn one.
bool Save_Image(const QImage& image, const std::string& name) {
    const std::string path = File_System_Path(name);
    // An image that is still null, or a name that gives no path, is reported as a failed save. The
    // path's bytes are read as UTF-8 for Qt.
    return !image.isNull() && !path.empty() && image.save(QString::fromUtf8(path.c_str()), "BMP");
}

void Statement_File_Save(Run_State& run) {
    Object_File target;
    if (!Object_And_File(run, Save_Kinds, target)) return;
    bool saved = false;
    // Lines go out as text; a PICTURE saves its surface and an IMAGE its Bitmap, the same members
    // that FILE_LOAD fills.
    if (Line_Kinds.Has(target.Kind))
        saved = Save_Lines(target);
    else if (target.Kind == Picture)
        saved = Save_Image(target.Component->Surface.Image(), target.Name);
    else if (target.Kind == Image)
        saved = Save_Image(target.Component->Bitmap, target.Name);
    if (!saved) Raise_Error(run, Error::Impossible_To_Save_File);
}

// One handler per code; each finds the object's kind itself.
constexpr Handler_Binding Bindings[] = {
    {Code::FILE_LOAD, Statement_File_Load},
    {Code::FILE_SAVE, Statement_File_Save},
    {Code::FILE_ADD, Statement_File_Add},
};

} // namespace

std::span<const Handler_Binding> Object_File_Statement_Handlers() {
    return Bindings;
}

} // namespace kestrilon
