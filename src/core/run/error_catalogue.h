#pragma once
// The two fixed error catalogues: errors raised while statements run (first)
// and structure / nesting errors (second). Texts are Windows-1252.

namespace kestrilon {

struct Catalogue_Entry {
    int Number;
    const char* English;
    const char* French;
    bool Takes_Detail; // Error_Detail follows the text directly
};

// nullptr for a number the catalogue does not use.
const Catalogue_Entry* First_Catalogue_Entry(int number);
const Catalogue_Entry* Second_Catalogue_Entry(int number);

} // namespace kestrilon
