/*
 * Draws one picture of a scene with OpenGL's fixed pipeline. Draw sets the state, loads the
 * projection and the camera's view, and places the light; then it walks the graph for the sky
 * boxes, the opaque shapes and the transparent ones, in that order. Meshes made from a node's
 * settings are kept under a text key and those of still models under the model's serial, so later
 * pictures reuse them, while actors are posed anew each time. An OpenGL context must be current,
 * and helpers that switch lighting or texturing put it back for the next shape.
 */
#include "windows/scene3d/scene_renderer.h"

#include <GL/gl.h>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <cmath>
#include <sstream>

#include "windows/scene3d/model_pose.h"
#include "windows/scene3d/sky_box_drawing.h"
#include "windows/scene3d/text_mesh.h"

namespace kestrilon {
namespace {

constexpr float Field_Of_View = 45.0f; // degrees, vertical
constexpr float Near_Plane = 0.1f;
constexpr float Axis_Length = 2.0f;

// A perspective with no far plane: whatever lies ahead is drawn.
void Load_Infinite_Perspective(float aspect) {
    // The angle is halved and turned into radians in one step: 45 * pi / 360 is 22.5 degrees,
    // which makes f about 2.414.
    const float f = 1.0f / std::tan(Field_Of_View * 3.14159265f / 360.0f);
    const float epsilon = 1e-6f;
    // Column by column. A point 0.1 ahead gets depth -1, and with growing distance the depth nears
    // 1 - epsilon; staying below 1 keeps the farthest points from being clipped.
    const GLfloat m[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, -(1 - epsilon), -1, 0, 0, -(2 - epsilon) * Near_Plane, 0};
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(m);
}

// Loads the inverse of the camera's placement, so that the world moves in front of a fixed eye.
// Normalizing the axes drops the scale of the camera and its parents.
void Load_View(const Scene_Node& camera) {
    const Mat4 world = camera.Absolute_Matrix();
    const Vec3 eye{world.M[12], world.M[13], world.M[14]};
    // The camera's own up and direction axes, in the world.
    const Vec3 f = Normalized({world.M[8], world.M[9], world.M[10]});
    const Vec3 up = Normalized({world.M[4], world.M[5], world.M[6]});
    // OpenGL looks along its negative z axis, hence the -f in the matrix. For f (0,0,1) and up
    // (0,1,0) this side vector is (-1,0,0), the opposite of the node's Right().
    const Vec3 s = Normalized(Cross(f, up));
    const Vec3 u = Cross(s, f);
    const GLfloat m[16] = {s.X, u.X, -f.X, 0, s.Y, u.Y, -f.Y, 0, s.Z, u.Z, -f.Z, 0,
                           -Dot(s, eye), -Dot(u, eye), Dot(f, eye), 1};
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(m);
}

// Ambient and diffuse are fixed greys; a node's own colour comes in through the emission, and its
// alpha goes into the diffuse part that OpenGL uses for the lit result.
void Set_Material(const Node_Material& material) {
    const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, material.Diffuse_Alpha};
    const GLfloat diffuse[4] = {0.8f, 0.8f, 0.8f, material.Diffuse_Alpha};
    const GLfloat emission[4] = {material.Emission.X, material.Emission.Y, material.Emission.Z, material.Diffuse_Alpha};
    const GLfloat specular[4] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
}

// Passes addresses in main memory to OpenGL, which holds as long as no array buffer is bound; Draw
// unbinds it beforehand.
void Draw_Mesh(const Mesh& mesh, bool textured = false) {
    if (mesh.Vertex_Count() == 0) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.Positions.data());
    glNormalPointer(GL_FLOAT, 0, mesh.Normals.data());
    // Two numbers are needed per vertex, so 36 vertices need 72. With any other count the mesh is
    // drawn without coordinates instead of reading past their end.
    const bool with_coordinates = textured && mesh.Tex_Coords.size() == static_cast<std::size_t>(mesh.Vertex_Count()) * 2;
    if (with_coordinates) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, mesh.Tex_Coords.data());
    }
    glDrawArrays(GL_TRIANGLES, 0, mesh.Vertex_Count());
    if (with_coordinates) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

