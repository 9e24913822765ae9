// The statements of the objects that hold a list of texts (MEMO, COMBO,
// LIST, DLIST): CLEAR, ITEM_ADD, ITEM_INSERT, ITEM_DELETE, SORT, SORT_ON,
// SORT_OFF, FONT_NAMES_LOAD and FONT_NAMES_ADD. Each runs the common checks
// of the property statements; every other kind, FORM0 included, raises 50.
#include <QFontDatabase>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "platform/shared/qstring_cp1252.h"
#include "core/statements/statement_handlers.h"
#include "windows/lists/list_items.h"
#include "windows/objects/property_statements.h"
#include "windows/objects/window_state.h"

namespace kestrilon {
namespace {

using namespace Kind;

constexpr Kind_Set List_Kinds{Memo, Combo, List, Dlist};
// Memo is left out because Sort_Items does nothing to one; SORT, SORT_ON and SORT_OFF check
// against this set.
constexpr Kind_Set Sortable_Kinds{Combo, List, Dlist};

// The list the statement acts on, after its checks; null after an error.
Object_Component* Checked_List(Run_State& run, const Property_Rule& rule, Property_Call& call) {
    // The check has to come first: it fills call, and the component is looked up by call.Number.
    if (!Property_Applies(run, rule, call)) return nullptr;
    return Component_Of(run, call.Number);
}

// For statements that need only the object: the call serves the check and the lookup and is then
// dropped.
Object_Component* Checked_List(Run_State& run, Kind_Set kinds) {
    Property_Call call;
    return Checked_List(run, Only(kinds), call);
}

// The names of the font families installed, in the platform's order.
std::vector<std::string> Font_Names() {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(QString_To_Cp1252(family));
    return names;
}

// The Sorted flag outlives the clearing, so a list under SORT_ON goes on placing new texts in
// order.
void Statement_Clear(Run_State& run) {
    if (Object_Component* list = Checked_List(run, List_Kinds)) Clear_Items(*list);
}

void Statement_Item_Add(Run_State& run) {
    static constexpr Property_Rule rule{.Acts_On = List_Kinds,
                                        .Refused = List_Kinds.Complement(),
                                        .Form0_Acts = false,
                                        .Argument_Count = 1,
                                        .Arguments = {Text_Argument()}};
    Property_Call call;
    // The count is the index behind the last item, so the text is appended, unless the list is
    // sorted and Insert_Item finds another place.
    if (Object_Component* list = Checked_List(run, rule, call))
        Insert_Item(*list, Item_Count(*list), call.Text);
}

// ITEM_INSERT n, i, text: item i may be 1 .. COUNT + 1 (the last appends).
void Statement_Item_Insert(Run_State& run) {
    static constexpr Property_Rule rule{.Acts_On = List_Kinds,
                                        .Refused = List_Kinds.Complement(),
                                        .Form0_Acts = false,
                                        .Argument_Count = 2,
                                        .Arguments = {Number_Argument(), Text_Argument()}};
    Property_Call call;
    Object_Component* list = Checked_List(run, rule, call);
    if (!list) return;
    const double item = call.Numbers[0];
    // Tested on the double, and in this negated form so that a NaN is refused too. With 3 items, 4
    // passes and appends, while 0 and 4.5 raise the error.
    if (!(item >= 1 && item <= Item_Count(*list) + 1)) {
        Raise_Error(run, Error::Value_Greater_Than_Object_Size);
        return;
    }
    // The statement counts items from 1 and the list operations count from 0, so item 4 goes in at
    // index 3. In a sorted list the number must still pass the test, but it does not decide the
    // place.
    Insert_Item(*list, call.Values[0] - 1, call.Text);
}

// ITEM_DELETE n, i: item i must be 1 .. COUNT.
void Statement_Item_Delete(Run_State& run) {
    static constexpr Property_Rule rule{.Acts_On = List_Kinds,
                                        .Refused = List_Kinds.Complement(),
                                        .Form0_Acts = false,
                                        .Argument_Count = 1,
                                        .Arguments = {Number_Argument()}};
    Property_Call call;
    Object_Component* list = Checked_List(run, rule, call);
    if (!list) return;
    const double item = call.Numbers[0];
    // With 3 items, 3 is the highest number allowed, and an empty list refuses every number.
    // Delete_Item erases from a DLIST's vector without a test of its own, so it relies on this
    // one.
    if (!(item >= 1 && item <= Item_Count(*list))) {
        Raise_Error(run, Error::Value_Greater_Than_Object_Size);
        return;
    }
    Delete_Item(*list, call.Values[0] - 1);
}

// Sorts once and leaves the flag alone: without SORT_ON, texts added later go to the end again.
void Statement_Sort(Run_State& run) {
    if (Object_Component* list = Checked_List(run, Sortable_Kinds)) Sort_Items(*list);
}

void Statement_Sort_On(Run_State& run) {
    Object_Component* list = Checked_List(run, Sortable_Kinds);
    if (!list) return;
    // The flag alone would not do: Insert_Item searches a sorted list by halves and would misplace
    // texts among items that are out of order.
    Sort_Items(*list);
    list->Sorted = true;
}

// The items stay in the order they have; only later insertions change, which follow the index
// given again.
void Statement_Sort_Off(Run_State& run) {
    if (Object_Component* list = Checked_List(run, Sortable_Kinds)) list->Sorted = false;
}

void Statement_Font_Names_Load(Run_State& run) {
    Object_Component* list = Checked_List(run, List_Kinds);
    if (!list) return;
    // Clearing also empties a combo's edit field, which FONT_NAMES_ADD leaves as it is.
    Clear_Items(*list);
    Add_Items(*list, Font_Names());
}

// Names already in the list are not looked for, so running this twice lists each font twice.
void Statement_Font_Names_Add(Run_State& run) {
    if (Object_Component* list = Checked_List(run, List_Kinds)) Add_Items(*list, Font_Names());
}

constexpr Handler_Binding Bindings[] = {
    {Code::CLEAR, Statement_Clear},
    {Code::ITEM_ADD, Statement_Item_Add},
    {Code::ITEM_INSERT, Statement_Item_Insert},
    {Code::ITEM_DELETE, Statement_Item_Delete},
    {Code::SORT, Statement_Sort},
    {Code::SORT_ON, Statement_Sort_On},
    {Code::SORT_OFF, Statement_Sort_Off},
    {Code::FONT_NAMES_LOAD, Statement_Font_Names_Load},
    {Code::FONT_NAMES_ADD, Statement_Font_Names_Add},
};

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const Handler_Binding> List_Statement_Handlers() {
    return Bindings;
}

} // namespace kestrilon
