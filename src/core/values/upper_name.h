#pragma once
// Upper-casing of names and statement texts: only the ASCII letters change,
// as the language compares names without regard to case.
#include <string>
#include <string_view>

namespace kestrilon {

inline bool Has_Lower_Case(std::string_view text) {
    for (char c : text)
        if (c >= 'a' && c <= 'z') return true;
    return false;
}

inline void Upper_In_Place(std::string& text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

// The upper-case form of a name; copies only when the name has lower case.
class Upper_Name {
  public:
    explicit Upper_Name(std::string_view name) {
        if (Has_Lower_Case(name)) {
            copy_.assign(name);
            Upper_In_Place(copy_);
            view_ = copy_;
        } else {
            view_ = name;
        }
    }
    Upper_Name(const Upper_Name&) = delete;
    Upper_Name& operator=(const Upper_Name&) = delete;
    std::string_view View() const { return view_; }

  private:
    std::string copy_;
    std::string_view view_;
};

} // namespace kestrilon
