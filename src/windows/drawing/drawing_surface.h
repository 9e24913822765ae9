#pragma once
// A drawing surface that keeps what is drawn on it: a persistent image with
// the pen, brush and font of the language's canvas. The window that owns it
// shows the image in its paint event.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

namespace kestrilon {

struct Drawing_Surface {
    // The pixels, with every text drawn so far: a text waits until something
    // reads or draws on the image, since the first text drawn loads the font
    // database, which a program that only prints in console mode never needs.
    QImage& Image();
    const QImage& Image() const;
    QFont Font;
    QColor Font_Colour = Qt::black; // texts are drawn in it
    QPen Pen;
    QBrush Brush;
    QPoint Pen_Position; // where 2D_POLY_TO draws from
    // What a window's surface shows where nothing is drawn: the colour of
    // the area it grows into, and of CLS.
    QColor Background = Qt::white;

    // Grows the image to at least this size (up to Largest_Window_Surface
    // each way), keeping what is drawn; new area in the background colour.
    void Ensure_Size(int width, int height);
    // Gives the image exactly this size (at least 1 x 1), keeping what is
    // drawn where the old and new areas meet; new area in the brush colour.
    void Set_Size(int width, int height);
    // Draws a Windows-1252 text with its top-left corner at (x, y), its
    // background filled with the brush when the brush is solid.
    void Draw_Text(int x, int y, const std::string& text);
    int Text_Width(const std::string& text) const;
    // Fills the whole image with the background colour.
    void Clear();
    // Forgets the image and what waits to be drawn on it: no image at all.
    void Discard_Image();
    // True when the image is all of one colour and not made yet: a painter
    // shows it by filling its rectangle, without making it.
    bool Plain_Colour(QColor& colour, QRect& area) const {
        if (!Planned || !Pending_Texts.empty()) return false;
        colour = Planned_Colour;
        area = QRect(0, 0, Planned_Width, Planned_Height);
        return true;
    }

  private:
    struct Pending_Text {
        int X, Y;
        QString Shown;
        QFont Font;
        QColor Colour;
        QBrush Brush;
    };
    // Drawing what waits changes no pixel that a reader could have seen,
    // so a reader of a const surface may do it.
    void Draw_Pending_Texts() const;
    void Draw_Now(const Pending_Text& text) const;
    // Makes the image of one colour that is owed, if one is.
    void Make_Planned_Image() const;
    bool Has_Image() const { return Planned || !Pixels.isNull(); }
    int Width() const { return Planned ? Planned_Width : Pixels.width(); }
    int Height() const { return Planned ? Planned_Height : Pixels.height(); }

    mutable QImage Pixels;
    mutable std::vector<Pending_Text> Pending_Texts;
    // An image of one colour is not made until something reads or draws on
    // it: filling a window-sized image touches every page of it, a good part
    // of the start-up of a program that never draws. While Planned, Pixels is
    // null and these say what it will be.
    mutable bool Planned = false;
    int Planned_Width = 0, Planned_Height = 0;
    QColor Planned_Colour;
};

// A window's surface grows with the window up to this size each way, so
// that a huge window cannot take memory without bound.
inline constexpr int Largest_Window_Surface = 8192;

// The system colour of button faces, FORM0's default colour.
QColor Button_Face_Colour();
// FORM0's surface after a run reset: "Courier New", solid button-face brush,
// solid black pen of width 1, cleared to the brush colour.
void Reset_Form0_Surface(Drawing_Surface& surface, int width, int height);

} // namespace kestrilon
