#pragma once
// Evaluator work state: filled in by the evaluator work.
namespace kestrilon {
struct Evaluator_State {};
} // namespace kestrilon
