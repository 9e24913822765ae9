/*
 * Builds the two tables through which the rewriting rules name their patterns: a registry that
 * numbers each distinct text, and a record of the ids that single rules look up. The registry
 * keeps views, so the generated window texts live in a static vector that is built once and then
 * left unchanged. The record is filled by asking the finished registry, so a pattern must be
 * registered before a rule can have its id.
 */
#include "core/values/expression_patterns.h"

#include <string>

#include "core/values/function_rules.h"

namespace kestrilon {
namespace {

// The windows of the additive rules, kept alive for the registry's views.
std::vector<std::string> Additive_Window_Texts() {
    // Each operator gives 16 texts: 3 leading letters times 4 trailing ones, then 4 with a minus
    // in front. The minus group must stay last, because Additive_Pair takes k >= 12 to mean an
    // inverted pair.
    std::vector<std::string> texts;
    for (char op : {'+', '-'}) {
        for (char leading : {'+', '(', ','})
            for (char trailing : {'+', '-', ')', ','}) texts.push_back({leading, 'N', op, 'N', trailing});
        for (char trailing : {'+', '-', ')', ','}) texts.push_back({'-', 'N', op, 'N', trailing});
    }
    return texts;
}

const std::vector<std::string>& Window_Texts() {
    static const std::vector<std::string> texts = Additive_Window_Texts();
    return texts;
}

constexpr std::string_view Fixed_Patterns[] = {
    "N/N", "N*N", "T+T", "V(N)", "V(N,N)", "((N)", "+(N)", "-(N)", "*(N)", "/(N)", ",(N)", "C(N)",
    "NCN", "TCT", "LVL", "V(L)", "((L)", "(L))",
};

} // namespace

Pattern_Registry Build_Pattern_Registry() {
    Pattern_Registry registry;
    auto add = [&registry](std::string_view text) {
        // A text already present keeps its first id, so function rules with the same signature
        // share one.
        for (Pattern_Id id = 0; id < registry.Texts.size(); ++id)
            if (registry.Texts[id] == text) return id;
        registry.Texts.push_back(text);
        registry.Bits.push_back(Letter_Bits(text));
        const Pattern_Id id = registry.Texts.size() - 1;
        // Reading text[0] requires a pattern of at least one letter.
        registry.By_First_Letter[static_cast<unsigned char>(text[0])].push_back(id);
        if (text.size() > registry.Longest) registry.Longest = text.size();
        return id;
    };
    for (std::string_view text : Fixed_Patterns) add(text);
    for (const std::string& text : Window_Texts()) add(text);
    for (const Function_Rule& rule : Function_Rules()) registry.Function_Patterns.push_back(add(rule.Pattern));
    return registry;
}

Rule_Patterns Build_Rule_Patterns() {
    const Pattern_Registry& registry = Patterns();
    Rule_Patterns ids{};
    ids.Division = registry.Id("N/N");
    ids.Multiplication = registry.Id("N*N");
    ids.Concatenation = registry.Id("T+T");
    ids.Array_Read = registry.Id("V(N)");
    ids.Array_Read_2D = registry.Id("V(N,N)");
    // Plus windows are texts 0 to 15 and minus windows 16 to 31: op 1 with k 12 is text 28,
    // "-N-N+".
    for (std::size_t op = 0; op < 2; ++op)
        for (std::size_t k = 0; k < 16; ++k) ids.Additive_Windows[op][k] = registry.Id(Window_Texts()[op * 16 + k]);
    const std::string_view parentheses[] = {"((N)", "+(N)", "-(N)", "*(N)", "/(N)", ",(N)", "C(N)"};
    for (std::size_t k = 0; k < 7; ++k) ids.Number_Parentheses[k] = registry.Id(parentheses[k]);
    ids.Numeric_Comparison = registry.Id("NCN");
    ids.Text_Comparison = registry.Id("TCT");
    ids.Connective = registry.Id("LVL");
    ids.Logical_Call = registry.Id("V(L)");
    ids.Logical_Nested = registry.Id("((L)");
    ids.Logical_Closing = registry.Id("(L))");
    return ids;
}

Pattern_Id Pattern_Registry::Id(std::string_view text) const {
    for (Pattern_Id id = 0; id < Texts.size(); ++id)
        if (Texts[id] == text) return id;
    return Texts.size(); // not reached: every searched pattern is registered
}

} // namespace kestrilon
