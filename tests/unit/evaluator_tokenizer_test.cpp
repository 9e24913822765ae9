// Cutting an expression into entries and type letters.
#include <gtest/gtest.h>

#include <string>

#include "core/values/tokenizer.h"

namespace kestrilon {
namespace {

struct Token_Case {
    const char* text;
    bool ok;
    const char* types;
    const char* values; // entries joined by '|'
};

TEST(Evaluator_Tokenizer, Table) {
    // A minus before a digit joins the number at the start, after "(" and after a comparison:
    // "(-5)" gives the one entry -5. After a number, an operator or a comma it stands alone, so
    // "MAX(1,-2)" gives "-" and "2". A lone minus at the start, as in "-(2)", gets the letter N.
    const Token_Case cases[] = {
        {"2+3*4", true, "N+N*N", "2|+|3|*|4|"},
        {"2X", true, "NV", "2|X|"},
        {"1E5", true, "NV", "1|E5|"},
        {"A.B1", true, "V", "A.B1|"},
        {"1.2.3", true, "N", "1.2.3|"},
        {"a<=b", true, "VCV", "a|<=|b|"},
        {"-5", true, "N", "-5|"},
        {"  -2", true, "N", "-2|"},
        {"3 -5", true, "N-N", "3|-|5|"},
        {"3-5", true, "N-N", "3|-|5|"},
        {"(-5)", true, "(N)", "(|-5|)|"},
        {"x= -1", true, "VCN", "x|=|-1|"},
        {"<-3", true, "CN", "<|-3|"},
        {"2*-A", true, "N*NV", "2|*|-|A|"},
        {"-(2)", true, "N(N)", "-|(|2|)|"},
        {"MAX(1,-2)", true, "F(N,-N)", "MAX|(|1|,|-|2|)|"},
        {"len(\"x\")", true, "W(T)", "len|(|\"x\"|)|"},
        {"\"a\"\"b\"", true, "TT", "\"a\"|\"b\"|"},
        {"\"abc", true, "T", "\"abc|"},
        {"\"a\tb\"", true, "T", "\"a\tb\"|"},
        {"A$+B%", true, "V+V", "A$|+|B%|"},
        {"5-", true, "N-", "5|-|"},
        {"X=1 AND Y=2", true, "VCNVVCN", "X|=|1|AND|Y|=|2|"},
        {"1+a\tb", false, "N+", "1|+|"},
        {"1;2", false, "", ""},
        {"\xE9", false, "", ""},
    };
    for (const auto& c : cases) {
        std::string types, values;
        // Entries arrive while the text is being cut, so a failure keeps those already delivered:
        // "1+a\tb" fails after "1" and "+", without "a".
        const bool ok = Tokenize_Expression(c.text, [&](char type, std::string_view text) {
            types += type;
            values += std::string(text) + "|";
        });
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(types, c.types) << c.text;
        EXPECT_EQ(values, c.values) << c.text;
    }
}

TEST(Evaluator_Tokenizer, Function_Names_In_Any_Case) {
    EXPECT_EQ(Name_Type_Letter("max"), 'F');
    EXPECT_EQ(Name_Type_Letter("Mid$"), 'W');
    EXPECT_EQ(Name_Type_Letter("MAXI"), 'V');
    // A name far longer than the function names must still get an answer, and counts as a
    // variable.
    EXPECT_EQ(Name_Type_Letter(std::string(300, 'A')), 'V');
}

} // namespace
} // namespace kestrilon
