#include "core/statements/keyword_table.h"

#include <algorithm>
#include <unordered_map>

#include "core/statements/statement_codes.h"
#include "core/values/variable_name_hash.h"

namespace kestrilon {
namespace {

using enum Argument_Form;

// Every keyword with its code and the way its arguments are delivered, in
// the order of the list.
constexpr Keyword Keywords[] = {
#define KESTRILON_KEYWORD(name, text, code, form) {text, code, form},
#include "core/statements/keyword_list.h"
#undef KESTRILON_KEYWORD
};

// IF ... THEN on one line is given a code of its own after recognition.
static_assert(std::ranges::none_of(Keywords, [](const Keyword& keyword) {
    return keyword.Code == Code::IF_THEN;
}));

struct Keyword_Index {
    std::unordered_map<std::string_view, const Keyword*, Name_Hash> With_Arguments;
    std::unordered_map<std::string_view, const Keyword*, Name_Hash> Without_Arguments;
    Keyword_Index() {
        for (const Keyword& keyword : Keywords) {
            auto& map = keyword.Form == No_Arguments ? Without_Arguments : With_Arguments;
            map.emplace(keyword.Name, &keyword);
        }
    }
};

const Keyword_Index& Index() {
    static const Keyword_Index index;
    return index;
}

} // namespace

std::span<const Keyword> All_Keywords() { return Keywords; }

const Keyword* Find_Keyword(std::string_view upper_statement) {
    const Keyword_Index& index = Index();
    const std::size_t blank = upper_statement.find(' ');
    if (blank == std::string_view::npos) {
        auto found = index.Without_Arguments.find(upper_statement);
        return found == index.Without_Arguments.end() ? nullptr : found->second;
    }
    // A keyword with arguments needs its blank and at least one more character.
    if (blank + 1 >= upper_statement.size()) return nullptr;
    auto found = index.With_Arguments.find(upper_statement.substr(0, blank));
    return found == index.With_Arguments.end() ? nullptr : found->second;
}

const Keyword* Find_Keyword_By_Name(std::string_view name, bool with_arguments) {
    const Keyword_Index& index = Index();
    const auto& map = with_arguments ? index.With_Arguments : index.Without_Arguments;
    auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

} // namespace kestrilon
