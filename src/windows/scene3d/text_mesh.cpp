/*
 * Turns a text into a mesh: the font's outlines become polygons, GLU's tessellator fills them as
 * caps, and walls join front and back. Text_Mesh lays the text out, scales and centres it, and
 * calls Add_Cap for each cap. Add_Cap hands GLU a Tessellation that the callbacks share: On_Begin
 * notes the kind of primitive, On_Vertex collects its points, and On_End has Flush write them to
 * the mesh as triangles. GLU works on flat points at z 0; the cap's depth is put in by On_Vertex.
 */
#include "windows/scene3d/text_mesh.h"

#include <GL/glu.h>
#include <QFont>
#include <QPainterPath>
#include <array>
#include <memory>
#include <vector>

#include "platform/shared/qstring_cp1252.h"

namespace kestrilon {
namespace {

// What the tessellator's callbacks fill: the caps' triangles, at depth z.
struct Tessellation {
    Mesh* Target = nullptr;
    float Z = 0;
    Vec3 Normal;
    GLenum Kind = GL_TRIANGLES;
    std::vector<Vec3> Strip; // the current primitive's vertices
    // GLU holds on to these addresses until the polygon ends. Each vertex has its own allocation,
    // so growth of the vector does not move it.
    std::vector<std::unique_ptr<GLdouble[]>> Made; // vertices the combine callback adds
    bool Flip = false;       // the back cap winds the other way
};

void Emit(Tessellation& t, Vec3 a, Vec3 b, Vec3 c) {
    if (t.Flip) std::swap(b, c);
    t.Target->Add(a, t.Normal);
    t.Target->Add(b, t.Normal);
    t.Target->Add(c, t.Normal);
}

// Splits the collected primitive into separate triangles by its kind; points left over that make
// no whole triangle are dropped.
void Flush(Tessellation& t) {
    const auto& v = t.Strip;
    if (t.Kind == GL_TRIANGLES) {
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) Emit(t, v[i], v[i + 1], v[i + 2]);
    } else if (t.Kind == GL_TRIANGLE_FAN) {
        for (std::size_t i = 1; i + 1 < v.size(); ++i) Emit(t, v[0], v[i], v[i + 1]);
    } else if (t.Kind == GL_TRIANGLE_STRIP) {
        for (std::size_t i = 0; i + 2 < v.size(); ++i) {
            // A strip's winding alternates, so odd triangles swap their first two points: v0 to v3
            // give (v0, v1, v2) and (v2, v1, v3).
            if (i % 2 == 0)
                Emit(t, v[i], v[i + 1], v[i + 2]);
            else
                Emit(t, v[i + 1], v[i], v[i + 2]);
        }
    }
    t.Strip.clear();
}

void GLAPIENTRY On_Begin(GLenum kind, void* data) {
    auto& t = *static_cast<Tessellation*>(data);
    t.Kind = kind;
    t.Strip.clear();
}
void GLAPIENTRY On_Vertex(void* vertex, void* data) {
    auto& t = *static_cast<Tessellation*>(data);
    const auto* p = static_cast<const GLdouble*>(vertex);
    t.Strip.push_back({static_cast<float>(p[0]), static_cast<float>(p[1]), t.Z});
}
void GLAPIENTRY On_End(void* data) { Flush(*static_cast<Tessellation*>(data)); }
// GLU calls this where edges cross or points merge and a new vertex is needed. Position is all a
// vertex carries here, so the neighbours and their weights go unused.
void GLAPIENTRY On_Combine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
    auto& t = *static_cast<Tessellation*>(data);
    t.Made.push_back(std::make_unique<GLdouble[]>(3));
    GLdouble* made = t.Made.back().get();
    made[0] = coords[0];
    made[1] = coords[1];
    made[2] = coords[2];
    *out = made;
}
void GLAPIENTRY On_Edge_Flag(GLboolean, void*) {} // keeps the output to plain triangles

// Fills the outlines (non-zero rule, as fonts are drawn) at depth z.
void Add_Cap(Mesh& mesh, const QList<QPolygonF>& outlines, float z, bool front) {
    GLUtesselator* tessellator = gluNewTess();
    if (!tessellator) return;
    Tessellation t;
    t.Target = &mesh;
    t.Z = z;
    t.Normal = {0, 0, front ? 1.0f : -1.0f};
    t.Flip = !front;
    gluTessCallback(tessellator, GLU_TESS_BEGIN_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(On_Begin));
    gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(On_Vertex));
    gluTessCallback(tessellator, GLU_TESS_END_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(On_End));
    gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(On_Combine));
    gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(On_Edge_Flag));
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    // Fixes the plane and the side the winding is judged from, so GLU need not work out a normal
    // from the points; Flip then turns the back cap round.
    gluTessNormal(tessellator, 0, 0, 1);
    std::vector<std::array<GLdouble, 3>> points;
    std::size_t total = 0;
    for (const QPolygonF& outline : outlines) total += static_cast<std::size_t>(outline.size());
    points.reserve(total); // addresses must stay put until the polygon ends
    gluTessBeginPolygon(tessellator, &t);
    for (const QPolygonF& outline : outlines) {
        gluTessBeginContour(tessellator);
        for (const QPointF& p : outline) {
            points.push_back({p.x(), p.y(), 0});
            // The first pointer is the position GLU reads, the second is what it later passes to
            // On_Vertex; one array serves as both.
            gluTessVertex(tessellator, points.back().data(), points.back().data());
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    gluDeleteTess(tessellator);
}

} // namespace

Mesh Text_Mesh(const std::string& text, const std::string& font_name, float extrusion) {
    Mesh mesh;
    if (text.empty()) return mesh;
    QFont font(QString::fromStdString(font_name));
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, Cp1252_To_QString(text));
    const QRectF box = path.boundingRect();
    if (box.isEmpty()) return mesh;
    // One unit for the font's height, y up, centred.
    const double scale = 1.0 / 100.0;
    QTransform place;
    // QTransform applies the call made last first: points are centred, then scaled. With a box
    // from x 0 to 200, x 200 moves to 100 and becomes 1.0. The negative factor turns Qt's downward
    // y upward.
    place.scale(scale, -scale);
    place.translate(-box.center().x(), -box.center().y());
    const QList<QPolygonF> outlines = place.map(path).toSubpathPolygons();
    const float front = extrusion / 2, back = -extrusion / 2;
    Add_Cap(mesh, outlines, front, true);
    // Without a positive extrusion there is just the front cap, which lies at z 0 when the
    // extrusion is 0.
    if (extrusion > 0) {
        Add_Cap(mesh, outlines, back, false);
        for (const QPolygonF& outline : outlines)
            for (qsizetype i = 0; i + 1 < outline.size(); ++i) {
                // Each point is paired with its successor, with no step from the last back to the
                // first: an outline of five points gets four walls.
                const QPointF p = outline[i], q = outline[i + 1];
                const Vec3 a{static_cast<float>(p.x()), static_cast<float>(p.y()), front};
                const Vec3 b{static_cast<float>(q.x()), static_cast<float>(q.y()), front};
                const Vec3 c{b.X, b.Y, back}, d{a.X, a.Y, back};
                // The wall a, d, c, b is split along a to c; both halves keep the same winding,
                // from which Add_Triangle takes the normal.
                mesh.Add_Triangle(a, d, c);
                mesh.Add_Triangle(a, c, b);
            }
    }
    return mesh;
}

} // namespace kestrilon
