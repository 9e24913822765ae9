/*
 * Loads the program carried at the end of an executable, in three stages: inspect the layout, read
 * the block's bytes, decode them into lines. Each stage runs only if the one before succeeded, and
 * lines stays empty unless the last one does. The shorter overload runs the same stages and drops
 * the message.
 */
#include "core/program/appended_program.h"

#include "core/system/stand_alone_layout.h"

namespace kestrilon {

Appended_Program_Status Read_Appended_Program(const std::string& executable_path, std::vector<std::string>& lines,
                                              std::string& message) {
    lines.clear();
    Appended_Layout layout;
    std::string error;
    // A failed inspection counts as no program: its error text is dropped and message stays as the
    // caller left it.
    if (!Inspect_Appended_Blocks(executable_path, layout, error)) return Appended_Program_Status::None;
    if (!layout.Has_Program) {
        if (!layout.Program_Damaged) return Appended_Program_Status::None;
        message = "the program appended to '" + executable_path + "' is damaged: " + layout.Damage;
        return Appended_Program_Status::Damaged;
    }
    // The size was checked against the file, so this allocation is bounded by it.
    std::string text;
    if (!Read_File_Range(executable_path, layout.Program_Offset, layout.Program_Size, text)) {
        message = "cannot read the program appended to '" + executable_path + "'";
        return Appended_Program_Status::Damaged;
    }
    if (!Decode_Program_Text(text, lines)) {
        // Empties lines again, whatever the decoding had stored before it failed.
        lines.clear();
        message = "the program appended to '" + executable_path + "' is damaged: its last line has no end";
        return Appended_Program_Status::Damaged;
    }
    return Appended_Program_Status::Loaded;
}

bool Read_Appended_Program(const std::string& executable_path, std::vector<std::string>& lines) {
    std::string message;
    return Read_Appended_Program(executable_path, lines, message) != Appended_Program_Status::None;
}

} // namespace kestrilon
