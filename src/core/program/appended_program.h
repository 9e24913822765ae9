#pragma once
// The program carried at the end of a stand-alone executable. See
// docs/stand-alone-executables.md for the layout.
#include <string>
#include <vector>

namespace kestrilon {

enum class Appended_Program_Status {
    None,    // no trailer tag: the executable carries no program
    Loaded,  // lines hold the program
    Damaged, // the tag is there but the block is truncated or corrupt
};

// Reads the program block at the end of the file. Damaged blocks leave lines
// empty and explain themselves in message.
Appended_Program_Status Read_Appended_Program(const std::string& executable_path, std::vector<std::string>& lines,
                                              std::string& message);

// True when the executable carries the trailer tag, which makes it a
// stand-alone program even when its block turns out damaged: lines are then
// empty and the run executes nothing (the start-up step reads the block this
// way). False when there is no tag.
bool Read_Appended_Program(const std::string& executable_path, std::vector<std::string>& lines);

} // namespace kestrilon
