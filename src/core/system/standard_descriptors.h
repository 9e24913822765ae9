#pragma once
// Started with standard input, output or error closed, the process would hand
// the first free descriptor (0, 1 or 2) to whatever it opens next, such as the
// GUI library's wake-up pipe, and then read or write that by mistake.
namespace kestrilon {

// Opens /dev/null on each of descriptors 0 to 2 that is closed. Called first
// in main, before anything else opens a file.
void Fill_Closed_Standard_Descriptors();

} // namespace kestrilon
