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
    // Whether the run is still in this context. Inline, as it is asked at
    // nearly every step: a template only so that it reads the run where its
    // type is complete.
    template <class Run = Run_State>
    bool Holds(const Run& run) const {
        return Generation == run.Variables.Generation && Inside_Sub == run.Inside_Sub &&
               (!run.Inside_Sub || Sub_Name == run.Current_Sub_Name);
    }
};

} // namespace kestrilon
