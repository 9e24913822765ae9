#pragma once
// Label table: filled in by the preparation work.
namespace kestrilon {
struct Label_Store {};
} // namespace kestrilon
