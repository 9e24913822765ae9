// The window system's entry: what the core asks of it, and its registration
// (from the module's entry point, or at start where its code is linked in).
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>

#include "core/run/run_state.h"
#include "windows/shell/window_application.h"
#include "core/run/window_system.h"
#include "platform/shared/qstring_cp1252.h"
#include "platform/shared/qt_messages.h"
#include "windows/scene3d/scene3d_print.h"
#include "windows/scene3d/scene3d_registry.h"
#include "windows/shell/form0_reset.h"
#include "windows/shell/form_window.h"
#include "windows/objects/object_table.h"
#include "windows/text/print_on_windows.h"
#include "windows/sprites/sprite_table.h"
#include "windows/objects/window_dialogs.h"
#include "windows/objects/window_state.h"
#include "windows/functions/functions_windows.h"
#include "generated/interface_stamp.h"

namespace kestrilon {
namespace {

// Null when no application exists and also when the process runs a plain QCoreApplication, since
// the cast checks the real class.
const QGuiApplication* Gui_Application() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

// Gives 0 when there is no GUI application or no screen, so a run without windows still gets a
// number.
double Screen_Size(bool width) {
    if (!Gui_Application()) return 0.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 0.0;
    const QRect area = screen->geometry();
    return width ? area.width() : area.height();
}

// Holds no data of its own: what belongs to a run is reached through the Run_State passed in, so
// one object can serve successive runs.
class Qt_Window_System final : public Window_System {
  public:
    // Each span only views a handler table, so the tables must outlive whoever keeps the returned
    // vector.
    std::vector<std::span<const Handler_Binding>> Statement_Handlers() const override {
        return {Object_Statement_Handlers(),      Event_Statement_Handlers(),   Property_Statement_Handlers(),
                List_Statement_Handlers(),        Grid_Statement_Handlers(),    Drawing_Statement_Handlers(),
                Picture_Statement_Handlers(),     Input_Statement_Handlers(),   Object_File_Statement_Handlers(),
                Sound_Statement_Handlers(),       Scene3D_Statement_Handlers(), Scene3D_Link_Handlers(),
                Clipboard_Statement_Handlers(),   Sprite_Statement_Handlers(),  Scene3D_Texture_Model_Handlers()};
    }

    Function_Body Function_Body_Of(std::string_view name) const override { return Window_Function_Body_Of(name); }

    // Ownership passes to the caller as a raw pointer, to be given back through
    // Delete_Window_State, which keeps new and delete in the same module.
    Window_State* New_Window_State() override { return new Window_State; }
    void Delete_Window_State(Window_State* state) override { delete state; }

    // The first three steps are those of Release_With_Run, in the same order, so a change to one
    // concerns both. A new run also needs the object table and the 3D scenes reset.
    void Reset_For_Run(Run_State& run) override {
        Reset_Sprites(run);
        Delete_All_3D_Objects(run);
        Reset_3D_Registry(run);
        Delete_All_Objects(run);
        Reset_Object_Table(run);
        Reset_3D_Scenes(run);
    }

    void Release_With_Run(Run_State& run) override {
        Reset_Sprites(run);
        Delete_All_3D_Objects(run);
        Reset_3D_Registry(run);
    }

    // The namespace is spelled out because this member hides the free function of the same name:
    // without it the call would find the member again and recurse without end. The same holds for
    // the other kestrilon:: calls below.
    void Reset_Form0_Window(Run_State& run) override { kestrilon::Reset_Form0_Window(run); }
    void Show_Form0(Run_State& run) override { Form0_Window(run).show(); }
    bool Has_Main_Window(const Run_State& run) const override { return run.Windows->Form0_Widget != nullptr; }
    void Clear_Scene_Print(Run_State& run) override { Clear_Scene_Print_Labels(run); }
    void Print_On_Target(Run_State& run, const std::string& text, bool stay) override {
        kestrilon::Print_On_Target(run, text, stay);
    }
    void Draw_Kept_Form0_Texts(Run_State& run) override { kestrilon::Draw_Kept_Form0_Texts(run); }

