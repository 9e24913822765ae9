#include "windows/objects/full_space.h"

#include <QEvent>
#include <QGroupBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace kestrilon {
namespace {

// The area of a holder that its controls may fill: inside a frame, and
// below a group box's title.
QRect Fillable_Area(const QWidget& holder) {
    QRect area = holder.contentsRect();
    if (const auto* box = qobject_cast<const QGroupBox*>(&holder); box && !box->title().isEmpty())
        area.setTop(area.top() + box->fontMetrics().height());
    return area;
}

// Lives as a child of the filling control; watches the holder's size and
// the control's own parent.
class Full_Space : public QObject {
  public:
    explicit Full_Space(QWidget& control) : QObject(&control), Control(&control) {
        control.installEventFilter(this);
        Watch_Holder();
        Fit();
    }

    void Fit() {
        if (Control && Holder) Control->setGeometry(Fillable_Area(*Holder));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Holder && event->type() == QEvent::Resize) Fit();
        if (watched == Control && event->type() == QEvent::ParentChange) {
            Watch_Holder();
            Fit();
            // Whoever moved the control may place it afterwards: fit again
            // once the events flow.
            QMetaObject::invokeMethod(this, [this] { Fit(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void Watch_Holder() {
        if (Holder) Holder->removeEventFilter(this);
        Holder = Control->isWindow() ? nullptr : Control->parentWidget();
        if (Holder) Holder->installEventFilter(this);
    }

    QPointer<QWidget> Control;
    QPointer<QWidget> Holder;
};

Full_Space* Full_Space_Of(QWidget& widget) {
    for (QObject* child : widget.children())
        if (auto* filling = dynamic_cast<Full_Space*>(child)) return filling;
    return nullptr;
}

} // namespace

void Fill_Holder(QWidget& widget) {
    if (widget.isWindow()) { // a window fills the screen once; nothing holds it
        if (const QScreen* screen = widget.screen()) widget.setGeometry(screen->availableGeometry());
        return;
    }
    if (Full_Space* filling = Full_Space_Of(widget))
        filling->Fit();
    else
        new Full_Space(widget);
}

void Cancel_Full_Space(QWidget& widget) {
    delete Full_Space_Of(widget);
}

} // namespace kestrilon
