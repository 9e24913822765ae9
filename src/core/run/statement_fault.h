#pragma once
// A fault that escapes a statement: a platform failure that no language check
// covers (a number text that does not convert, a file that cannot be created).
// It is caught around the statement and reported like an uncaught error with
// its own message; ON_ERROR_GOTO does not catch it.
#include <stdexcept>
#include <string>

namespace kestrilon {

class Statement_Fault : public std::runtime_error {
  public:
    explicit Statement_Fault(const std::string& message) : std::runtime_error(message) {}
};

[[noreturn]] inline void Raise_Fault(const std::string& message) { throw Statement_Fault(message); }

} // namespace kestrilon
