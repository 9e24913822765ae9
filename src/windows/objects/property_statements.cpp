// The statement codes of the property statements and their handlers.
#include "windows/objects/property_statements.h"

#include "core/statements/statement_handlers.h"

namespace kestrilon {
namespace {

// Ties each statement code to the function that carries it out. Several codes can share a handler:
// the four BAR_ codes lead to Statement_Scroll_Bars and the eight font style codes to
// Statement_Font_Style. Handlers such as Statement_Top receive nothing but the run, so a shared
// one has to find out from there which of its codes is being executed. Other pairs, such as
// MARK_ON and MARK_OFF, have a handler each. A new property statement needs a row here with its
// code and a handler of the same signature; a code should appear once, so that its handler is
// unambiguous.
constexpr Handler_Binding Bindings[] = {
    {Code::TOP, Statement_Top},
    {Code::LEFT, Statement_Left},
    {Code::WIDTH, Statement_Width},
    {Code::HEIGHT, Statement_Height},
    {Code::FULL_SPACE, Statement_Full_Space},
    {Code::MIN, Statement_Min},
    {Code::MAX, Statement_Max},
    {Code::POSITION, Statement_Position},
    {Code::VERTICAL, Statement_Vertical},
    {Code::HORIZONTAL, Statement_Horizontal},
    {Code::BAR_BOTH, Statement_Scroll_Bars},
    {Code::BAR_NONE, Statement_Scroll_Bars},
    {Code::BAR_VERTICAL, Statement_Scroll_Bars},
    {Code::BAR_HORIZONTAL, Statement_Scroll_Bars},
    {Code::CAPTION, Statement_Caption},
    {Code::TEXT, Statement_Text},
    {Code::HINT, Statement_Hint},
    {Code::HINT_HIDE, Statement_Hint_Hide},
    {Code::SECRET_ON, Statement_Secret_On},
    {Code::SECRET_OFF, Statement_Secret_Off},
    {Code::CARET_POSITION, Statement_Caret_Position},
    {Code::SELECT_TEXT, Statement_Select_Text},
    {Code::FILTER, Statement_Filter},
    {Code::DIR_DIALOG, Statement_Dir_Dialog},
    {Code::MESSAGE, Statement_Message},
    {Code::APPLICATION_TITLE, Statement_Application_Title},
    {Code::SET_FOCUS, Statement_Set_Focus},
    {Code::SHOW, Statement_Show},
    {Code::HIDE, Statement_Hide},
    {Code::ACTIVE, Statement_Active},
    {Code::INACTIVE, Statement_Inactive},
    {Code::MINIMIZE, Statement_Window_State},
    {Code::MAXIMIZE, Statement_Window_State},
    {Code::NORMAL, Statement_Window_State},
    {Code::TO_BACKGROUND, Statement_To_Background},
    {Code::TO_FOREGROUND, Statement_To_Foreground},
    {Code::BORDER_HIDE, Statement_Border},
    {Code::BORDER_SMALL, Statement_Border},
    {Code::BORDER_NORMAL, Statement_Border},
    {Code::COLOR, Statement_Color},
    {Code::FONT_SIZE, Statement_Font_Size},
    {Code::FONT_NAME, Statement_Font_Name},
    {Code::FONT_BOLD, Statement_Font_Style},
    {Code::FONT_BOLD_OFF, Statement_Font_Style},
    {Code::FONT_ITALIC, Statement_Font_Style},
    {Code::FONT_ITALIC_OFF, Statement_Font_Style},
    {Code::FONT_UNDERLINE, Statement_Font_Style},
    {Code::FONT_UNDERLINE_OFF, Statement_Font_Style},
    {Code::FONT_STRIKE, Statement_Font_Style},
    {Code::FONT_STRIKE_OFF, Statement_Font_Style},
    {Code::FONT_COLOR, Statement_Font_Color},
    {Code::CURSOR_ARROW, Statement_Cursor},
    {Code::CURSOR_BEAM, Statement_Cursor},
    {Code::CURSOR_CROSS, Statement_Cursor},
    {Code::CURSOR_HELP, Statement_Cursor},
    {Code::CURSOR_HOURGLASS, Statement_Cursor},
    {Code::CURSOR_NOPARKING, Statement_Cursor},
    {Code::CURSOR_POINT, Statement_Cursor},
    {Code::CURSOR_HIDE, Statement_Cursor},
    {Code::CURSOR_DEFAULT, Statement_Cursor},
    {Code::MARK_ON, Statement_Mark_On},
    {Code::MARK_OFF, Statement_Mark_Off},
    {Code::STRETCH_ON, Statement_Stretch_On},
    {Code::STRETCH_OFF, Statement_Stretch_Off},
};

} // namespace

// Hands out a view of the table, not a copy. Bindings has static storage, so the span stays valid
// for the whole process and can be kept by whoever asks for it. Its length comes from the array,
// so added rows are included without a count to update.
std::span<const Handler_Binding> Property_Statement_Handlers() {
    return Bindings;
}

} // namespace kestrilon
