// Models of the formats Assimp reads, flattened into one mesh: every mesh
// of the file with its node's placement, triangles only.
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "scene3d/model_files.h"

namespace kestrilon {

// Takes the extension without its dot and in either case: "OBJ" is asked about as ".obj". An empty
// one is refused, whatever Assimp says of a lone dot.
bool Assimp_Reads_Extension(const std::string& extension) {
    std::string lower = "." + extension;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return !extension.empty() && Assimp::Importer().IsExtensionSupported(lower);
}

// On failure error is set and model keeps its old contents, since the mesh is built in a local and
// moved over at the end.
bool Read_Model_With_Assimp(const std::string& path, Model_Mesh& model, std::string& error) {
    Assimp::Importer importer;
    // Points and lines are dropped: only triangles are drawn.
    importer.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
    // PreTransformVertices bakes each node's transform into the vertices, so the loops below can
    // walk the meshes without visiting the node tree. The importer owns the scene, which must not
    // be used after it is gone.
    const aiScene* scene =
        importer.ReadFile(path, aiProcess_Triangulate | aiProcess_PreTransformVertices | aiProcess_GenSmoothNormals |
                                    aiProcess_JoinIdenticalVertices | aiProcess_SortByPType |
                                    aiProcess_ValidateDataStructure);
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
        error = importer.GetErrorString();
        if (error.empty()) error = "the file holds no model";
        return false;
    }
    Model_Mesh read;
    Model_Frame frame;
    bool any_tex_coords = false;
    // Settled before any corner is stored: once one mesh has texture coordinates, corners of the
    // others need entries too, or the two lists would no longer line up.
    for (unsigned m = 0; m < scene->mNumMeshes; ++m)
        if (scene->mMeshes[m]->HasTextureCoords(0)) any_tex_coords = true;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh& mesh = *scene->mMeshes[m];
        // Face indices start from 0 in each mesh, while all meshes share one vertex list. After a
        // first mesh of 24 vertices, index 5 of the second becomes 29.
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
                // Corner i has its pair at 2i and 2i + 1; a mesh without coordinates gives zeros.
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
