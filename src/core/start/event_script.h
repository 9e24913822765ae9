#pragma once
// A script of user actions for --events FILE: one action per line, read and
// checked as a whole before the program runs, so that a bad script never
// plays half-way. docs/events.md describes the format.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrilon {

enum class Script_Verb { Idle, Wait, Click, Double_Click, Mouse, Key, Key_Down, Key_Up, Text, Select, Position, Close, Screenshot };
enum class Mouse_Motion { Down, Up, Move };
enum class Mouse_Button { Left, Right, Middle };

struct Script_Action {
    Script_Verb Verb = Script_Verb::Idle;
    int Line = 0;    // 1-based line of the file, for messages
    int Object = 0;  // N; screenshot: -1 when no object is named (FORM0)
    int Value = 0;   // wait MS, select I, position V, keydown / keyup CODE
    int X = 0, Y = 0;
    Mouse_Motion Motion = Mouse_Motion::Down;
    Mouse_Button Button = Mouse_Button::Left;
    bool Shift = false, Ctrl = false, Alt = false;
    std::string Text; // key and text: UTF-8 characters; screenshot: the file
};

// Bounds that keep a damaged or hostile file from costing time or memory.
inline constexpr std::size_t Max_Script_Bytes = 16u << 20;
inline constexpr std::size_t Max_Script_Lines = 100000;
inline constexpr std::size_t Max_Script_Line_Length = 4096;
inline constexpr int Max_Wait_Milliseconds = 3600000;

struct Script_Error {
    int Line = 0; // 0: the file as a whole
    std::string Reason;
};

// Parses a script's bytes. False, with the first faulty line, when a line
// does not parse or a bound is passed.
bool Parse_Event_Script(std::string_view bytes, std::vector<Script_Action>& actions, Script_Error& error);

// Reads and parses the file. False, with message set to
// "events FILE:LINE: reason" (or "events FILE: reason" for the whole file).
bool Load_Event_Script(const std::string& path, std::vector<Script_Action>& actions, std::string& message);

// "events FILE:LINE: reason", the form of every script message.
std::string Script_Message(const std::string& path, int line, const std::string& reason);

} // namespace kestrilon
