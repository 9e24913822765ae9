// The statement codes of the property statements and their handlers.
#include "windows/objects/property_statements.h"

#include "core/statements/statement_handlers.h"

namespace kestrilon {
namespace {

constexpr Handler_Binding Bindings[] = {
    {3006, Statement_Top},                // TOP
    {4014, Statement_Left},               // LEFT
    {5010, Statement_Width},              // WIDTH
    {6005, Statement_Height},             // HEIGHT
    {10017, Statement_Full_Space},        // FULL_SPACE
    {3007, Statement_Min},                // MIN
    {3008, Statement_Max},                // MAX
    {8010, Statement_Position},           // POSITION
    {8011, Statement_Vertical},           // VERTICAL
    {10007, Statement_Horizontal},        // HORIZONTAL
    {8017, Statement_Scroll_Bars},        // BAR_BOTH
    {8018, Statement_Scroll_Bars},        // BAR_NONE
    {12017, Statement_Scroll_Bars},       // BAR_VERTICAL
    {14019, Statement_Scroll_Bars},       // BAR_HORIZONTAL
    {7005, Statement_Caption},            // CAPTION
    {4007, Statement_Text},               // TEXT
    {4015, Statement_Hint},               // HINT
    {9007, Statement_Hint_Hide},          // HINT_HIDE
    {9031, Statement_Secret_On},          // SECRET_ON
    {10021, Statement_Secret_Off},        // SECRET_OFF
    {14024, Statement_Caret_Position},    // CARET_POSITION
    {11009, Statement_Select_Text},       // SELECT_TEXT
    {6007, Statement_Filter},             // FILTER
    {10025, Statement_Dir_Dialog},        // DIR_DIALOG
    {7007, Statement_Message},            // MESSAGE
    {17016, Statement_Application_Title}, // APPLICATION_TITLE
    {9020, Statement_Set_Focus},          // SET_FOCUS
    {4004, Statement_Show},               // SHOW
    {4005, Statement_Hide},               // HIDE
    {6011, Statement_Active},             // ACTIVE
    {8003, Statement_Inactive},           // INACTIVE
    {8032, Statement_Window_State},       // MINIMIZE
    {8033, Statement_Window_State},       // MAXIMIZE
    {6017, Statement_Window_State},       // NORMAL
    {13020, Statement_To_Background},     // TO_BACKGROUND
    {13021, Statement_To_Foreground},     // TO_FOREGROUND
    {11010, Statement_Border},            // BORDER_HIDE
    {12006, Statement_Border},            // BORDER_SMALL
    {13002, Statement_Border},            // BORDER_NORMAL
    {5015, Statement_Color},              // COLOR
    {9017, Statement_Font_Size},          // FONT_SIZE
    {9018, Statement_Font_Name},          // FONT_NAME
    {9019, Statement_Font_Style},         // FONT_BOLD
    {13007, Statement_Font_Style},        // FONT_BOLD_OFF
    {11013, Statement_Font_Style},        // FONT_ITALIC
    {15003, Statement_Font_Style},        // FONT_ITALIC_OFF
    {14009, Statement_Font_Style},        // FONT_UNDERLINE
    {18001, Statement_Font_Style},        // FONT_UNDERLINE_OFF
    {11017, Statement_Font_Style},        // FONT_STRIKE
    {15007, Statement_Font_Style},        // FONT_STRIKE_OFF
    {10008, Statement_Font_Color},        // FONT_COLOR
    {12011, Statement_Cursor},            // CURSOR_ARROW
    {11031, Statement_Cursor},            // CURSOR_BEAM
    {12010, Statement_Cursor},            // CURSOR_CROSS
    {11012, Statement_Cursor},            // CURSOR_HELP
    {16013, Statement_Cursor},            // CURSOR_HOURGLASS
    {16014, Statement_Cursor},            // CURSOR_NOPARKING
    {12023, Statement_Cursor},            // CURSOR_POINT
    {11011, Statement_Cursor},            // CURSOR_HIDE
    {14007, Statement_Cursor},            // CURSOR_DEFAULT
    {7023, Statement_Mark_On},            // MARK_ON
    {8022, Statement_Mark_Off},           // MARK_OFF
    {10010, Statement_Stretch_On},        // STRETCH_ON
    {11021, Statement_Stretch_Off},       // STRETCH_OFF
};

} // namespace

std::span<const Handler_Binding> Property_Statement_Handlers() {
    return Bindings;
}

} // namespace kestrilon
