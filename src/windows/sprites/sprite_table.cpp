/*
 * Keeps the map of numbered sprites and its count in step, finds a scene's box by object number,
 * and reads a bitmap by name. An entry is made in Register_Sprite and owns its control, so erasing
 * it from the map destroys the control too and leaves a pointer got from Sprite_Entry_Of dangling.
 * The map and Count_Sprites live in run.Windows->Sprites and must change together, because
 * statements on all sprites return early when the count is 0.
 */
#include "windows/sprites/sprite_table.h"

#include <sys/stat.h>

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/system/executable_resources.h"
#include "core/system/file_names.h"
#include "core/system/whole_file.h"
#include "core/values/text_limits.h"

namespace kestrilon {

bool Is_Sprite_Free(const Sprite_State& sprites, int n) { return Sprite_Entry_Of(sprites, n) == nullptr; }

Sprite_Entry* Sprite_Entry_Of(Sprite_State& sprites, int n) {
    // Uses find rather than operator[], so asking about a free number does not add an entry.
    const auto found = sprites.Sprite_Table.find(n);
    return found == sprites.Sprite_Table.end() || found->second.Number != n ? nullptr : &found->second;
}

const Sprite_Entry* Sprite_Entry_Of(const Sprite_State& sprites, int n) {
    const auto found = sprites.Sprite_Table.find(n);
    return found == sprites.Sprite_Table.end() || found->second.Number != n ? nullptr : &found->second;
}

Sprite_Entry& Register_Sprite(Sprite_State& sprites, int n, int kind) {
    // The caller must have checked Is_Sprite_Free: on a taken number this would replace the
    // control and still add 1 to the count.
    Sprite_Entry& entry = sprites.Sprite_Table[n];
    entry.Number = n;
    entry.Kind = kind;
    entry.Control = std::make_unique<Sprite_Picture>();
    sprites.Count_Sprites += 1;
    return entry;
}

void Delete_All_Sprites(Run_State& run) {
    Sprite_State& sprites = run.Windows->Sprites;
    // Each control leaves its box, which composes its area again.
    sprites.Sprite_Table.clear();
    sprites.Count_Sprites = 0;
}

void Reset_Sprite_Table(Run_State& run) {
    run.Windows->Sprites.Count_Sprites = 0;
    run.Windows->Sprites.Sprite_Table.clear();
}

void Reset_Sprites(Run_State& run) {
    Delete_All_Sprites(run);
    Reset_Sprite_Table(run);
    Sprite_State& sprites = run.Windows->Sprites;
    // SPRITE raises this limit to the number it is given, so after SPRITE 50 the range is 1 .. 50
    // until this reset brings it back to 20.
    sprites.Max_Sprites = Initial_Max_Sprites;
    sprites.Sprite_Transparent_Colour = qRgb(0, 0, 0);
    sprites.Sprite_Create_Visible = true;
    sprites.Target_Sprite = 0;
}

void Delete_Scene_Sprites(Run_State& run, int n) {
    Sprite_State& sprites = run.Windows->Sprites;
    // erase returns the following entry, so ++it must run only for a sprite that is kept.
    for (auto it = sprites.Sprite_Table.begin(); it != sprites.Sprite_Table.end();) {
        if (it->second.Scene_Number == n) {
            it = sprites.Sprite_Table.erase(it);
            sprites.Count_Sprites -= 1;
        } else {
            ++it;
        }
    }
    // The deleted box is no one's target: new sprites wait for another scene.
    if (sprites.Target_Sprite == n) sprites.Target_Sprite = 0;
}

Sprite_Scene* Scene_Box(Run_State& run, int n) {
    // The range and free tests come first, so that the record is read only for a defined object.
    if (n <= 0 || n > run.Windows->Objects.Max_Object_Number || Is_Object_Free(run, n)) return nullptr;
    if (Record_Of(run, n).Kind != Kind::Scene2D) return nullptr;
    Object_Component* component = Component_Of(run, n);
    return component ? qobject_cast<Sprite_Scene*>(component->Widget.data()) : nullptr;
}

void Redraw_All_Scenes(Run_State& run) {
    for (int i = 1; i <= run.Windows->Objects.Max_Object_Number; ++i)
        if (Sprite_Scene* box = Scene_Box(run, i)) box->Redraw();
}

namespace {

// A regular file no longer than the longest text a program may hold.
bool Read_Bounded_File(const std::string& name, std::string& bytes) {
    const std::string path = File_System_Path(name);
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) > Max_Built_Text_Length)
        return false;
    // The length is tested again after reading, as the file may have grown since stat.
    std::string error;
    return Read_Whole_File(path, bytes, error) && bytes.size() <= Max_Built_Text_Length;
}

bool Decode_Bitmap(const std::string& bytes, QImage& picture) {
    if (bytes.empty() || bytes.size() > Max_Built_Text_Length) return false;
    picture = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
    return !picture.isNull();
}

} // namespace

bool Read_Bitmap_Resource_First(const std::string& name, QImage& picture) {
    std::string bytes;
    if (Own_Resources().Find(name, Resource_Type_Bitmap, bytes) && Decode_Bitmap(bytes, picture)) return true;
    // A resource that was found but did not decode has left its bytes here.
    bytes.clear();
    return Read_Bounded_File(name, bytes) && Decode_Bitmap(bytes, picture);
}

} // namespace kestrilon
