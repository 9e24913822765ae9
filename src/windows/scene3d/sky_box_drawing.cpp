#include "windows/scene3d/sky_box_drawing.h"

#include <GL/gl.h>

namespace kestrilon {
namespace {

struct Face_Corners {
    Sky_Face Face;
    // Bottom left, bottom right, top right, top left of the picture, as
    // seen from inside the box.
    GLfloat Corners[4][3];
};

// The front lies ahead of a camera that has not turned (toward -z).
constexpr Face_Corners Faces[] = {
    {Sky_Face::Front, {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}},
    {Sky_Face::Back, {{1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}},
    {Sky_Face::Left, {{-1, -1, 1}, {-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}}},
    {Sky_Face::Right, {{1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}}},
    {Sky_Face::Top, {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}},
    {Sky_Face::Bottom, {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}}},
};

constexpr GLfloat Picture_Corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

} // namespace

void Draw_Sky_Box(const Material_Library& library, Texture_Cache& textures) {
    glPushMatrix();
    // The view's turn only: the box stays centred on the camera.
    GLfloat view[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, view);
    view[12] = view[13] = view[14] = 0;
    glLoadMatrixf(view);
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor4f(1, 1, 1, 1);
    for (const Face_Corners& face : Faces) {
        if (!textures.Bind(library.Face_Picture(face.Face), false)) continue;
        glBegin(GL_QUADS);
        for (int i = 0; i < 4; ++i) {
            glTexCoord2fv(Picture_Corners[i]);
            glVertex3fv(face.Corners[i]);
        }
        glEnd();
    }
    glPopAttrib();
    glPopMatrix();
}

} // namespace kestrilon
