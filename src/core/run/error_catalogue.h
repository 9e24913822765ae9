#pragma once
// The two fixed error catalogues: errors raised while statements run (first)
// and structure / nesting errors (second), made from error_list.h. Texts are
// Windows-1252.
#include "core/run/error_list.h"

namespace kestrilon {

struct Catalogue_Entry {
    int Number;
    const char* English;
    const char* French;
    bool Takes_Detail; // Error_Detail follows the text directly
};

// The entry of an error by its name.
const Catalogue_Entry& Catalogue_Entry_Of(Error error);
const Catalogue_Entry& Catalogue_Entry_Of(Structure_Error error);

// The entry by the number the user sees; nullptr for a number the
// catalogue does not use.
const Catalogue_Entry* First_Catalogue_Entry(int number);
const Catalogue_Entry* Second_Catalogue_Entry(int number);

} // namespace kestrilon
