#pragma once
#include <cstdint>

namespace kestrilon {

struct Compiled_Expression;

// Where a statement found the tape of its text last time. It stands while
// the cache keeps its identity (a cleared or copied cache takes a new one)
// and for the same entry point; a hint belongs to one text.
struct Tape_Hint {
    Compiled_Expression* Entry = nullptr;
    std::uint64_t Cache_Identity = 0;
    char Entry_Point = 0;
};

} // namespace kestrilon