    // The window state is bound before the switch, so run.Windows must be set even for the two
    // screen readings, which do not use it. A value outside the cases reads as 0.
    double Read_Window_Value(Run_State& run, Window_Reading reading) override {
        const Window_State& windows = *run.Windows;
        switch (reading) {
        case Window_Reading::Object_Count: return windows.Objects.Object_Count;
        case Window_Reading::Print_Target: return windows.Objects.Target_Print;
        case Window_Reading::Target_2D: return windows.Objects.Target_2D;
        case Window_Reading::Command_Target: return windows.Objects.Target_Command;
        case Window_Reading::Input_Source: return windows.Objects.Input_Source;
        case Window_Reading::Sprite_Count: return windows.Sprites.Count_Sprites;
        case Window_Reading::Sprite_Target: return windows.Sprites.Target_Sprite;
        case Window_Reading::Object_3D_Count: return windows.Scene3D.Count_3D_Objects;
        case Window_Reading::Target_3D: return windows.Scene3D.Target_3D;
        case Window_Reading::Screen_Width: return Screen_Size(true);
        case Window_Reading::Screen_Height: return Screen_Size(false);
        }
        return 0.0;
    }

    std::string Clipboard_Text() override {
        // The clipboard needs a GUI application. An empty result can mean no application, no text
        // on the clipboard, or a text that is itself empty.
        if (!Gui_Application()) return {};
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data || !data->hasText()) return {};
        return QString_To_Cp1252(data->text());
    }

    int Show_Box(Window_Box box, const std::string& text, Interpreter_Host& host, bool yes_no) override {
        return Show_Window_Box(box, text, host, yes_no);
    }
    bool Ask_Input_Text(const std::string& caption, const std::string& prompt, std::string& text,
                        Interpreter_Host& host) override {
        return Ask_Input_Text_In_Dialog(caption, prompt, text, host);
    }
    bool Ask_File_Name(bool save, const std::string& filter, const std::string& folder, std::string& name,
                       Interpreter_Host& host) override {
        return Ask_File_Name_In_Dialog(save, filter, folder, name, host);
    }
    bool Open_Url(const std::string& address) override { return Open_Url_On_Desktop(address); }

    int Run_Window_Application(int& argc, char** argv, const Launch_Options& options,
                               std::vector<Script_Action> script, const std::string& executable) override {
        return kestrilon::Run_Window_Application(argc, argv, options, std::move(script), executable);
    }
    std::unique_ptr<Console_Windows> Make_Console_Windows(int& argc, char** argv, const Launch_Options& options,
                                                          Run_State& run, Interpreter_Host& host) override {
        return kestrilon::Make_Console_Windows(argc, argv, options, run, host);
    }

    // True for any Qt application object, also one without a GUI; Gui_Application makes the
    // narrower test.
    bool Application_Made() const override { return QCoreApplication::instance() != nullptr; }
    void Process_Events() override { QCoreApplication::processEvents(); }
    void Exit_Event_Loop(int status) override { QCoreApplication::exit(status); }

    void Quiet_Library_Messages() override { Install_Quiet_Qt_Messages(); }
};

// The static is made on the first call, so it is ready even when static initialization asks for
// it. Callers share this object and must not delete it.
Qt_Window_System* The_Window_System() {
    static Qt_Window_System system;
    return &system;
}

// Where the code is linked into the process (tests, tools), it is there from the start.
const bool Registered_At_Start = [] {
    // The lambda is called on the spot while statics are initialized; the bool exists only to make
    // that happen.
    Register_Window_System(The_Window_System());
    return true;
}();

} // namespace
} // namespace kestrilon

extern "C" {
// C linkage keeps the names of these two functions unmangled, so they can be looked up by name,
// and the stamp can be compared before the interface pointer is used.
__attribute__((visibility("default"))) int kestrilon_windows_interface_version() {
    return kestrilon::Interface_Stamp;
}
__attribute__((visibility("default"))) kestrilon::Window_System* kestrilon_window_system() {
    return kestrilon::The_Window_System();
}
}
