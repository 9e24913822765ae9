#pragma once
// What the interpreter takes from Qt Core: the system locale's date and time
// texts, the current folder's listing, and other programs run as processes.
// They are a module of their own (kestrilon-platform.so), loaded at their
// first use: loading any Qt library costs more than the whole run of a small
// program, and most programs never ask for these. Tests and tools link the
// code in, and it registers itself there.
#include <memory>
#include <string>
#include <vector>

namespace kestrilon {

// A program started for EXECUTE_WAIT. Destroying it stops the program if it
// still runs.
class Child_Program {
  public:
    virtual ~Child_Program() = default;
    // Waits at most the milliseconds; true once the program has ended.
    virtual bool Wait(int milliseconds) = 0;
};

// A program to run: no shell reads it.
struct Program_Command {
    std::string Program; // a file system path, or a name looked for on PATH
    bool Has_Argument = false;
    std::string Argument; // Windows-1252; passed as one argument
};

class Platform_Services {
  public:
    virtual ~Platform_Services() = default;

    // Texts in Windows-1252, in the system locale's formats: the short date,
    // the long time, and both of one moment as "date|time".
    virtual std::string Local_Date_Text() = 0;
    virtual std::string Local_Time_Text() = 0;
    virtual std::string Local_Date_Time_Text() = 0;

    // The current folder, and the names of all its entries ("." and ".."
    // included) sorted by name without case.
    virtual std::string Current_Folder_Text() = 0;
    virtual std::vector<std::string> Current_Folder_Names() = 0;

    // Starts the program and returns at once; whether it started is not told.
    virtual void Start_Detached_Program(const Program_Command& command) = 0;
    // Null when the program could not be started.
    virtual std::unique_ptr<Child_Program> Start_Child_Program(const Program_Command& command) = 0;

    // Qt's own diagnostics then go to standard error only when fatal or
    // when KESTRILON_QT_MESSAGES is set: a console run's output is exact.
    virtual void Quiet_Library_Messages() = 0;
};

// The services, loaded at the first call; a fault when they cannot be.
Platform_Services& Load_Platform_Services();
// Called once by the services' code when it is linked into the process.
void Register_Platform_Services(Platform_Services* services);

// Whether the Qt libraries a run loads later keep their diagnostics to
// themselves (console runs); each module is told when it is loaded.
void Set_Library_Messages_Quiet(bool quiet);
bool Library_Messages_Quiet();

inline constexpr const char* Platform_Module_File = "kestrilon-platform.so";
inline constexpr const char* Platform_Module_Symbol = "kestrilon_platform_services";
inline constexpr const char* Platform_Interface_Version_Symbol = "kestrilon_platform_interface_version";

} // namespace kestrilon
