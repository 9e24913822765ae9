#pragma once
// The single receiver of the components' events: an event filter on every
// part of an object that takes the user's input, plus the signal
// connections of the controls whose click, change or tick is a signal. It
// turns what the window system reports into the event routines.
#include <QObject>

class QWidget;

namespace kestrilon {

struct Run_State;
struct Object_Component;

// The widget whose client pixels an object's mouse coordinates count (FORM0
// and FORM: the client area); null for an object without a window.
QWidget* Coordinate_Widget(Run_State& run, int n);

class Event_Receiver : public QObject {
    Q_OBJECT
  public:
    explicit Event_Receiver(Run_State& run);

    // Registers the object's input parts and connects the routines of its
    // connected events.
    void Watch(Object_Component& component);
    // ON_CHANGE: connects the control's change signal, once.
    void Connect_Change(Object_Component& component);
    // FORM0's window and client area, connected at every run reset.
    void Watch_Form0();
    // Cuts every connection of a component that is going away.
    void Forget(Object_Component& component);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Key_Event(int n, QObject* watched, QEvent* event);
    Run_State& Run;
    // The object under the last left-button press, for clicks made of a press and a release.
    int Pressed_Object = -1;
};

} // namespace kestrilon
