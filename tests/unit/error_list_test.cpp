// The table of errors itself (src/core/run/error_list.h): every name has
// its texts, numbers do not repeat, the names carry the numbers the user
// sees, and the catalogues made from the table are the texts as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/run/error_catalogue.h"
#include "core/run/error_list.h"

using namespace kestrilon;

namespace {

template <typename Name> struct Listed {
    Name Value;
    int Number;
    const char* Identifier;
};

#define KESTRILON_LISTED_RUN(number, name, english, french, takes_detail) {Error::name, number, #name},
#define KESTRILON_LISTED_STRUCTURE(number, name, english, french, takes_detail)                              \
    {Structure_Error::name, number, #name},

const std::vector<Listed<Error>> Run_Errors = {KESTRILON_RUN_ERRORS(KESTRILON_LISTED_RUN)};
const std::vector<Listed<Structure_Error>> Structure_Errors = {
    KESTRILON_STRUCTURE_ERRORS(KESTRILON_LISTED_STRUCTURE)};

#undef KESTRILON_LISTED_RUN
#undef KESTRILON_LISTED_STRUCTURE

// A text holds one byte per character: Windows-1252, never UTF-8 pasted in
// (a lead byte 0xC2 .. 0xF4 followed by a continuation byte).
bool Single_Byte_Text(const char* text) {
    for (std::size_t i = 0; text[i] && text[i + 1]; ++i) {
        const auto lead = static_cast<unsigned char>(text[i]), next = static_cast<unsigned char>(text[i + 1]);
        if (lead >= 0xC2 && lead <= 0xF4 && next >= 0x80 && next <= 0xBF) return false;
    }
    return true;
}

bool Ends_With_Colon(const char* text) {
    const std::size_t length = std::strlen(text);
    return length >= 2 && std::strcmp(text + length - 2, ": ") == 0;
}

template <typename Name>
void Check_Catalogue(const std::vector<Listed<Name>>& listed,
                     const Catalogue_Entry* (*by_number)(int), const char* catalogue) {
    std::set<int> numbers;
    std::set<std::string> identifiers;
    for (const Listed<Name>& entry : listed) {
        SCOPED_TRACE(std::string(catalogue) + " " + entry.Identifier);
        EXPECT_TRUE(numbers.insert(entry.Number).second) << "number used twice: " << entry.Number;
        EXPECT_TRUE(identifiers.insert(entry.Identifier).second);
        EXPECT_GT(entry.Number, 0);
        // The name's value is the number the user sees.
        EXPECT_EQ(static_cast<int>(entry.Value), entry.Number);
        const Catalogue_Entry& named = Catalogue_Entry_Of(entry.Value);
        EXPECT_EQ(&named, by_number(entry.Number));
        EXPECT_EQ(named.Number, entry.Number);
        ASSERT_NE(named.English, nullptr);
        ASSERT_NE(named.French, nullptr);
        EXPECT_GT(std::strlen(named.English), 0u);
        EXPECT_GT(std::strlen(named.French), 0u);
        EXPECT_TRUE(Single_Byte_Text(named.English));
        EXPECT_TRUE(Single_Byte_Text(named.French));
        // The detail follows a text that ends "... : ", and only such a text.
        EXPECT_EQ(named.Takes_Detail, Ends_With_Colon(named.English));
        EXPECT_EQ(named.Takes_Detail, Ends_With_Colon(named.French));
    }
    // No entry of the catalogue lacks a name.
    int served = 0;
    for (int number = -10; number < 1000; ++number)
        if (const Catalogue_Entry* entry = by_number(number)) {
            ++served;
            EXPECT_EQ(numbers.count(number), 1u) << catalogue << " serves " << number << " without a name";
            EXPECT_EQ(entry->Number, number);
        }
    EXPECT_EQ(served, static_cast<int>(listed.size())) << catalogue;
}

} // namespace

TEST(Error_List, EveryRunErrorHasItsTextsAndANumberOfItsOwn) {
    EXPECT_EQ(Run_Errors.size(), 135u);
    Check_Catalogue(Run_Errors, &First_Catalogue_Entry, "first");
}

TEST(Error_List, EveryStructureErrorHasItsTextsAndANumberOfItsOwn) {
    EXPECT_EQ(Structure_Errors.size(), 17u);
    Check_Catalogue(Structure_Errors, &Second_Catalogue_Entry, "second");
}

// The names carry the numbers the user sees: "(47) OBJECT number out of range".
static_assert(static_cast<int>(Error::Object_Number_Out_Of_Range) == 47);
static_assert(static_cast<int>(Error::Not_Correct_Arithmetic_Expression) == 29);
static_assert(static_cast<int>(Error::Not_Correct_Object_Number_Expression) == 46);
static_assert(static_cast<int>(Error::Stop) == 61);
static_assert(static_cast<int>(Error::Not_Correct_Parameter_Count) == 24);
static_assert(static_cast<int>(Error::No_Active_On_Click) == 172);
static_assert(static_cast<int>(Structure_Error::More_End_If_Than_If) == 5);
static_assert(static_cast<int>(Structure_Error::More_Next_Than_For) == 9);
static_assert(static_cast<int>(Structure_Error::Too_Many_Nested_Gosub_Or_Events) == 27);

TEST(Error_List, SpotChecksOfNamesNumbersAndTexts) {
    struct Case {
        Error error;
        int number;
        const char* english;
        const char* french; // Windows-1252
    } cases[] = {
        {Error::Object_Number_Out_Of_Range, 47, "OBJECT number out of range", "Num\xE9ro d'OBJET hors limites"},
        {Error::Not_Correct_Arithmetic_Expression, 29, "Not correct arithmetic expression : ",
         "Expression arithm\xE9tique incorrecte : "},
        {Error::Illegal_Variable_Name, 27, "Illegal variable name", "Nom de variable incorrect"},
        {Error::No_End_If_For_If, 34, "No corresponding END_IF found", "END_IF correspondant introuvable"},
        {Error::No_End_If_For_Else, 65, "No Corresponding END_IF found", "Pas trouv\xE9 de END_IF correspondant"},
        {Error::File_Number_Out_Of_Range, 78, "FILE number out of range", "Num\xE9ro de FICHIER hors limites"},
        {Error::Value_Not_Between_Minus_128_And_127, 141, "Value must be between -128 and 127",
         "La valeur doit \xEAtre comprise entre -128 et 127"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.error), c.number);
        const Catalogue_Entry& entry = Catalogue_Entry_Of(c.error);
        EXPECT_EQ(entry.Number, c.number);
        EXPECT_STREQ(entry.English, c.english);
        EXPECT_STREQ(entry.French, c.french);
    }
    const Catalogue_Entry& nesting = Catalogue_Entry_Of(Structure_Error::Too_Many_Nested_Gosub_Or_Events);
    EXPECT_EQ(nesting.Number, 27);
    EXPECT_STREQ(nesting.English, "Too much nested GOSUB or EVENTS (more than 1000)");
}

// A fingerprint of both catalogues, entry by entry in number order (number,
// English, French, detail flag): the texts are byte for byte those of the
// catalogues before they were made from the table. A change of any text,
// number or flag changes it; change it only with the texts on purpose.
TEST(Error_List, CataloguesKeepTheirTextsByteForByte) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a, 64 bits
    const auto add = [&hash](const std::string& text) {
        for (const unsigned char c : text) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
    };
    for (const auto by_number : {&First_Catalogue_Entry, &Second_Catalogue_Entry})
        for (int number = 0; number < 1000; ++number)
            if (const Catalogue_Entry* entry = by_number(number))
                add(std::to_string(entry->Number) + '\x1f' + entry->English + '\x1f' + entry->French + '\x1f' +
                    (entry->Takes_Detail ? '1' : '0') + '\n');
    EXPECT_EQ(hash, 0xf5e071379f52e071ull);
}
