#pragma once
// Source preparation: turns the loaded lines into the statements the loop
// walks. Comments go first, then each line is cut at its top-level colons into
// Statement_Lines, each statement keeping its 1-based source line number (as
// text) in Statement_Line_Numbers. The caller empties both lists first.
#include <string>

namespace kestrilon {

struct Run_State;

// Remove "REM " and "' " comments from Source_Lines, in place. A comment is
// recognised at the start of a line or after a colon (the colon goes too), and
// a line holding only the word ("REM", "'") becomes empty.
void Strip_Rem_Comments(Run_State& run);
void Strip_Apostrophe_Comments(Run_State& run);

// Fill Statement_Lines and Statement_Line_Numbers from Source_Lines. Uses
// Current_Index as its line counter and Current_Statement as its work text,
// and sets Last_Index to the index of the last source line.
void Build_Statement_Lines(Run_State& run);

// Cut one statement text at its first top-level colon (never at its last
// character, never inside double quotes, never after a "REM "). True when it
// split: statement keeps the text before the colon and continuation_text gets
// the rest. When that colon follows " THEN ", the line is first rewritten into
// a block: IF c THEN a : b becomes IF c / a : b:END_IF.
bool Split_Statement(std::string& statement, std::string& continuation_text);

} // namespace kestrilon
