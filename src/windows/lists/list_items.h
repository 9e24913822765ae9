#pragma once
// The items of the four objects that hold a list of texts: a MEMO's lines, a
// COMBO's and a LIST's items, a DLIST's strings. One set of operations over
// all four, with 0-based indexes and Windows-1252 texts; callers have checked
// the indexes. A list kept sorted (SORT_ON) takes new texts at their place.
#include <string>
#include <vector>

namespace kestrilon {

struct Object_Component;

// The order of SORT: the texts compared without regard to letter case,
// then, for texts equal that way, with it, so that the order is total.
bool Item_Before(const std::string& a, const std::string& b);

int Item_Count(const Object_Component& list);
std::string Item_Text(const Object_Component& list, int index);
// The selected item, -1 when none (COMBO, LIST).
int Selected_Item(const Object_Component& list);

// index 0 .. count; a sorted list puts the text at its sorted place instead.
void Insert_Item(Object_Component& list, int index, const std::string& text);
void Add_Items(Object_Component& list, const std::vector<std::string>& texts);
void Delete_Item(Object_Component& list, int index);
// Every item goes; a COMBO also loses its edit text.
void Clear_Items(Object_Component& list);
// Puts the items in the order of Item_Before; items equal in it keep theirs.
void Sort_Items(Object_Component& list);

} // namespace kestrilon
