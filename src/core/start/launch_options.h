#pragma once
// Interpreter options. They start with "--", come before the program file and
// are never seen by the program as parameters.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrilon {

struct Launch_Options {
    bool Console = false;
    std::string Events_File;
    std::string Screenshot_File;
    std::string Midi_Record_File; // MIDI messages go to this file instead of the synthesiser
    std::optional<std::uint32_t> Seed;
    std::vector<std::string> Parameters; // what the program sees; the first is the program file
    std::string Error;                   // non-empty when the command line is not usable
    bool Show_Help = false;
    // Every expression reduced by the rules at each evaluation, never from a
    // tape: the plain path, for comparisons.
    bool Literal_Expressions = false;
    // Console runs make the window system and FORM0 at start, as window
    // runs do, instead of when the program first needs them: for comparisons.
    bool Windows_At_Start = false;
};

Launch_Options Parse_Launch_Options(const std::vector<std::string>& arguments); // without argv[0]
std::string Launch_Usage();

} // namespace kestrilon
