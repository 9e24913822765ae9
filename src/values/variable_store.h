#pragma once
// Variable store: filled in by the variable store work.
namespace kestrilon {
struct Variable_Store {};
} // namespace kestrilon
