#pragma once
// The port-access library of PARALLEL_ON: a native library exporting
// "Out32" (port, byte) and "Inp32" (port) -> byte. None comes with Linux;
// the user provides one (for example over the ppdev driver), named
// "libinpout32.so" or "inpout32.dll", where the system finds libraries or
// in the folder of the program or of the interpreter.
#include <cstdint>
#include <string>
#include <vector>

#include "core/services/native_library.h"

namespace kestrilon {

class Port_Library {
  public:
    enum class Load_Outcome { Loaded, Not_Found, Entry_Missing };
    // Tries the names in the system's search, then in each folder.
    // Entry_Missing: a library loaded but lacks an entry point; it stays
    // loaded, as the language has it, and the port is not on.
    Load_Outcome Load(const std::vector<std::string>& folders);
    // Also what the run reset, CHAIN and TERMINATE do.
    void Unload();
    // PARALLEL_ON succeeded: both entry points are there.
    bool Parallel_On() const { return On; }

    // False when the routine crashed; crash_signal then holds the signal.
    bool Out(std::int32_t port, std::int32_t value, int& crash_signal) const;
    bool In(std::int32_t port, std::int32_t& value, int& crash_signal) const;

  private:
    Native_Library Library;
    bool On = false;
};

// The folders searched after the system's own search: the program file's
// (from the command line) and the interpreter's.
std::vector<std::string> Port_Library_Folders(const std::vector<std::string>& program_parameters);

} // namespace kestrilon
