#pragma once
// The lines of the list-like objects, as FILE_LOAD, FILE_SAVE and FILE_ADD
// read and replace them: the lines of a MEMO, the items of a COMBO, a LIST
// or a DLIST. Texts are Windows-1252.
#include <string>
#include <string_view>
#include <vector>

namespace kestrilon {

struct Object_Component;

// Lines end at CR LF, LF or CR; a final line end adds no empty line.
std::vector<std::string> Split_Content_Lines(std::string_view bytes);

std::vector<std::string> Object_Lines(const Object_Component& component);
// Replaces the lines, or adds them after the ones there.
void Set_Object_Lines(Object_Component& component, const std::vector<std::string>& lines);
void Add_Object_Lines(Object_Component& component, const std::vector<std::string>& lines);

} // namespace kestrilon
