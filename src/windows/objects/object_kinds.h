#pragma once
// Kind codes of the numbered user-interface objects (what OBJECT_TYPE gives)
// and the kind sets that statements and functions accept or refuse.
#include <cstdint>
#include <initializer_list>

namespace kestrilon {

namespace Kind {
inline constexpr int Form0 = 0, Scene3D = 1, Button = 2, Edit = 3, Memo = 4, Combo = 5, Alpha = 6, Form = 7,
                     List = 8, Picture = 9, Check = 10, Option = 11, Main_Menu = 12, Sub_Menu = 13, Sound = 14,
                     Movie = 15, Track_Bar = 16, Open_Dialog = 17, Save_Dialog = 18, Scroll_Bar = 19,
                     Progress_Bar = 20, Spin = 21, Grid = 22, Container = 23, Dlist = 26, Scene2D = 27, Timer = 28,
                     Panel = 29, Container_Option = 32, Image = 41;
inline constexpr int Highest = 41;
} // namespace Kind

// A set of kind codes 0..63.
struct Kind_Set {
    std::uint64_t Bits = 0;
    constexpr Kind_Set() = default;
    constexpr Kind_Set(std::initializer_list<int> kinds) {
        for (int kind : kinds) Bits |= std::uint64_t{1} << kind;
    }
    constexpr bool Has(int kind) const { return kind >= 0 && kind < 64 && (Bits >> kind & 1u) != 0; }
    constexpr Kind_Set operator|(Kind_Set other) const {
        Kind_Set set;
        set.Bits = Bits | other.Bits;
        return set;
    }
    // Every kind 0..63 but these.
    constexpr Kind_Set Complement() const {
        Kind_Set set;
        set.Bits = ~Bits;
        return set;
    }
};

namespace Kinds {
using namespace Kind;
// Visual controls: the kinds with a place and a size on a window.
inline constexpr Kind_Set Visual{Scene3D, Button,    Edit,       Memo,         Combo, Alpha, Form,
                                 List,    Picture,   Check,      Option,       Movie, Track_Bar,
                                 Scroll_Bar, Progress_Bar, Spin, Grid, Container, Scene2D, Panel, Container_Option};
// Controls with a font.
inline constexpr Kind_Set With_Font{Button, Edit,  Memo, Combo, Alpha,     Form,  List,            Picture,
                                    Check,  Option, Spin, Grid,  Container, Panel, Container_Option};
// Windows that hold other controls.
inline constexpr Kind_Set Holders{Form, Container, Panel, Container_Option};
// The kinds whose click event is connected at creation (TRIGGER_CLICK acts on them).
inline constexpr Kind_Set Click_Connected{Button, Edit,      Memo,  Combo,     Alpha, Form,  List,
                                          Picture, Check,    Option, Sub_Menu, Spin,  Grid,  Container,
                                          Panel,  Container_Option, Scene2D};
} // namespace Kinds

// The keyword that creates a kind ("BUTTON" ...), for messages and scripts.
const char* Kind_Name(int kind);

} // namespace kestrilon