// Models unused for this many pictures are made again when they return.
constexpr std::uint64_t Unused_Pictures_Kept = 120;

void Draw_Axes() {
    // While lighting is on, the colours given by glColor would have no effect.
    glDisable(GL_LIGHTING);
    glLineWidth(1);
    glBegin(GL_LINES);
    const float colours[3][3] = {{1, 0, 0}, {0, 0.6f, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        glColor3fv(colours[axis]);
        GLfloat end[3] = {0, 0, 0};
        end[axis] = Axis_Length;
        glVertex3f(0, 0, 0);
        glVertex3fv(end);
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

void Draw_Lines(const Scene_Node& node) {
    glDisable(GL_LIGHTING);
    glLineWidth(static_cast<GLfloat>(node.Line_Width));
    glColor4f(node.Line_Colour.X, node.Line_Colour.Y, node.Line_Colour.Z, node.Material.Diffuse_Alpha);
    // A strip of one vertex draws nothing, so a single node is shown as a point.
    glBegin(node.Line_Nodes.size() == 1 ? GL_POINTS : GL_LINE_STRIP);
    for (const Vec3& p : node.Line_Nodes) glVertex3f(p.X, p.Y, p.Z);
    glEnd();
    glEnable(GL_LIGHTING);
}

// Both conditions count: alpha 0.5 without blending enabled belongs to the opaque pass and is
// drawn solid, and so is alpha 1 with blending enabled.
bool Is_Transparent(const Scene_Node& node) {
    return node.Material.Transparency_Blending && node.Material.Diffuse_Alpha < 1;
}

} // namespace

// Finds or makes the mesh for a node's settings. The key starts with the shape, so a sphere and a
// cone of equal numbers stay apart; a setting that changes the mesh must also enter the key, or an
// old mesh would be shown. The reference lasts until the store is cleared, so it should be used
// before the next call.
const Mesh& Scene_Renderer::Mesh_Of(const Scene_Node& node) {
    std::ostringstream key;
    key << static_cast<int>(node.Shape) << '|';
    switch (node.Shape) {
    case Node_Shape::Cube: key << node.Cube_Width << ',' << node.Cube_Height << ',' << node.Cube_Depth; break;
    case Node_Shape::Sphere: key << node.Radius; break;
    case Node_Shape::Cone: key << node.Height << ',' << node.Bottom_Radius; break;
    case Node_Shape::Cylinder: key << node.Height << ',' << node.Bottom_Radius << ',' << node.Top_Radius; break;
    case Node_Shape::Torus: key << node.Major_Radius << ',' << node.Minor_Radius; break;
    case Node_Shape::Plane: key << node.Plane_Width << ',' << node.Plane_Height << ',' << node.X_Tiles << ',' << node.Y_Tiles; break;
    case Node_Shape::Space_Text: key << node.Extrusion << '|' << node.Font_Name << '|' << node.Text; break;
    default: break;
    }
    const std::string name = key.str();
    const auto found = Meshes.find(name);
    if (found != Meshes.end()) return found->second;
    // Texts come and go; their meshes are not kept without bound.
    if (Meshes.size() > 2000) Meshes.clear();
    Mesh mesh;
    switch (node.Shape) {
    case Node_Shape::Cube: mesh = Cube_Mesh(node.Cube_Width, node.Cube_Height, node.Cube_Depth); break;
    case Node_Shape::Sphere: mesh = Sphere_Mesh(node.Radius, 16, 16); break;
    // A cone is a cylinder whose top radius is 0, which is why its key leaves the top radius out.
    case Node_Shape::Cone: mesh = Cylinder_Mesh(node.Height, node.Bottom_Radius, 0, 16); break;
    case Node_Shape::Cylinder: mesh = Cylinder_Mesh(node.Height, node.Bottom_Radius, node.Top_Radius, 16); break;
    case Node_Shape::Torus: mesh = Torus_Mesh(node.Major_Radius, node.Minor_Radius, 32, 12); break;
    case Node_Shape::Dodecahedron: mesh = Dodecahedron_Mesh(); break;
    case Node_Shape::Teapot: mesh = Teapot_Mesh(); break;
    case Node_Shape::Plane: mesh = Plane_Mesh(node.Plane_Width, node.Plane_Height, node.X_Tiles, node.Y_Tiles); break;
    case Node_Shape::Space_Text: mesh = Text_Mesh(node.Text, node.Font_Name, node.Extrusion); break;
    default: break;
    }
    Ensure_Tex_Coords(mesh);
    return Meshes.emplace(name, std::move(mesh)).first->second;
}

// On true, texturing is left switched on and the caller has to switch it off after drawing. The
// texture is multiplied with the lit colour.
bool Scene_Renderer::Apply_Texture(const Node_Material& material) {
    if (!material.Texture_Enabled || !Textures.Bind(material.Texture_Picture, true)) return false;
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    return true;
}

// A mesh shows its model's first frame, an actor its pose at the scene's time.
void Scene_Renderer::Draw_Model(const Scene_Node& node) {
    if (!node.Model) return;
    Set_Material(node.Material);
    const bool textured = Apply_Texture(node.Material);
    if (node.Shape == Node_Shape::Actor) {
        // The pose changes with the scene's time, so an actor's mesh is not stored.
        Draw_Mesh(Mesh_Of_Pose(*node.Model, Pose_At(node.Animation, Time)), textured);
    } else {
        // Nodes that share a model share this one mesh, since the serial is the key.
        auto found = Model_Meshes.find(node.Model->Serial);
        if (found == Model_Meshes.end())
            found = Model_Meshes.emplace(node.Model->Serial, Model_Entry{Mesh_Of_Pose(*node.Model, {}), 0}).first;
        // A new entry starts at 0, so without this stamp Release_Unused_Models could drop it at
        // the end of the same picture.
        found->second.Last_Used = Pictures_Drawn;
        Draw_Mesh(found->second.Shape, textured);
    }
    if (textured) glDisable(GL_TEXTURE_2D);
}

// Sky boxes lie behind everything: they are drawn first, wherever they
// stand in the graph.
void Scene_Renderer::Draw_Sky_Boxes(const Scene_Node& node) {
    // A hidden node hides the sky boxes below it too, as Draw_Node does with other shapes.
    if (!node.Visible) return;
    if (node.Shape == Node_Shape::Sky_Box && node.Sky_Box_Materials) Draw_Sky_Box(*node.Sky_Box_Materials, Textures);
    for (const auto& child : node.Children) Draw_Sky_Boxes(*child);
}

// Runs once per picture. A model stamped at 10 goes when the counter reaches 131, at the end of
// the 120th picture in a row without it.
void Scene_Renderer::Release_Unused_Models() {
    ++Pictures_Drawn;
    for (auto it = Model_Meshes.begin(); it != Model_Meshes.end();)
        it = Pictures_Drawn - it->second.Last_Used > Unused_Pictures_Kept ? Model_Meshes.erase(it) : std::next(it);
}

// Draws the node's own shape under the matrix that Draw_Node has loaded; children are not handled
// here.
void Scene_Renderer::Draw_Shape(const Scene_Node& node) {
    switch (node.Shape) {
    case Node_Shape::Dummy:
        if (node.Show_Axes) Draw_Axes();
        return;
    case Node_Shape::Camera:
    case Node_Shape::Light:
        return;
    case Node_Shape::Free_Form: // empty until a model is loaded
    case Node_Shape::Actor: Draw_Model(node); return;
    case Node_Shape::Sky_Box: return; // drawn first, behind the rest
    case Node_Shape::Lines: Draw_Lines(node); return;
    default: {
        Set_Material(node.Material);
        const bool textured = Apply_Texture(node.Material);
        Draw_Mesh(Mesh_Of(node), textured);
        // Left on, the texture would also affect the lines, axes and plain shapes that follow.
        if (textured) glDisable(GL_TEXTURE_2D);
        return;
    }
    }
}

// Walks the subtree in either pass. The matrix is applied even when the node itself belongs to the
// other pass, because its children are placed relative to it.
void Scene_Renderer::Draw_Node(const Scene_Node& node, bool transparent_pass) {
    if (!node.Visible) return;
    glPushMatrix();
    glMultMatrixf(node.Local_Matrix().M.data());
    // Compares the node's own material with the pass, so a shape is drawn in exactly one of the
    // two, and a transparent child may hang below an opaque parent.
    if (Is_Transparent(node) == transparent_pass) Draw_Shape(node);
    for (const auto& child : node.Children) Draw_Node(*child, transparent_pass);
    glPopMatrix();
}

void Scene_Renderer::Draw(const Scene& scene, int width, int height) {
    // Qt's own painting may have left a program and buffers bound.
    if (QOpenGLContext* context = QOpenGLContext::currentContext()) {
        QOpenGLFunctions* functions = context->functions();
        // Program 0 brings back the fixed pipeline, and the unbound buffers make the pointers in
        // Draw_Mesh count as memory addresses.
        functions->glUseProgram(0);
        functions->glBindBuffer(GL_ARRAY_BUFFER, 0);
        functions->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        for (GLuint i = 0; i < 8; ++i) functions->glDisableVertexAttribArray(i);
    }
    glViewport(0, 0, width, height);
    // The mask applies to glClear as well; alpha has to be writable for the picture to start out
    // opaque.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(scene.Background.X, scene.Background.Y, scene.Background.Z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // Node scales stretch the normals too; this brings them back to unit length for the lighting.
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    // A view of height 0 gets the aspect 1 rather than a division by zero.
    Load_Infinite_Perspective(height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f);
    // Has to come before the light: OpenGL transforms a light position by the view loaded at the
    // moment it is set.
    Load_View(*scene.Camera);

    glEnable(GL_LIGHTING);
    // Faces are not culled, so their back sides can be seen and need lighting of their own.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    const GLfloat global_ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, global_ambient);
    const Vec3 light = scene.Light->Absolute_Position();
    const GLfloat light_position[4] = {light.X, light.Y, light.Z, 1};
    const GLfloat white[4] = {1, 1, 1, 1}, black[4] = {0, 0, 0, 1};
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, light_position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightfv(GL_LIGHT0, GL_AMBIENT, black);
    // Keeps the glColor calls of lines and axes from changing the materials.
    glDisable(GL_COLOR_MATERIAL);

    if (scene.Fog.Enabled) {
        const GLfloat colour[4] = {scene.Fog.Colour.X, scene.Fog.Colour.Y, scene.Fog.Colour.Z, 1};
        glEnable(GL_FOG);
        // Linear fog grows evenly from start to end: with 10 and 30, a point at distance 20 is
        // half fog.
        glFogi(GL_FOG_MODE, GL_LINEAR);
        glFogf(GL_FOG_START, scene.Fog.Start);
        glFogf(GL_FOG_END, scene.Fog.End);
        glFogfv(GL_FOG_COLOR, colour);
        glHint(GL_FOG_HINT, GL_NICEST);
    } else {
        glDisable(GL_FOG);
    }

    // The picture stays opaque: blending must not lower its alpha, or the
    // widget composing it would show the colours wrongly.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glDisable(GL_BLEND);
    // Read once per picture, so that the actors are posed for the same moment.
    Time = scene.Time();
    Draw_Sky_Boxes(scene.Root);
    // Starts at the root's children, so the root's own placement and axes play no part.
    for (const auto& child : scene.Root.Children) Draw_Node(*child, false);
    // See-through objects last, blended over what is behind them.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so solid objects hide transparent ones behind them, but a transparent
    // object does not block what is drawn after it.
    glDepthMask(GL_FALSE);
    for (const auto& child : scene.Root.Children) Draw_Node(*child, true);
    // Writing is turned on again so that the next picture can clear the depth and alpha values.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    Textures.End_Picture();
    // Comes after both passes, when the models drawn in this picture have been stamped.
    Release_Unused_Models();
}

} // namespace kestrilon
