#pragma once
// The native library of DLL_ON: loaded by name through the system's search
// order, its routines looked up by exported name and called with up to six
// 32-bit integer arguments for a 32-bit integer result. A routine that
// crashes is reported to the caller instead of killing the process.
#include <cstdint>
#include <string>

namespace kestrilon {

class Native_Library {
  public:
    Native_Library() = default;
    Native_Library(const Native_Library&) = delete;
    Native_Library& operator=(const Native_Library&) = delete;
    ~Native_Library() { Unload(); }

    // False when the library cannot be loaded (nothing stays loaded). An
    // empty name is refused: the loader would hand out the interpreter itself.
    // A path (a name with a slash) must name a regular file: the loader would
    // wait for ever on a named pipe and read a device without end. A bare
    // name found in a folder of LD_LIBRARY_PATH must be a regular file too.
    bool Load(const std::string& name_utf8);
    void Unload();
    bool Loaded() const { return Handle != nullptr; }
    bool Has_Routine(const std::string& routine) const;

    enum class Call_Outcome { Returned, No_Such_Routine, Crashed };
    // Calls the routine exported under name with the first count arguments.
    // Crashed: the routine raised a fatal signal, whose number is left in
    // crash_signal.
    Call_Outcome Call(const std::string& routine, const std::int32_t* arguments, int count, std::int32_t& result,
                      int& crash_signal) const;

  private:
    static std::int32_t Call_Symbol(void* symbol, const std::int32_t* arguments, int count);
    void* Handle = nullptr;
};

} // namespace kestrilon
