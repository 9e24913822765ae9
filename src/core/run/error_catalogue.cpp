// The two catalogues, made from the lists of error_list.h.
#include "core/run/error_catalogue.h"

#include <cstddef>

#include "core/run/error_list.h"

namespace kestrilon {
namespace {

#define KESTRILON_CATALOGUE_ENTRY(number, name, english, french, takes_detail) {number, english, french, takes_detail},

constexpr Catalogue_Entry First_Entries[] = {KESTRILON_RUN_ERRORS(KESTRILON_CATALOGUE_ENTRY)};
constexpr Catalogue_Entry Second_Entries[] = {KESTRILON_STRUCTURE_ERRORS(KESTRILON_CATALOGUE_ENTRY)};

#undef KESTRILON_CATALOGUE_ENTRY

// Numbers rise strictly (so none repeats in its catalogue), every one is
// positive, and every entry has both its texts.
template <std::size_t N>
constexpr bool Well_Formed(const Catalogue_Entry (&entries)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (entries[i].Number <= (i == 0 ? 0 : entries[i - 1].Number)) return false;
        if (!entries[i].English || !entries[i].English[0] || !entries[i].French || !entries[i].French[0])
            return false;
    }
    return true;
}
static_assert(Well_Formed(First_Entries), "error_list.h: first catalogue numbers must rise, texts be given");
static_assert(Well_Formed(Second_Entries), "error_list.h: second catalogue numbers must rise, texts be given");

template <std::size_t N>
const Catalogue_Entry* Find_Entry(const Catalogue_Entry (&entries)[N], int number) {
    for (const Catalogue_Entry& entry : entries)
        if (entry.Number == number) return &entry;
    return nullptr;
}

} // namespace

const Catalogue_Entry* First_Catalogue_Entry(int number) { return Find_Entry(First_Entries, number); }
const Catalogue_Entry* Second_Catalogue_Entry(int number) { return Find_Entry(Second_Entries, number); }

// Every enumerator comes from the same list as the entries: the search finds it.
const Catalogue_Entry& Catalogue_Entry_Of(Error error) {
    return *Find_Entry(First_Entries, static_cast<int>(error));
}
const Catalogue_Entry& Catalogue_Entry_Of(Structure_Error error) {
    return *Find_Entry(Second_Entries, static_cast<int>(error));
}

} // namespace kestrilon
