// Models of the formats Assimp reads, flattened into one mesh: every mesh
// of the file with its node's placement, triangles only.
//
// Assimp (with Draco, minizip and OpenMP: thousands of symbols to resolve)
// is loaded at the first model that needs it, so that programs without such
// models do not pay for it at start-up. Its C interface is called through
// entry points found then; the headers give only the types, the constants
// and the scene's plain structs.

#include <assimp/cimport.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <memory>

#include "core/system/library_entry_points.h"
#include "windows/scene3d/model_files.h"

namespace kestrilon {
namespace {

// The soname of the Assimp whose headers this file is built with.
constexpr const char* Soname = "libassimp.so.5";

struct Assimp_Library {
    decltype(&aiIsExtensionSupported) Is_Extension_Supported = nullptr;
    decltype(&aiCreatePropertyStore) Create_Property_Store = nullptr;
    decltype(&aiSetImportPropertyInteger) Set_Import_Property_Integer = nullptr;
    decltype(&aiReleasePropertyStore) Release_Property_Store = nullptr;
    decltype(&aiImportFileExWithProperties) Import_File = nullptr;
    decltype(&aiGetErrorString) Get_Error_String = nullptr;
    decltype(&aiReleaseImport) Release_Import = nullptr;
};

// Empty when every entry point was found, else why the library is unusable.
std::string Find_Entry_Points(Assimp_Library& l) {
    Library_Entry_Points library(Soname);
    if (!library.Opened()) return std::string("the 3D model library ") + Soname + " is not installed";
    const auto find = [&](auto& function, const char* name) { library.Find(function, name); };
    find(l.Is_Extension_Supported, "aiIsExtensionSupported");
    find(l.Create_Property_Store, "aiCreatePropertyStore");
    find(l.Set_Import_Property_Integer, "aiSetImportPropertyInteger");
    find(l.Release_Property_Store, "aiReleasePropertyStore");
    find(l.Import_File, "aiImportFileExWithProperties");
    find(l.Get_Error_String, "aiGetErrorString");
    find(l.Release_Import, "aiReleaseImport");
    if (const char* missing = library.Finish())
        return std::string("the 3D model library ") + Soname + " has no function " + missing;
    return {};
}

// Loaded at the first call and kept for the rest of the process. Null, with
// the reason in failure, when the library cannot be loaded.
const Assimp_Library* Load_Assimp_Library(std::string& failure) {
    static Assimp_Library library;
    static const std::string reason = Find_Entry_Points(library);
    if (reason.empty()) return &library;
    failure = reason;
    return nullptr;
}

} // namespace

bool Load_Assimp(std::string& error) { return Load_Assimp_Library(error) != nullptr; }

bool Assimp_Reads_Extension(const std::string& extension) {
    std::string failure;
    const Assimp_Library* assimp = Load_Assimp_Library(failure);
    if (!assimp || extension.empty()) return false;
    std::string lower = "." + extension;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return assimp->Is_Extension_Supported(lower.c_str()) != AI_FALSE;
}

bool Read_Model_With_Assimp(const std::string& path, Model_Mesh& model, std::string& error) {
    const Assimp_Library* assimp = Load_Assimp_Library(error);
    if (!assimp) return false;
    // Points and lines are dropped: only triangles are drawn.
    aiPropertyStore* properties = assimp->Create_Property_Store();
    assimp->Set_Import_Property_Integer(properties, AI_CONFIG_PP_SBP_REMOVE,
                                        aiPrimitiveType_POINT | aiPrimitiveType_LINE);
    // The scene (and the importer that keeps it) is released when this returns.
    const std::unique_ptr<const aiScene, decltype(&aiReleaseImport)> imported(
        assimp->Import_File(path.c_str(),
                            aiProcess_Triangulate | aiProcess_PreTransformVertices | aiProcess_GenSmoothNormals |
                                aiProcess_JoinIdenticalVertices | aiProcess_SortByPType |
                                aiProcess_ValidateDataStructure,
                            nullptr, properties),
        assimp->Release_Import);
    assimp->Release_Property_Store(properties);
    const aiScene* scene = imported.get();
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
        // Assimp keeps the message of its last failed import: a scene it
        // returned comes with none.
        error = scene ? "" : assimp->Get_Error_String();
        if (error.empty()) error = "the file holds no model";
        return false;
    }
    Model_Mesh read;
    Model_Frame frame;
    bool any_tex_coords = false;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m)
        if (scene->mMeshes[m]->HasTextureCoords(0)) any_tex_coords = true;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh& mesh = *scene->mMeshes[m];
        const auto first = static_cast<std::uint32_t>(frame.Vertices.size());
        for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
            const aiVector3D& p = mesh.mVertices[v];
            frame.Vertices.push_back({p.x, p.y, p.z});
        }
        for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
            const aiFace& face = mesh.mFaces[f];
            if (face.mNumIndices != 3) continue;
            for (unsigned k = 0; k < 3; ++k) {
                const unsigned index = face.mIndices[k];
                if (index >= mesh.mNumVertices) {
                    error = "a face names a vertex the mesh does not have";
                    return false;
                }
                read.Corners.push_back(first + index);
                if (!any_tex_coords) continue;
                const aiVector3D uv = mesh.HasTextureCoords(0) ? mesh.mTextureCoords[0][index] : aiVector3D();
                read.Tex_Coords.push_back(uv.x);
                read.Tex_Coords.push_back(uv.y);
            }
        }
    }
    if (frame.Vertices.empty()) {
        error = "the file holds no triangle";
        return false;
    }
    read.Frames.push_back(std::move(frame));
    model = std::move(read);
    return true;
}

} // namespace kestrilon
