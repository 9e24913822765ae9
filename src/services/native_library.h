#pragma once
// The native library of DLL_ON: loaded by name through the system's search
// order, its routines looked up by exported name and called with up to six
// 32-bit integer arguments for a 32-bit integer result.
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
    bool Load(const std::string& name_utf8);
    void Unload();
    bool Loaded() const { return Handle != nullptr; }

    // Calls the routine exported under name with the first count arguments.
    // False when no such routine exists.
    bool Call(const std::string& routine, const std::int32_t* arguments, int count, std::int32_t& result) const;

  private:
    void* Handle = nullptr;
};

} // namespace kestrilon
