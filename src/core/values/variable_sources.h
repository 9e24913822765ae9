#pragma once
// State that the system variables read and that belongs to subsystems of the
// interpreter (sprites, 3D scenes, message dialogs) whose own tables do not hold it yet. Each subsystem fills
// these fields; when it grows its own table it points the read at that table.
// The file search's record is declared here and kept with the open files.
#include <cstddef>
#include <string>
#include <vector>

namespace kestrilon {

// The directory search of FILE_FIND_FIRST$ / FILE_FIND_NEXT$: one per run.
struct File_Find_State {
    bool Started = false;
    std::vector<std::string> Names; // Windows-1252
    std::size_t Next = 0;
};

struct System_Variable_Sources {
    // Text last entered in a MESSAGE_INPUT dialog; emptied by the run reset.
    std::string Message_Text;
};

} // namespace kestrilon
