#pragma once
// The component behind one numbered object: the Qt widget of a visual
// control, or the plain data of an invisible one (timer, string list,
// bitmap, dialog settings, menu entry). The object table owns it.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "windows/drawing/drawing_surface.h"

class QAction;
class QMenu;
class QMenuBar;
class QTimer;

namespace kestrilon {

class Client_Area;
class Form_Window;

// Events whose routine the component calls; fixed at creation, widened by
// ON_CHANGE, ON_KEY_DOWN and ON_KEY_UP.
namespace Event_Bit {
inline constexpr unsigned Click = 1u << 0, Double_Click = 1u << 1, Mouse = 1u << 2, Close = 1u << 3,
                          Activate = 1u << 4, Show = 1u << 5, Change = 1u << 6, Key_Down = 1u << 7,
                          Key_Up = 1u << 8, Key_Press = 1u << 9, Timer = 1u << 10;
}

struct Object_Component {
    int Kind = 0;
    int Number = 0;
    std::int32_t Handle = 0; // opaque number the program sees (OBJECT_INTERNAL, HANDLE)
    unsigned Events = 0;     // Event_Bit flags of the connected routines

    // Visual controls: the control itself (FORM: its window). Null for the
    // invisible kinds. Owned by its parent widget; the table deletes it.
    QPointer<QWidget> Widget;
    // FORM and PICTURE: the area that shows the surface (FORM: holds the controls).
    QPointer<Client_Area> Client;
    // Widgets that receive the user's input for this object (the control,
    // a list's viewport, the text field inside a spin box ...).
    std::vector<QPointer<QObject>> Input_Parts;

    // TIMER: the interval the program set; 0 never ticks (a Qt timer of 0
    // would fire at every pass of the event loop).
    std::unique_ptr<QTimer> Timer;
    int Timer_Interval = 1000;
    bool Timer_Enabled = true;

    // MAIN_MENU: the window's menu bar. SUB_MENU: its entry, and the menu of
    // its own entries, made when the first one is attached.
    QPointer<QMenuBar> Bar;
    std::unique_ptr<QAction> Action;
    std::unique_ptr<QMenu> Entries;

    // OPEN_DIALOG, SAVE_DIALOG: set up by FILTER and DIR_DIALOG.
    std::string Dialog_Filter;
    std::string Dialog_Folder;

    std::vector<std::string> Lines; // DLIST
    // COMBO, LIST, DLIST: SORT_ON keeps the items in order as they arrive.
    bool Sorted = false;
    // GRID: the first rows and columns are fixed (headers in their own colour).
    int Fixed_Rows = 1, Fixed_Columns = 1;
    std::uint32_t Fixed_Colour = 0xDCDCDC; // red + 256 x green + 65536 x blue
    QImage Bitmap;                  // IMAGE: 24 bits per pixel, empty at first
    Drawing_Surface Surface;        // PICTURE
    std::unique_ptr<QObject> Media; // SOUND: its player (windows/services/media_objects.h)

    Object_Component();
    ~Object_Component();
    Object_Component(const Object_Component&) = delete;
    Object_Component& operator=(const Object_Component&) = delete;

    // Where controls placed inside this object go: a FORM's client area, a
    // container itself; null for the kinds that hold nothing.
    QWidget* Holder() const;
};

} // namespace kestrilon
