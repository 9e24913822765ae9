#pragma once
// What a slot found by a variable's name depends on: the variable store's
// generation (every create and delete changes it) and the SUB whose locals
// are looked up first. A slot found under one context stays right while the
// run's context is the same, so a statement or a tape may keep it.
#include <cstdint>
#include <string>

namespace kestrilon {

struct Run_State;

struct Lookup_Context {
    std::uint64_t Generation = 0;
    bool Inside_Sub = false;
    std::string Sub_Name; // empty outside a SUB

    // The run's context now.
    static Lookup_Context Of(const Run_State& run);
    // Whether the run is still in this context.
    bool Holds(const Run_State& run) const;
};

} // namespace kestrilon
