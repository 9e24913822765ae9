#include "core/statements/keyword_table.h"

#include <unordered_map>

#include "core/values/variable_name_hash.h"

namespace kestrilon {
namespace {

using enum Argument_Form;

// Every keyword with its code and the way its arguments are delivered. A code
// is 1000 times the keyword's length plus an ordinal; RMDIR shares DIR_REMOVE's
// code, END_SUB and EXIT_SUB share one.
constexpr Keyword Keywords[] = {
    // Prefix keywords whose handlers read the statement themselves.
    {"IF", 2001, Statement_Text},
    {"FOR", 3004, Statement_Text},
    {"WHILE", 5002, Statement_Text},
    {"UNTIL", 5005, Statement_Text},
    {"REM", 3001, Comment},
    {"'", 3001, Comment},
    {"DATA", 4008, Comment},
    // Keywords without arguments: the statement equals the keyword.
    {"END", 3002, No_Arguments}, {"CLS", 3009, No_Arguments}, {"BEEP", 4006, No_Arguments},
    {"STOP", 4010, No_Arguments}, {"ELSE", 4022, No_Arguments}, {"PRINT", 5006, No_Arguments},
    {"REPEAT", 6002, No_Arguments}, {"RETURN", 6003, No_Arguments}, {"END_IF", 6006, No_Arguments},
    {"FOG_ON", 6014, No_Arguments}, {"DISPLAY", 7001, No_Arguments}, {"RESTORE", 7003, No_Arguments},
    {"FOG_OFF", 7020, No_Arguments}, {"MIDI_ON", 7021, No_Arguments}, {"DLL_OFF", 7022, No_Arguments},
    {"END_SUB", 7025, No_Arguments}, {"EXIT_SUB", 7025, No_Arguments}, {"2D_CLEAR", 8004, No_Arguments},
    {"EXIT_FOR", 8019, No_Arguments}, {"MIDI_OFF", 8020, No_Arguments}, {"AXES_SHOW", 9002, No_Arguments},
    {"AXES_HIDE", 9003, No_Arguments}, {"TERMINATE", 9004, No_Arguments}, {"END_WHILE", 9016, No_Arguments},
    {"TRACE_OFF", 9038, No_Arguments}, {"EXCEL_STOP", 10003, No_Arguments},
    {"END_SELECT", 10011, No_Arguments}, {"EXIT_WHILE", 10012, No_Arguments},
    {"2D_PEN_DOT", 10027, No_Arguments}, {"BEEP_ERROR", 10028, No_Arguments},
    {"2D_FILL_ON", 10032, No_Arguments}, {"EXCEL_START", 11003, No_Arguments},
    {"PARALLEL_ON", 11024, No_Arguments}, {"EXIT_REPEAT", 11025, No_Arguments},
    {"2D_PEN_DASH", 11034, No_Arguments}, {"2D_FILL_OFF", 11040, No_Arguments},
    {"ARCHIVER_ON", 11041, No_Arguments}, {"PARALLEL_OFF", 12019, No_Arguments},
    {"ERROR_FRENCH", 12022, No_Arguments}, {"2D_PEN_SOLID", 12028, No_Arguments},
    {"ARCHIVER_OFF", 12036, No_Arguments}, {"3D_DELETE_ALL", 13006, No_Arguments},
    {"INPUT_MARK_ON", 13016, No_Arguments}, {"INPUT_REDO_ON", 13017, No_Arguments},
    {"ERROR_ENGLISH", 13019, No_Arguments}, {"2D_FILL_SOLID", 13023, No_Arguments},
    {"2D_FILL_CROSS", 13025, No_Arguments}, {"TIMER_OFF_ALL", 13026, No_Arguments},
    {"BEEP_QUESTION", 13027, No_Arguments}, {"INPUT_MARK_OFF", 14022, No_Arguments},
    {"INPUT_REDO_OFF", 14023, No_Arguments}, {"OFF_ERROR_GOTO", 14025, No_Arguments},
    {"FILE_FIND_CLOSE", 15009, No_Arguments}, {"2D_PEN_DASH_DOT", 15017, No_Arguments},
    {"SPRITE_SHOW_ALL", 15023, No_Arguments}, {"SPRITE_HIDE_ALL", 15024, No_Arguments},
    {"INPUT_VISIBLE_ON", 16011, No_Arguments}, {"2D_FILL_VERTICAL", 16017, No_Arguments},
    {"BEEP_INFORMATION", 16021, No_Arguments}, {"BEEP_EXCLAMATION", 16022, No_Arguments},
    {"INPUT_VISIBLE_OFF", 17010, No_Arguments}, {"SPRITE_DELETE_ALL", 17014, No_Arguments},
    {"2D_FILL_HORIZONTAL", 18005, No_Arguments}, {"SPRITE_CREATE_SHOW", 18010, No_Arguments},
    {"SPRITE_CREATE_HIDE", 18011, No_Arguments}, {"SEPARATOR_IS_POINT", 18012, No_Arguments},
    {"SEPARATOR_IS_COMMA", 18013, No_Arguments}, {"2D_FILL_DIAGONAL_UP", 19004, No_Arguments},
    {"2D_PEN_DASH_DOT_DOT", 19005, No_Arguments}, {"2D_FILL_DIAGONAL_DOWN", 21007, No_Arguments},
    {"2D_FILL_DIAGONAL_CROSS", 22003, No_Arguments},
    // Argument_1 is the rest, trimmed, as written.
    {"GOTO", 4001, Text}, {"WAIT", 4002, Text}, {"SHOW", 4004, Text}, {"HIDE", 4005, Text},
    {"SORT", 4011, Text}, {"EDIT", 4012, Text}, {"MEMO", 4013, Text}, {"FORM", 4016, Text},
    {"LIST", 4017, Text}, {"PLAY", 4018, Text}, {"SPIN", 4019, Text}, {"GRID", 4020, Text},
    {"CASE", 4021, Text}, {"FREE", 4023, Text}, {"PRINT", 5001, Text}, {"SOUND", 5003, Text},
    {"GOSUB", 5007, Text}, {"COMBO", 5008, Text}, {"ALPHA", 5009, Text}, {"CLEAR", 5011, Text},
    {"CHECK", 5012, Text}, {"MOVIE", 5013, Text}, {"DLIST", 5016, Text}, {"PANEL", 5017, Text},
    {"TIMER", 5018, Text}, {"CHAIN", 5020, Text}, {"IMAGE", 5021, Text}, {"PAUSE", 5022, Text},
    {"BUTTON", 6004, Text}, {"DELETE", 6008, Text}, {"OPTION", 6009, Text}, {"ACTIVE", 6011, Text},
    {"SPRITE", 6012, Text}, {"SELECT", 6013, Text}, {"DLL_ON", 6015, Text}, {"NORMAL", 6017, Text},
    {"PICTURE", 7002, Text}, {"SCENE3D", 7004, Text}, {"MESSAGE", 7007, Text}, {"3D_SHOW", 7008, Text},
    {"3D_MESH", 7010, Text}, {"3D_HIDE", 7013, Text}, {"EXECUTE", 7017, Text}, {"SORT_ON", 7018, Text},
    {"SCENE2D", 7019, Text}, {"MARK_ON", 7023, Text}, {"3D_ACTOR", 8001, Text}, {"INACTIVE", 8003, Text},
    {"SUB_MENU", 8005, Text}, {"VERTICAL", 8011, Text}, {"3D_PLANE", 8013, Text}, {"DIR_MAKE", 8015, Text},
    {"SORT_OFF", 8016, Text}, {"BAR_BOTH", 8017, Text}, {"BAR_NONE", 8018, Text}, {"MARK_OFF", 8022, Text},
    {"TIMER_ON", 8025, Text}, {"TRACE_ON", 8030, Text}, {"MINIMIZE", 8032, Text}, {"MAXIMIZE", 8033, Text},
    {"CAM_ROLL", 8036, Text}, {"CAM_TURN", 8037, Text}, {"CAM_MOVE", 8038, Text}, {"OFF_SHOW", 8039, Text},
    {"HINT_HIDE", 9007, Text}, {"MAIN_MENU", 9008, Text}, {"3D_DELETE", 9009, Text}, {"TRACK_BAR", 9012, Text},
    {"3D_TEAPOT", 9014, Text}, {"FONT_BOLD", 9019, Text}, {"SET_FOCUS", 9020, Text}, {"CONTAINER", 9022, Text},
    {"3D_SKYBOX", 9024, Text}, {"PLAY_WAIT", 9027, Text}, {"OFF_CLICK", 9029, Text}, {"SECRET_ON", 9031, Text},
    {"TIMER_OFF", 9032, Text}, {"OFF_CLOSE", 9037, Text}, {"FILE_HIDE", 9042, Text}, {"CAM_PITCH", 9046, Text},
    {"FILE_CLOSE", 10004, Text}, {"SCROLL_BAR", 10006, Text}, {"HORIZONTAL", 10007, Text},
    {"DIR_CHANGE", 10009, Text}, {"STRETCH_ON", 10010, Text}, {"FULL_SPACE", 10017, Text},
    {"DIR_REMOVE", 10019, Text}, {"RMDIR", 10019, Text}, {"SECRET_OFF", 10021, Text},
    {"OFF_CHANGE", 10022, Text}, {"OFF_KEY_UP", 10023, Text}, {"OPEN_DIALOG", 11006, Text},
    {"SAVE_DIALOG", 11007, Text}, {"BORDER_HIDE", 11010, Text}, {"CURSOR_HIDE", 11011, Text},
    {"CURSOR_HELP", 11012, Text}, {"FONT_ITALIC", 11013, Text}, {"FONT_STRIKE", 11017, Text},
    {"FILE_DELETE", 11019, Text}, {"STRETCH_OFF", 11021, Text}, {"SPRITE_HIDE", 11022, Text},
    {"SPRITE_SHOW", 11023, Text}, {"MIDI_VOLUME", 11029, Text}, {"CURSOR_BEAM", 11031, Text},
    {"FILE_SYSTEM", 11035, Text}, {"3D_TARGET_IS", 12002, Text}, {"2D_TARGET_IS", 12003, Text},
    {"2D_PEN_WIDTH", 12005, Text}, {"BORDER_SMALL", 12006, Text}, {"PROGRESS_BAR", 12009, Text},
    {"CURSOR_CROSS", 12010, Text}, {"CURSOR_ARROW", 12011, Text}, {"BAR_VERTICAL", 12017, Text},
    {"CURSOR_POINT", 12023, Text}, {"EXECUTE_WAIT", 12024, Text}, {"OFF_KEY_DOWN", 12025, Text},
    {"FILE_ARCHIVE", 12030, Text}, {"POINT_OBJECT", 12032, Text}, {"OFF_ACTIVATE", 12035, Text},
    {"BORDER_NORMAL", 13002, Text}, {"FONT_BOLD_OFF", 13007, Text}, {"SPRITE_DELETE", 13010, Text},
    {"FILEBIN_CLOSE", 13012, Text}, {"CLIPBOARD_CUT", 13014, Text}, {"ON_ERROR_GOTO", 13018, Text},
    {"TO_BACKGROUND", 13020, Text}, {"TO_FOREGROUND", 13021, Text}, {"FILE_HIDE_OFF", 13028, Text},
    {"TRIGGER_CLICK", 13031, Text}, {"CAM_X_POSITION", 14001, Text}, {"CAM_Y_POSITION", 14002, Text},
    {"CAM_Z_POSITION", 14003, Text}, {"EXCEL_FILE_NEW", 14006, Text}, {"CURSOR_DEFAULT", 14007, Text},
    {"FONT_UNDERLINE", 14009, Text}, {"FONT_NAMES_ADD", 14010, Text}, {"PRINT_X_LOCATE", 14017, Text},
    {"PRINT_Y_LOCATE", 14018, Text}, {"BAR_HORIZONTAL", 14019, Text}, {"CLIPBOARD_COPY", 14021, Text},
    {"FILE_READ_ONLY", 14031, Text}, {"FILE_VARIABLES", 14032, Text}, {"PRINT_TARGET_IS", 15001, Text},
    {"FONT_ITALIC_OFF", 15003, Text}, {"INPUT_SOURCE_IS", 15005, Text}, {"3D_DODECAHEDRON", 15006, Text},
    {"FONT_STRIKE_OFF", 15007, Text}, {"FONT_NAMES_LOAD", 15008, Text}, {"CLIPBOARD_PASTE", 15013, Text},
    {"MIDI_INSTRUMENT", 15018, Text}, {"FILE_SYSTEM_OFF", 15019, Text}, {"POINT_X_POSITION", 16002, Text},
    {"POINT_Y_POSITION", 16003, Text}, {"POINT_Z_POSITION", 16004, Text}, {"LIGHT_X_POSITION", 16005, Text},
    {"LIGHT_Y_POSITION", 16006, Text}, {"LIGHT_Z_POSITION", 16007, Text}, {"CONTAINER_OPTION", 16009, Text},
    {"EXCEL_FILE_CLOSE", 16012, Text}, {"CURSOR_HOURGLASS", 16013, Text}, {"CURSOR_NOPARKING", 16014, Text},
    {"SPRITE_TARGET_IS", 16015, Text}, {"FOG_DISTANCE_MAX", 16018, Text}, {"FOG_DISTANCE_MIN", 16019, Text},
    {"FILE_ARCHIVE_OFF", 16023, Text}, {"OFF_DOUBLE_CLICK", 16024, Text}, {"3D_ANIMATION_STOP", 17002, Text},
    {"COMMAND_TARGET_IS", 17004, Text}, {"APPLICATION_TITLE", 17016, Text},
    {"FONT_UNDERLINE_OFF", 18001, Text}, {"GRID_ROW_SIZING_ON", 18006, Text},
    {"FILE_READ_ONLY_OFF", 18007, Text}, {"GRID_ROW_SIZING_OFF", 19007, Text},
    {"3D_COLLISION_AS_CUBE", 20005, Text}, {"CLIPBOARD_STRING_COPY", 21004, Text},
    {"3D_COLLISION_AS_POINT", 21005, Text}, {"3D_COLLISION_AS_FACES", 21006, Text},
    {"GRID_COLUMN_SIZING_ON", 21009, Text}, {"3D_COLLISION_AS_SPHERE", 22002, Text},
    {"GRID_COLUMN_SIZING_OFF", 22004, Text}, {"3D_COLLISION_AS_ELLIPSOID", 25001, Text},
    // Argument_1 is the rest, trimmed, upper-cased.
    {"DIM", 3003, Upper_Text}, {"NEXT", 4003, Upper_Text}, {"READ", 4009, Upper_Text},
    {"LABEL", 5004, Upper_Text}, {"INPUT", 5014, Upper_Text}, {"DIM_LOCAL", 9045, Upper_Text},
    {"DLL_PROCEDURE", 13015, Upper_Text},
    // Two to five arguments, split at top-level commas.
    {"TOP", 3006, Two}, {"MIN", 3007, Two}, {"MAX", 3008, Two}, {"TEXT", 4007, Two}, {"LEFT", 4014, Two},
    {"HINT", 4015, Two}, {"POKE", 4024, Two}, {"WIDTH", 5010, Two}, {"GAMMA", 5019, Two},
    {"HEIGHT", 6005, Two}, {"FILTER", 6007, Two}, {"PARENT", 6010, Two}, {"CAPTION", 7005, Two},
    {"3D_MOVE", 7006, Two}, {"3D_TEXT", 7009, Two}, {"3D_CUBE", 7012, Two}, {"ON_SHOW", 7030, Two},
    {"ON_CLICK", 8002, Two}, {"ITEM_ADD", 8006, Two}, {"FILE_ADD", 8007, Two}, {"2D_POINT", 8009, Two},
    {"POSITION", 8010, Two}, {"3D_CHAIN", 8014, Two}, {"ON_TIMER", 8021, Two}, {"CONTRAST", 8023, Two},
    {"GRID_ROW", 8026, Two}, {"ON_CLOSE", 8029, Two}, {"ON_CHANGE", 9001, Two}, {"FILE_READ", 9005, Two},
    {"FILE_LOAD", 9010, Two}, {"FILE_SAVE", 9011, Two}, {"3D_SPHERE", 9013, Two}, {"FONT_SIZE", 9017, Two},
    {"FONT_NAME", 9018, Two}, {"MIDI_PLAY", 9026, Two}, {"ON_KEY_UP", 9028, Two}, {"3D_U_TILE", 9034, Two},
    {"3D_V_TILE", 9035, Two}, {"FILE_COPY", 9040, Two}, {"FILE_MOVE", 9041, Two}, {"GRID_LOAD", 9043, Two},
    {"2D_POLY_TO", 10001, Two}, {"FILE_WRITE", 10005, Two}, {"3D_X_SCALE", 10014, Two},
    {"3D_Y_SCALE", 10015, Two}, {"3D_Z_SCALE", 10016, Two}, {"BRIGHTNESS", 10020, Two},
    {"DIR_DIALOG", 10025, Two}, {"ITEM_DELETE", 11002, Two}, {"EXCEL_WRITE", 11004, Two},
    {"FILE_READLN", 11005, Two}, {"3D_X_ROTATE", 11014, Two}, {"3D_Y_ROTATE", 11015, Two},
    {"3D_Z_ROTATE", 11016, Two}, {"FILE_RENAME", 11018, Two}, {"ON_KEY_DOWN", 11030, Two},
    {"GRID_COLUMN", 11032, Two}, {"ON_ACTIVATE", 11039, Two}, {"2D_POLY_FROM", 12001, Two},
    {"FILE_WRITELN", 12007, Two}, {"PRINT_LOCATE", 12014, Two}, {"FILEBIN_READ", 12016, Two},
    {"PARALLEL_OUT", 12018, Two}, {"ARCHIVER_ADD", 12037, Two}, {"3D_X_POSITION", 13003, Two},
    {"3D_Y_POSITION", 13004, Two}, {"3D_Z_POSITION", 13005, Two}, {"3D_LINE_WIDTH", 13008, Two},
    {"FILEBIN_WRITE", 13013, Two}, {"3D_LOAD_OBJECT", 14004, Two}, {"3D_TEXT_CHANGE", 14005, Two},
    {"FILE_OPEN_READ", 14008, Two}, {"3D_CHAIN_BREAK", 14011, Two}, {"3D_TRANSPARENT", 14014, Two},
    {"CARET_POSITION", 14024, Two}, {"TIMER_INTERVAL", 14026, Two}, {"GRID_ROW_FIXED", 14027, Two},
    {"SPRITE_X_SCALE", 14028, Two}, {"SPRITE_Y_SCALE", 14029, Two}, {"FILE_OPEN_WRITE", 15002, Two},
    {"3D_LOAD_TEXTURE", 15004, Two}, {"3D_POINT_OBJECT", 15012, Two}, {"EXCEL_FILE_OPEN", 15015, Two},
    {"GRID_ROW_HEIGHT", 15016, Two}, {"ON_DOUBLE_CLICK", 15020, Two}, {"GRID_ROW_DELETE", 15021, Two},
    {"GRID_ROW_INSERT", 15022, Two}, {"SPRITE_FILE_LOAD", 16001, Two}, {"FILEBIN_POSITION", 16008, Two},
    {"FILE_OPEN_APPEND", 16010, Two}, {"3D_IMAGE_TEXTURE", 16020, Two}, {"ARCHIVER_EXTRACT", 16026, Two},
    {"3D_ANIMATION_LOOP", 17001, Two}, {"3D_ANIMATION_PLAY", 17003, Two}, {"SPRITE_X_POSITION", 17007, Two},
    {"SPRITE_Y_POSITION", 17008, Two}, {"FILEBIN_OPEN_READ", 17009, Two}, {"GRID_COLUMN_WIDTH", 17012, Two},
    {"GRID_COLUMN_FIXED", 17013, Two}, {"SPRITE_IMAGE_LOAD", 17015, Two}, {"FILEBIN_OPEN_WRITE", 18002, Two},
    {"GRID_COLUMN_DELETE", 18008, Two}, {"GRID_COLUMN_INSERT", 18009, Two},
    {"3D_LOAD_TEXTURE_TOP", 19002, Two}, {"3D_LOAD_TEXTURE_BACK", 20002, Two},
    {"3D_LOAD_TEXTURE_LEFT", 20003, Two}, {"3D_LOAD_TEXTURE_FRONT", 21002, Two},
    {"3D_LOAD_TEXTURE_RIGHT", 21003, Two}, {"3D_LOAD_TEXTURE_BOTTOM", 22001, Two},
    {"3D_CONE", 7011, Three}, {"TESTIII", 7026, Three}, {"TESTRRR", 7027, Three}, {"TESTSSS", 7028, Three},
    {"3D_TORUS", 8012, Three}, {"2D_CIRCLE", 9006, Three}, {"MAIL_SEND", 9021, Three},
    {"FOG_COLOR", 9036, Three}, {"GRID_CLEAR", 10029, Three}, {"ITEM_INSERT", 11008, Three},
    {"SELECT_TEXT", 11009, Three}, {"2D_PEN_COLOR", 12008, Three}, {"CAM_POSITION", 12013, Three},
    {"FILE_READBUF", 12015, Three}, {"SPRITE_SCALE", 12026, Three}, {"2D_FILL_COLOR", 13001, Three},
    {"FILE_WRITEBUF", 13011, Three}, {"LIGHT_POSITION", 14012, Three}, {"POINT_POSITION", 14013, Three},
    {"2D_IMAGE_PASTE", 14030, Three}, {"SPRITE_POSITION", 15011, Three}, {"FILEBIN_HEXA_READ", 17011, Three},
    {"FILEBIN_BLOCK_READ", 18003, Three}, {"FILEBIN_HEXA_WRITE", 18004, Three},
    {"FILEBIN_BLOCK_WRITE", 19003, Three}, {"GRID_ONE_ROW_HEIGHT", 19006, Three},
    {"GRID_ONE_COLUMN_WIDTH", 21008, Three},
    {"COLOR", 5015, Four}, {"3D_BOX", 6001, Four}, {"2D_LINE", 7014, Four}, {"3D_LINE", 7015, Four},
    {"3D_COLOR", 8008, Four}, {"3D_SCALE", 8027, Four}, {"3D_ROTATE", 9033, Four}, {"GRID_SAVE", 9044, Four},
    {"FONT_COLOR", 10008, Four}, {"GRID_WRITE", 10024, Four}, {"3D_CYLINDER", 11001, Four},
    {"3D_POSITION", 11020, Four}, {"2D_RECTANGLE", 12004, Four}, {"MESSAGE_SEND", 12031, Four},
    {"GRID_FIXED_COLOR", 16016, Four},
    {"2D_FLOOD", 8028, Five}, {"2D_IMAGE_COPY", 13022, Five},
};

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
