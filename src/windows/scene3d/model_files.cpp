/*
 * Loads a model by its file name and picks the reader by the extension: MD2 goes to Read_Md2,
 * anything else to Assimp. Both paths end in Finish_Model, and failures found here go through
 * Cannot_Load, which raises a fault instead of returning, so the code after such a check may rely
 * on it.
 */
#include "windows/scene3d/model_files.h"

#include <sys/stat.h>

#include <cstdint>

#include "core/run/statement_fault.h"
#include "core/system/file_names.h"
#include "core/system/whole_file.h"
#include "windows/scene3d/md2_reader.h"

namespace kestrilon {
namespace {

std::string Upper_Extension(const std::string& name) {
    const std::size_t dot = name.find_last_of('.');
    const std::size_t slash = name.find_last_of("/\\");
    // A dot in a folder name is no extension: "models.v2/tank" gives an empty result, while
    // "tank.md2" gives "MD2".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = name.substr(dot + 1);
    for (char& c : extension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return extension;
}

[[noreturn]] void Cannot_Load(const std::string& name, const std::string& reason) {
    Raise_Fault("Cannot load the 3D model '" + name + "': " + reason);
}

Model_Mesh Read_Md2_File(const std::string& name, const std::string& path) {
    struct stat status {};
    // The size is looked at before reading, so an oversized file is not first brought into memory.
    // If this stat fails, the read below reports the reason.
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uint64_t>(status.st_size) > Max_Md2_File_Size)
        Cannot_Load(name, "the MD2 file is larger than " + std::to_string(Max_Md2_File_Size) + " bytes");
    std::string bytes, error;
    if (!Read_Whole_File(path, bytes, error)) Cannot_Load(name, error);
    Model_Mesh model;
    if (!Read_Md2(bytes, model, error)) Cannot_Load(name, error);
    return model;
}

} // namespace

std::shared_ptr<const Model_Mesh> Load_Model_File(const std::string& name) {
    const std::string path = File_System_Path(name);
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0) Cannot_Load(name, "no such file");
    if (!S_ISREG(status.st_mode)) Cannot_Load(name, "not a regular file");
    const std::string extension = Upper_Extension(name);
    // This comes before Load_Assimp, so MD2 models load even where Assimp cannot be loaded.
    if (extension == "MD2") return Finish_Model(Read_Md2_File(name, path));
    if (extension.empty()) Cannot_Load(name, "a model file needs an extension naming its format");
    std::string error;
    // Assimp has to be loaded before it is asked about the extension.
    if (!Load_Assimp(error)) Cannot_Load(name, error);
    if (!Assimp_Reads_Extension(extension))
        Cannot_Load(name, "the format ." + extension + " is not one this interpreter reads");
    Model_Mesh model;
    if (!Read_Model_With_Assimp(path, model, error)) Cannot_Load(name, error);
    return Finish_Model(std::move(model));
}

} // namespace kestrilon
