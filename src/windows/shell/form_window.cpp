/*
 * Shows a program's drawing in a window: the client area paints from a surface it only points to,
 * and the window lays that area out under an optional menu bar. A request to repaint starts a
 * short timer, so that many drawing steps end in one update. The paint event then covers the
 * exposed area from the surface and fills what lies beyond it with the background colour.
 */
#include "windows/shell/form_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "windows/drawing/drawing_surface.h"

namespace kestrilon {

namespace {
// About sixty repaints a second at most while a program draws.
constexpr int Repaint_Interval_Ms = 16;
} // namespace

Client_Area::Client_Area(QWidget* parent) : QWidget(parent), Background_Colour(Button_Face_Colour()) {}

void Client_Area::Set_Background(const QColor& colour) {
    Background_Colour = colour;
    update();
}

void Client_Area::Set_Stretched(bool stretched) {
    Stretch = stretched;
    update();
}

void Client_Area::Set_Surface_Grows(bool grows) {
    Grows = grows;
    // Catches up at once, as no resize event need follow.
    if (Grows && Surface) Surface->Ensure_Size(width(), height());
}

void Client_Area::Request_Repaint() {
    // The timer already running covers this request too: 100 requests within 16 ms give one
    // update.
    if (Repaint_Pending) return;
    Repaint_Pending = true;
    QTimer::singleShot(Repaint_Interval_Ms, this, [this] {
        // Cleared before the update, so that drawing done later can start a new timer.
        Repaint_Pending = false;
        update();
    });
}

void Client_Area::resizeEvent(QResizeEvent* event) {
    if (Grows && Surface) Surface->Ensure_Size(width(), height());
    QWidget::resizeEvent(event);
}

void Client_Area::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QColor plain;
    QRect plain_area;
    // When the surface reports one plain colour, a fill is enough and its image is not asked for.
    if (Surface != nullptr && Surface->Plain_Colour(plain, plain_area)) {
        const QRect shown = Stretch ? rect() : event->rect() & plain_area;
        const QRegion beyond = QRegion(event->rect()) - QRegion(shown);
        for (const QRect& part : beyond) painter.fillRect(part, Background_Colour);
        if (!shown.isEmpty()) painter.fillRect(shown, plain);
        return;
    }
    if (Surface == nullptr || Surface->Image().isNull()) {
        painter.fillRect(event->rect(), Background_Colour);
        return;
    }
    if (Stretch) {
        painter.drawImage(rect(), Surface->Image());
        return;
    }
    // Only the part to repaint: the surface where it reaches, the
    // background colour beyond it.
    const QRect shown = event->rect() & Surface->Image().rect();
    const QRegion beyond = QRegion(event->rect()) - QRegion(shown);
    for (const QRect& part : beyond) painter.fillRect(part, Background_Colour);
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), Surface->Image(), shown);
}

Form_Window::Form_Window(QWidget* owner) : QWidget(owner, owner ? Qt::Window : Qt::WindowFlags()) {
    Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Client_ = new Client_Area(this);
    Layout->addWidget(Client_);
}

void Form_Window::Set_Menu_Bar(QMenuBar* bar) {
    if (Bar != nullptr || bar == nullptr) return;
    Bar = bar;
    bar->setParent(this);
    Layout->setMenuBar(bar);
    // A change of parent hides a widget, so the bar has to be shown again.
    bar->show();
}

void Form_Window::Remove_Menu_Bar(QMenuBar* bar) {
    // A bar that was refused earlier can come here when its menu goes; the bar in use must then
    // stay.
    if (bar == nullptr || bar != Bar) return;
    Layout->setMenuBar(nullptr);
    Bar = nullptr;
}

void Form_Window::closeEvent(QCloseEvent* event) {
    // With no callback set, the window closes freely.
    if (!On_Close_Request || On_Close_Request())
        event->accept();
    else
        event->ignore();
}

} // namespace kestrilon
