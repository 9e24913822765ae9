/*
 * Keeps the table of numbered objects consistent with the components, kind tables and part map
 * beside it. A new number first gets room from the two grow functions, then Register_Object fills
 * its record; Delete_Object undoes this and reaches through Parent links to the objects that
 * depend on it. A number is in use when its record's Number equals its own index, which also makes
 * entry 0 defined at all times. Events find their object through Number_Of_Part, so parts leave
 * that map before their widgets go. For a run reset, Delete_All_Objects has to come before
 * Reset_Object_Table.
 */
#include "windows/objects/object_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/scene3d_registry.h"
#include "windows/events/event_receiver.h"
#include "windows/shell/form_window.h"

namespace kestrilon {

Object_Component::Object_Component() = default;
Object_Component::~Object_Component() = default;

// A FORM keeps its controls in its client area, not in the window itself, so it is tested before
// the general set of holders. Null means that the object can't contain others.
QWidget* Object_Component::Holder() const {
    if (Kind == Kind::Form) return Client.data();
    if (Kinds::Holders.Has(Kind)) return Widget.data();
    return nullptr;
}

// Both are defined here because the header only forward-declares Form_Window and Event_Receiver,
// and a unique_ptr needs the complete type to delete what it owns.
Object_State::Object_State() = default;
Object_State::~Object_State() {
    // Widgets go before the receiver whose filter they carry; a FORM's
    // window is deleted with its controls.
    for (auto& component : Components)
        if (component && component->Widget) delete component->Widget.data();
}

Form_Window& Form0_Window(Run_State& run) {
    if (run.Windows->Form0_Widget) return *run.Windows->Form0_Widget;
    Object_State& objects = run.Windows->Objects;
    if (!objects.Stand_In_Form0) {
        objects.Stand_In_Form0 = std::make_unique<Form_Window>();
        objects.Stand_In_Form0->resize(600, 480);
    }
    return *objects.Stand_In_Form0;
}

Event_Receiver& Receiver_Of(Run_State& run) {
    if (!run.Windows->Objects.Receiver) run.Windows->Objects.Receiver = std::make_unique<Event_Receiver>(run);
    return *run.Windows->Objects.Receiver;
}

// Example: after Delete_Object(7) entry 7 holds Number 0, and 0 != 7 makes it free. Entry 0 holds
// 0, so FORM0 never counts as free.
bool Is_Object_Free(const Run_State& run, int n) {
    return run.Windows->Objects.Object_Table[static_cast<std::size_t>(n)].Number != n;
}

// The reference points into a vector: don't keep it across Grow_Object_Table, which may move the
// records.
Object_Record& Record_Of(Run_State& run, int n) { return run.Windows->Objects.Object_Table[static_cast<std::size_t>(n)]; }

Object_Component* Component_Of(Run_State& run, int n) {
    // Number 0 gives null as well, since FORM0 has no component; callers that accept 0 must handle
    // it themselves, as Property_Widget does.
    if (n <= 0 || n > run.Windows->Objects.Max_Object_Number) return nullptr;
    return run.Windows->Objects.Components[static_cast<std::size_t>(n)].get();
}

// Both vectors take n + 1 entries because index 0 belongs to FORM0; for n = 50 that is 51. They
// must stay the same length, as Max_Object_Number is the bound for both. Pointers to components
// survive the growth, since the vector moves just their owners.
void Grow_Object_Table(Run_State& run, int n) {
    Object_State& objects = run.Windows->Objects;
    if (n <= objects.Max_Object_Number) return;
    objects.Object_Table.resize(static_cast<std::size_t>(n) + 1);
    objects.Components.resize(static_cast<std::size_t>(n) + 1);
    objects.Max_Object_Number = n;
}

void Grow_Kind_Table(Run_State& run, int kind, int n) {
    std::vector<Object_Component*>& table = run.Windows->Objects.Kind_Tables[static_cast<std::size_t>(kind)].Components;
    // A kind's table starts at 36 entries and follows larger numbers: n = 10 gives 36, n = 50
    // gives 51. Each kind grows by itself, so its table can be shorter than the object table.
    const std::size_t size = std::max<std::size_t>(static_cast<std::size_t>(n) + 1, Initial_Object_Capacity + 1);
    if (table.size() < size) table.resize(size, nullptr);
}

void Register_Object(Run_State& run, int n, int kind) {
    Object_State& objects = run.Windows->Objects;
    objects.Object_Count += 1;
    // The count already includes the new object: with room for 35, the 36th takes the error branch
    // and its record stays unwritten.
    if (objects.Object_Count > objects.Max_Object_Number) {
        const std::string message = run.Message_Language == 2 ? "(1) Plus d' OBJETS que le Nombre Autoris\xE9"
                                                              : "(1) More OBJECTS than Allowed Number";
        Report_Error(run, message, Current_Line_Number(run));
        run.Stop_Flag = true;
    } else {
        Object_Record& record = Record_Of(run, n);
        const int parent = record.Parent, component = record.Component;
        // Clears the labels and mouse data left by an earlier object with this number. Parent and
        // Component are carried over because they may already be set for the new one.
        record = Object_Record{};
        record.Number = n;
        record.Kind = kind;
        record.Parent = parent;
        record.Component = component;
    }
    // Comes after the record is filled, so that an event handled here finds the object's Number
    // and Kind.
    run.Host->Process_Pending_Events();
}

namespace {

void Forget_Parts(Run_State& run, Object_Component& component) {
    // A part that Qt has already destroyed reads as null here and is skipped.
    for (const QPointer<QObject>& part : component.Input_Parts)
        if (part) run.Windows->Objects.Number_Of_Part.erase(part.data());
    component.Input_Parts.clear();
}

// Detaches a menu entry from whatever shows it (a menu bar or another entry).
void Detach_Menu_Entry(Object_Component& entry) {
    if (!entry.Action) return;
    // This list is a copy, so removeAction can change the action's own list during the loop.
    const QList<QObject*> holders = entry.Action->associatedObjects();
    for (QObject* holder : holders)
        if (auto* widget = qobject_cast<QWidget*>(holder)) widget->removeAction(entry.Action.get());
}

// Frees what the component holds on screen. A widget may be in the middle of
// delivering an event to us: it is hidden at once and deleted when the event
// loop comes back.
void Free_Component(Run_State& run, Object_Component& component) {
    // Tests the pointer instead of calling Receiver_Of, which would create a receiver just to
    // forget something.
    if (run.Windows->Objects.Receiver) run.Windows->Objects.Receiver->Forget(component);
    Forget_Parts(run, component);
    if (component.Timer) component.Timer->stop();
    // A menu bar is held in Bar, not in Widget, so it needs its own release; the form lets go of
    // it before it is deleted.
    if (component.Kind == Kind::Main_Menu && component.Bar) {
        if (auto* form = qobject_cast<Form_Window*>(component.Bar->parentWidget())) form->Remove_Menu_Bar(component.Bar);
        component.Bar->hide();
        component.Bar->deleteLater();
    }
    if (component.Kind == Kind::Sub_Menu) Detach_Menu_Entry(component);
    if (QWidget* widget = component.Widget.data()) {
        widget->hide();
        widget->deleteLater();
    }
}

} // namespace

// Dependents go first, while the record of n still shows its kind; then the component, the kind
// table entry and the record are released.
void Delete_Object(Run_State& run, int n) {
    Object_State& objects = run.Windows->Objects;
    Object_Record& record = Record_Of(run, n);
    const int kind = record.Kind;
    if (Kinds::Holders.Has(kind)) {
        // With 3 holding 5 and 5 holding 7, deleting 3 deletes 7, then 5, then 3. When the outer
        // loop reaches 7 its Number is 0, so it isn't deleted twice.
        for (int i = 1; i <= objects.Max_Object_Number; ++i)
            if (!Is_Object_Free(run, i) && Record_Of(run, i).Parent == n) Delete_Object(run, i);
    } else if (kind == Kind::Main_Menu) {
        for (int i = 1; i <= objects.Max_Object_Number; ++i) {
            const Object_Record& child = Record_Of(run, i);
            if (!Is_Object_Free(run, i) && child.Kind == Kind::Sub_Menu && child.Parent == n) Delete_Object(run, i);
        }
    } else if (kind == Kind::Sub_Menu) {
        // Entries below a deleted entry are not deleted: they are taken off the screen and stay
        // defined with Parent -1.
        for (int i = 1; i <= objects.Max_Object_Number; ++i) {
            Object_Record& child = Record_Of(run, i);
            if (Is_Object_Free(run, i) || child.Kind != Kind::Sub_Menu || child.Parent != n) continue;
            if (Object_Component* entry = Component_Of(run, i)) Detach_Menu_Entry(*entry);
            child.Parent = -1;
        }
    }
    // The sprites of a SCENE2D and the parts of a SCENE3D go with their box.
    if (kind == Kind::Scene2D) Delete_Scene_Sprites(run, n);
    if (kind == Kind::Scene3D) {
        Delete_Scene3D_Parts(run, n);
        run.Windows->Scene3D.Scene3D_Count -= 1;
    }

    std::unique_ptr<Object_Component>& slot = objects.Components[static_cast<std::size_t>(n)];
    if (slot) Free_Component(run, *slot);
    Kind_Table& table = objects.Kind_Tables[static_cast<std::size_t>(kind)];
    // The kind table holds a plain pointer, which must be cleared before slot.reset() destroys the
    // component.
    if (static_cast<std::size_t>(n) < table.Components.size()) table.Components[static_cast<std::size_t>(n)] = nullptr;
    table.Live_Count -= 1;
    slot.reset();
    Object_Record& freed = Record_Of(run, n);
    // Only these two fields mark the entry as free; the rest keeps old values until
    // Register_Object clears it.
    freed.Kind = 0;
    freed.Number = 0;
    objects.Object_Count -= 1;
}

void Delete_All_Objects(Run_State& run) {
    // Starts at 1 to spare FORM0. Objects already deleted along with their holder have Number 0
    // and are passed over.
    for (int i = 1; i <= run.Windows->Objects.Max_Object_Number; ++i)
        if (Record_Of(run, i).Number != 0) Delete_Object(run, i);
}

int Object_Of_Component(const Run_State& run, const QObject* component) {
    if (component == nullptr) return -1;
    // The pointer serves as a key and is not dereferenced.
    const auto found = run.Windows->Objects.Number_Of_Part.find(component);
    return found == run.Windows->Objects.Number_Of_Part.end() ? -1 : found->second;
}

// Next_Handle is left alone, so handles keep counting up across resets.
void Reset_Object_Table(Run_State& run) {
    Object_State& objects = run.Windows->Objects;
    objects.Object_Count = 0;
    for (Kind_Table& table : objects.Kind_Tables) {
        table.Live_Count = 0;
        table.Components.assign(Initial_Object_Capacity + 1, nullptr);
    }
    objects.Object_Table.assign(Initial_Object_Capacity + 1, Object_Record{});
    // Drops the components without going through Free_Component, which is why Delete_All_Objects
    // must have run. The vector is cleared and resized because a unique_ptr can't be copied by
    // assign.
    objects.Components.clear();
    objects.Components.resize(Initial_Object_Capacity + 1);
    objects.Max_Object_Number = Initial_Object_Capacity;
    objects.Object_Table[0].Number = 0; // FORM0, always defined
    objects.Target_Command = objects.Target_2D = objects.Target_Print = objects.Input_Source = 0;
    objects.Target_Print_Kind = Kind::Form;
    objects.Input_Source_Kind = Kind::Form0;
    // FORM0 keeps its parts in the map: they live as long as the process.
    for (auto it = objects.Number_Of_Part.begin(); it != objects.Number_Of_Part.end();)
        it = it->second == 0 ? std::next(it) : objects.Number_Of_Part.erase(it);
}

} // namespace kestrilon
