#pragma once
// Windows of the language: FORM0 and every FORM are a top-level window whose
// client area holds the controls at absolute positions and shows the window's
// drawing surface; a menu bar, when the program gives one, sits above the
// client area so that it hides no control. PICTURE uses the same client area
// on its own.
#include <QColor>
#include <functional>
#include <QWidget>

class QMenuBar;
class QVBoxLayout;

namespace kestrilon {

struct Drawing_Surface;

// Paints its background colour, then the drawing surface when it has one.
class Client_Area : public QWidget {
    Q_OBJECT
  public:
    explicit Client_Area(QWidget* parent);
    void Set_Surface(Drawing_Surface* surface) { Surface = surface; update(); }
    Drawing_Surface* Surface_Of() const { return Surface; }
    void Set_Background(const QColor& colour);
    QColor Background() const { return Background_Colour; }
    // A window's surface grows with the area, so that drawing reaches all of
    // it and survives the window being made smaller and larger again.
    void Set_Surface_Grows(bool grows);
    // What was drawn on the surface shows at the next repaint, at most one
    // frame later: statements that let events through at every call (PRINT)
    // would otherwise repaint the whole area once per statement.
    void Request_Repaint();
    // A stretched picture fills the area instead of showing at its own size.
    void Set_Stretched(bool stretched);
    bool Stretched() const { return Stretch; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    Drawing_Surface* Surface = nullptr;
    bool Grows = false;
    bool Repaint_Pending = false;
    QColor Background_Colour;
    bool Stretch = false;
};

class Form_Window : public QWidget {
    Q_OBJECT
  public:
    explicit Form_Window(QWidget* owner = nullptr);
    Client_Area* Client() const { return Client_; }
    // The first menu bar given stays; later ones are ignored, as a window has one.
    void Set_Menu_Bar(QMenuBar* bar);
    QMenuBar* Menu_Bar() const { return Bar; }
    // The bar is taken away (its menu was deleted); the window may get another.
    void Remove_Menu_Bar(QMenuBar* bar);
    // Called when the user (or the system) asks the window to close; true
    // lets it close. FORM0 ends the interpreter, a FORM only hides.
    std::function<bool()> On_Close_Request;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    Client_Area* Client_;
    QVBoxLayout* Layout;
    QMenuBar* Bar = nullptr;
};

} // namespace kestrilon
