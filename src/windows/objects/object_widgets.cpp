/*
 * Builds the on-screen or background part of a new object from its kind. Create_Component looks up
 * the kind's row in Defaults, picks the window that receives it, makes the Qt object and stores it
 * in the member that suits the kind. Ordinary controls come from New_Control; windows, menus,
 * timers, images and sounds are made in Create_Component itself. The parts that send events are
 * collected in Input_Parts before the component goes to the receiver. The result is just returned:
 * entering it in the object and kind tables is left to the caller.
 */
#include "windows/objects/object_widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <climits>

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/services/media_objects.h"
#include "windows/events/event_receiver.h"
#include "windows/events/event_routines.h"
#include "windows/shell/form_window.h"
#include "windows/lists/grid_cells.h"
#include "windows/scene3d/scene_viewer.h"
#include "windows/sprites/sprite_scene.h"

namespace kestrilon {
namespace {

using namespace Event_Bit;

// Width and Height are in pixels and are 0 for kinds without a widget; Events is a set of
// Event_Bit flags.
struct Kind_Defaults {
    int Kind;
    int Width, Height;
    unsigned Events;
};

// One row per kind that can be built; the order is free, but the first match wins. A kind that
// New_Control makes must have a row here, because Create_Component reads its size without testing
// for null.
constexpr Kind_Defaults Defaults[] = {
    {Kind::Form, 320, 240, Click | Double_Click | Mouse | Close | Activate | Show},
    {Kind::Button, 75, 25, Click | Mouse},
    {Kind::Edit, 121, 21, Click | Double_Click | Mouse},
    {Kind::Memo, 185, 89, Click | Double_Click | Mouse},
    {Kind::Combo, 145, 21, Click | Double_Click},
    {Kind::Alpha, 65, 17, Click | Double_Click | Mouse},
    {Kind::List, 121, 97, Click | Double_Click | Mouse},
    {Kind::Picture, 105, 105, Click | Double_Click | Mouse},
    {Kind::Check, 97, 17, Click | Mouse},
    {Kind::Option, 113, 17, Click | Double_Click | Mouse},
    {Kind::Main_Menu, 0, 0, 0},
    {Kind::Sub_Menu, 0, 0, Click},
    {Kind::Sound, 0, 0, 0},
    {Kind::Movie, 100, 80, Mouse},
    {Kind::Track_Bar, 150, 45, 0},
    {Kind::Open_Dialog, 0, 0, 0},
    {Kind::Save_Dialog, 0, 0, 0},
    {Kind::Scroll_Bar, 121, 17, 0},
    {Kind::Progress_Bar, 150, 17, Mouse},
    {Kind::Spin, 121, 22, Click | Double_Click | Mouse},
    {Kind::Grid, 320, 120, Click | Double_Click | Mouse},
    {Kind::Container, 185, 105, Click | Double_Click | Mouse},
    {Kind::Panel, 185, 105, Click | Double_Click | Mouse},
    {Kind::Container_Option, 185, 105, Click},
    {Kind::Dlist, 0, 0, 0},
    {Kind::Timer, 0, 0, Timer},
    {Kind::Image, 0, 0, 0},
    {Kind::Scene3D, 200, 200, Click | Double_Click | Mouse},
    {Kind::Scene2D, 200, 200, Click | Mouse},
};

const Kind_Defaults* Defaults_Of(int kind) {
    for (const Kind_Defaults& defaults : Defaults)
        if (defaults.Kind == kind) return &defaults;
    return nullptr;
}

// The window that receives new objects: the command target's, else FORM0's.
Form_Window& Owner_Window(Run_State& run) {
    // Target 0, or a target whose component is gone or isn't a Form_Window, falls through to
    // FORM0.
    const int target = run.Windows->Objects.Target_Command;
    if (target != 0)
        if (Object_Component* form = Component_Of(run, target))
            if (auto* window = qobject_cast<Form_Window*>(form->Widget.data())) return *window;
    return Form0_Window(run);
}

// Makes the bare control as a child of holder and adds its inner parts to Input_Parts; the control
// itself is added by Create_Component. Null means that the kind has no widget.
QWidget* New_Control(Object_Component& component, QWidget* holder) {
    switch (component.Kind) {
    case Kind::Button: return new QPushButton(holder);
    case Kind::Edit: return new QLineEdit(holder);
    case Kind::Memo: {
        auto* memo = new QPlainTextEdit(holder);
        // In a Qt scroll area the mouse events arrive at the viewport, so it must be known as part
        // of this object. LIST and GRID need the same.
        component.Input_Parts.emplace_back(memo->viewport());
        return memo;
    }
    case Kind::Combo: {
        auto* combo = new QComboBox(holder);
        combo->setEditable(true);
        // Keeps text typed by the user from being added to the list when Enter is pressed.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The line edit exists only once the combo is editable, so setEditable has to come first.
        component.Input_Parts.emplace_back(combo->lineEdit());
        return combo;
    }
    case Kind::Alpha: return new QLabel(holder);
    case Kind::List: {
        auto* list = new QListWidget(holder);
        component.Input_Parts.emplace_back(list->viewport());
        return list;
    }
    case Kind::Picture: {
        auto* picture = new Client_Area(holder);
        picture->Set_Background(Qt::white);
        component.Surface.Brush = QBrush(Qt::white, Qt::SolidPattern);
        component.Surface.Pen = QPen(QBrush(Qt::black), 1, Qt::SolidLine);
        // Matches the 105 x 105 of the PICTURE row in Defaults, so that drawing reaches the whole
        // control; change both together.
        component.Surface.Ensure_Size(105, 105);
        // The control keeps the address of a member of the component. The component is held by
        // unique_ptr and so stays at one address while its owner moves.
        picture->Set_Surface(&component.Surface);
        component.Client = picture;
        return picture;
    }
    case Kind::Scene3D: return New_Scene_Viewer(holder);
    case Kind::Check: return new QCheckBox(holder);
    case Kind::Movie: return new Movie_Control(holder);
    case Kind::Option: return new QRadioButton(holder);
    case Kind::Track_Bar: {
        auto* bar = new QSlider(Qt::Horizontal, holder);
        bar->setRange(0, 10);
        bar->setTickPosition(QSlider::TicksBelow);
        bar->setTickInterval(1);
        return bar;
    }
    case Kind::Scroll_Bar: {
        auto* bar = new QScrollBar(Qt::Horizontal, holder);
        bar->setRange(0, 100);
        return bar;
    }
    case Kind::Progress_Bar: {
        auto* bar = new QProgressBar(holder);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    case Kind::Spin: {
        auto* spin = new QSpinBox(holder);
        // A QSpinBox starts with the range 0 to 99; this opens it to every int.
        spin->setRange(INT_MIN, INT_MAX);
        // QSpinBox doesn't give public access to its line edit, so it is looked up among the
        // children.
        component.Input_Parts.emplace_back(spin->findChild<QLineEdit*>());
        return spin;
    }
    case Kind::Grid: {
        QTableWidget* grid = New_Grid_Table(component, holder);
        component.Input_Parts.emplace_back(grid->viewport());
        return grid;
    }
    case Kind::Container:
    case Kind::Container_Option: return new QGroupBox(holder);
    case Kind::Panel: {
        auto* panel = new QLabel(holder);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        panel->setAlignment(Qt::AlignCenter);
        return panel;
    }
    case Kind::Scene2D: return new Sprite_Scene(holder);
    default: return nullptr;
    }
}

} // namespace

// True for each kind with a row in Defaults, including those that get no widget, such as TIMER.
bool Component_Kind_Built(int kind) { return Defaults_Of(kind) != nullptr; }

std::unique_ptr<Object_Component> Create_Component(Run_State& run, int kind, int n) {
    const Kind_Defaults* defaults = Defaults_Of(kind);
    auto component = std::make_unique<Object_Component>();
    component->Kind = kind;
    component->Number = n;
    component->Handle = run.Windows->Objects.Next_Handle;
    // Handles are 4 apart: the first two are 0x00010000 and 0x00010004.
    run.Windows->Objects.Next_Handle += 4;
    component->Events = defaults ? defaults->Events : 0;
    Form_Window& owner = Owner_Window(run);

    switch (kind) {
    case Kind::Form: {
        auto* form = new Form_Window(&owner);
        component->Widget = form;
        component->Client = form->Client();
        // A form's drawing surface: the platform's pen and brush, shown over
        // the client area's own colour.
        component->Surface.Pen = QPen(QBrush(Qt::black), 1, Qt::SolidLine);
        component->Surface.Brush = QBrush(Qt::white, Qt::SolidPattern);
        component->Surface.Background = form->Client()->Background();
        form->Client()->Set_Surface(&component->Surface);
        // Both the window and its client area send events for the same object number.
        component->Input_Parts.emplace_back(form);
        component->Input_Parts.emplace_back(form->Client());
        form->setGeometry(0, 0, defaults->Width, defaults->Height);
        form->Client()->Set_Surface_Grows(true);
        // The callback holds a reference to run, so run must outlive the window; n is copied.
        form->On_Close_Request = [&run, n] {
            Event_Close(run, n);
            return true; // a FORM hides; it stays defined
        };
        break;
    }
    case Kind::Main_Menu: {
        auto* bar = new QMenuBar(&owner);
        // The bar goes into Bar, and Widget stays empty; Free_Component relies on this to release
        // it.
        bar->hide();
        component->Bar = bar;
        owner.Set_Menu_Bar(bar);
        break;
    }
    // The action has no Qt parent, so the component is its sole owner.
    case Kind::Sub_Menu: component->Action = std::make_unique<QAction>(); break;
    case Kind::Timer:
        component->Timer = std::make_unique<QTimer>();
        component->Timer->setInterval(1000);
        // Runs at once with a period of one second. The first tick needs the event loop, so it
        // can't arrive before Watch below.
        component->Timer->start();
        break;
    case Kind::Image: component->Bitmap = QImage(); break;
    case Kind::Sound: component->Media = std::make_unique<Sound_Player>(); break;
    default:
        if (QWidget* control = New_Control(*component, owner.Client())) {
            component->Widget = control;
            // Puts the control ahead of its inner parts: for a MEMO the list becomes the control,
            // then its viewport.
            component->Input_Parts.insert(component->Input_Parts.begin(), QPointer<QObject>(control));
            control->setGeometry(0, 0, defaults->Width, defaults->Height);
            // Qt leaves a child hidden when it is added to a window that is already visible, so it
            // must be shown explicitly.
            control->show();
        }
        break;
    }
    // Needs the finished Input_Parts, so it follows the switch. A FORM is shown only after this,
    // when the receiver already knows it.
    Receiver_Of(run).Watch(*component);
    if (kind == Kind::Form) component->Widget->show();
    return component;
}

} // namespace kestrilon
