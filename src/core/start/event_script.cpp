/*
 * Turns an event script into a list of actions, one for each line that is neither blank nor a
 * comment. The loader refuses an oversized file, reads the rest whole and hands the bytes to the
 * parser, which cuts them into lines, checks each as text and reads it word by word. The helpers
 * report a bad line by throwing a Line_Fault, which the parser catches and joins with the line
 * number. One bad line empties the whole list, so a caller gets a complete script or none.
 */
#include "core/start/event_script.h"

#include <cctype>
#include <charconv>
#include <sys/stat.h>

#include "core/system/whole_file.h"
#include "core/system/windows1252.h"
#include "core/run/key_codes.h"
#include "core/run/object_limits.h"

namespace kestrilon {
namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

// Used on keywords, so "CLICK 3" reads like "click 3". The cast to unsigned char is needed because
// std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Thrown inside the parser of one line; the caller turns it into a Script_Error.
struct Line_Fault {
    // Holds the cause alone; the line number and the path are added further up.
    std::string Reason;
};

// Reads one line: blank-separated words, or the rest of the line as a text.
class Line_Reader {
  public:
    // Keeps a view, not a copy: the line must outlive the reader and the words taken from it.
    explicit Line_Reader(std::string_view line) : Rest(line) {}

    // Returns an empty word at the end of the line. The blank after the word stays in Rest, and
    // Text() counts on finding it there.
    std::string_view Word() {
        while (!Rest.empty() && Is_Blank(Rest.front())) Rest.remove_prefix(1);
        std::size_t end = 0;
        while (end < Rest.size() && !Is_Blank(Rest[end])) ++end;
        const std::string_view word = Rest.substr(0, end);
        Rest.remove_prefix(end);
        return word;
    }
    // Everything after the one blank that ends the previous word; a text may
    // start or end with blanks of its own.
    std::string_view Text() {
        // For "text 5  hi", with two blanks before "hi", Rest is "  hi" once the 5 is read. One
        // blank is the separator and goes, and the text is " hi".
        if (!Rest.empty()) Rest.remove_prefix(1);
        const std::string_view text = Rest;
        Rest = {};
        return text;
    }
    // Skips blanks as it looks, so calling it before Text() would eat blanks that belong to the
    // text.
    bool At_End() {
        while (!Rest.empty() && Is_Blank(Rest.front())) Rest.remove_prefix(1);
        return Rest.empty();
    }
    void Expect_End() {
        if (!At_End()) throw Line_Fault{"unexpected '" + std::string(Word()) + "' at the end of the line"};
    }

  private:
    std::string_view Rest;
};

// Reads a decimal number within low and high, both allowed. The parameter what opens the message,
// so it must read as the subject of "must be a whole number".
int Whole_Number(std::string_view word, int low, int high, const std::string& what) {
    const std::string range = what + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    if (word.empty()) throw Line_Fault{range + ", and is missing"};
    long long value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" is caught by stop != end. It
    // takes a minus sign but no plus. With the range checked against int limits, the cast below
    // loses nothing.
    if (error != std::errc() || stop != end || value < low || value > high)
        throw Line_Fault{range + ", not '" + std::string(word) + "'"};
    return static_cast<int>(value);
}

int Object_Number(Line_Reader& reader) { return Whole_Number(reader.Word(), 0, Highest_Object_Number, "the object number"); }

// Applies on both sides of zero, so negative coordinates are accepted.
constexpr int Coordinate_Limit = 1000000;

void Read_Modifiers(Line_Reader& reader, Script_Action& action) {
    while (!reader.At_End()) {
        const std::string word = Lower(reader.Word());
        // The flag serves as its own record of a repeat: the pointer picks the one the word names,
        // and finding it already set means the modifier was given before.
        bool* flag = word == "shift" ? &action.Shift : word == "ctrl" ? &action.Ctrl : word == "alt" ? &action.Alt : nullptr;
        if (!flag) throw Line_Fault{"unknown modifier '" + word + "' (shift, ctrl or alt)"};
        if (*flag) throw Line_Fault{"modifier '" + word + "' given twice"};
        *flag = true;
    }
}

void Read_Key(Line_Reader& reader, Script_Action& action) {
    action.Object = Object_Number(reader);
    action.Value = Whole_Number(reader.Word(), 1, 255, "the virtual-key code");
    // The range alone is not enough: a code from 1 to 255 with no key behind it is refused here,
    // while the script is read.
    if (!Virtual_Key_Has_Key(action.Value))
        throw Line_Fault{"no key has the virtual-key code " + std::to_string(action.Value)};
    Read_Modifiers(reader, action);
}

// Word order is object, motion, X, Y and an optional button, as in "mouse 3 down 10 20 left".
void Read_Mouse(Line_Reader& reader, Script_Action& action) {
    action.Object = Object_Number(reader);
    const std::string motion = Lower(reader.Word());
    if (motion == "down") action.Motion = Mouse_Motion::Down;
    else if (motion == "up") action.Motion = Mouse_Motion::Up;
    else if (motion == "move") action.Motion = Mouse_Motion::Move;
    else throw Line_Fault{"mouse needs down, up or move, not '" + motion + "'"};
    action.X = Whole_Number(reader.Word(), -Coordinate_Limit, Coordinate_Limit, "X");
    action.Y = Whole_Number(reader.Word(), -Coordinate_Limit, Coordinate_Limit, "Y");
    // Without a button word, action.Button keeps the value it was created with.
    if (reader.At_End()) return;
    const std::string button = Lower(reader.Word());
    if (button == "left") action.Button = Mouse_Button::Left;
    else if (button == "right") action.Button = Mouse_Button::Right;
    else if (button == "middle") action.Button = Mouse_Button::Middle;
    else throw Line_Fault{"unknown mouse button '" + button + "' (left, right or middle)"};
    reader.Expect_End();
}

// Expects a line whose leading blanks are gone and that is no comment. Each branch takes the words
// of its verb, and what is left over is refused at the end.
Script_Action Parse_Line(std::string_view line) {
    Line_Reader reader(line);
    const std::string verb = Lower(reader.Word());
    Script_Action action;
    if (verb == "idle") {
        action.Verb = Script_Verb::Idle;
    } else if (verb == "wait") {
        action.Verb = Script_Verb::Wait;
        action.Value = Whole_Number(reader.Word(), 0, Max_Wait_Milliseconds, "the time in milliseconds");
    } else if (verb == "click" || verb == "dblclick") {
        action.Verb = verb == "click" ? Script_Verb::Click : Script_Verb::Double_Click;
        action.Object = Object_Number(reader);
    } else if (verb == "mouse") {
        action.Verb = Script_Verb::Mouse;
        Read_Mouse(reader, action);
    } else if (verb == "key") {
        action.Verb = Script_Verb::Key;
        action.Text = std::string(reader.Text());
        // A blank counts as text: "key" followed by two blanks types one blank, while "key"
        // followed by one blank fails here.
        if (action.Text.empty()) throw Line_Fault{"key needs the text to type"};
    } else if (verb == "keydown" || verb == "keyup") {
        action.Verb = verb == "keydown" ? Script_Verb::Key_Down : Script_Verb::Key_Up;
        Read_Key(reader, action);
    } else if (verb == "text") {
        action.Verb = Script_Verb::Text;
        action.Object = Object_Number(reader);
        // Unlike key, an empty text is accepted: "text 5" gives object 5 an empty Text.
        action.Text = std::string(reader.Text());
    } else if (verb == "select") {
        action.Verb = Script_Verb::Select;
        action.Object = Object_Number(reader);
        action.Value = Whole_Number(reader.Word(), 1, 0x7fffffff, "the item number");
    } else if (verb == "position") {
        action.Verb = Script_Verb::Position;
        action.Object = Object_Number(reader);
        // The lowest int is written as a subtraction because 0x80000000 would be an unsigned
        // literal.
        action.Value = Whole_Number(reader.Word(), -0x7fffffff - 1, 0x7fffffff, "the position");
    } else if (verb == "close") {
        action.Verb = Script_Verb::Close;
        action.Object = Object_Number(reader);
    } else if (verb == "screenshot") {
        action.Verb = Script_Verb::Screenshot;
        action.Text = std::string(reader.Word());
        if (action.Text.empty()) throw Line_Fault{"screenshot needs a file name"};
        // Object numbers start at 0, so -1 can stand for no object given. The file name is a
        // single word and cannot hold blanks.
        action.Object = reader.At_End() ? -1 : Object_Number(reader);
    } else {
        throw Line_Fault{"unknown action '" + verb + "'"};
    }
    reader.Expect_End();
    return action;
}

// Lines hold text: no control characters but tabs, and UTF-8 if not ASCII.
void Check_Text_Line(std::string_view line) {
    bool ascii = true;
    for (const char c : line) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t') throw Line_Fault{"control character in the line (is this a text file?)"};
        if (byte == 0x7f) throw Line_Fault{"control character in the line (is this a text file?)"};
        if (byte >= 0x80) ascii = false;
    }
    if (!ascii && !Is_Non_Ascii_Utf8(line)) throw Line_Fault{"the line is not UTF-8 text"};
}

} // namespace

bool Parse_Event_Script(std::string_view bytes, std::vector<Script_Action>& actions, Script_Error& error) {
    actions.clear();
    if (bytes.size() > Max_Script_Bytes) {
        error = {0, "larger than " + std::to_string(Max_Script_Bytes >> 20) + " MiB"};
        return false;
    }
    std::size_t start = 0;
    for (std::size_t number = 1; start < bytes.size(); ++number) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        // Steps over the line feed. For "a\nb" start goes 0, 2, 4 and the loop ends; a line feed
        // at the very end adds no extra line.
        start = end + 1;
        // Must come before the text check, which would refuse the carriage return of a CR LF
        // ending as a control character.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const int line_number = static_cast<int>(number);
        try {
            // Blank lines and comments count towards this limit, and they must pass the length and
            // text checks as well.
            if (number > Max_Script_Lines) throw Line_Fault{"more than " + std::to_string(Max_Script_Lines) + " lines"};
            if (line.size() > Max_Script_Line_Length)
                throw Line_Fault{"line longer than " + std::to_string(Max_Script_Line_Length) + " bytes"};
            Check_Text_Line(line);
            std::size_t first = 0;
            while (first < line.size() && Is_Blank(line[first])) ++first;
            if (first == line.size() || line[first] == '#') continue;
            Script_Action action = Parse_Line(line.substr(first));
            // The place in the list differs from the line number once a blank line or comment was
            // skipped, so the action carries its own.
            action.Line = line_number;
            actions.push_back(std::move(action));
        } catch (const Line_Fault& fault) {
            error = {line_number, fault.Reason};
            actions.clear();
            return false;
        }
    }
    return true;
}

// Gives "events run.txt:3: reason", or "events run.txt: reason" when line is 0.
std::string Script_Message(const std::string& path, int line, const std::string& reason) {
    return "events " + path + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + reason;
}

bool Load_Event_Script(const std::string& path, std::vector<Script_Action>& actions, std::string& message) {
    // Look at the size first: a huge file is refused before it is read.
    struct stat info {};
    // When stat fails or the path is no regular file, this test is passed over; the read reports
    // its own failure, and the parser checks the size of what was read.
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<unsigned long long>(info.st_size) > Max_Script_Bytes) {
        message = Script_Message(path, 0, "larger than " + std::to_string(Max_Script_Bytes >> 20) + " MiB");
        return false;
    }
    std::string bytes, error_text;
    if (!Read_Whole_File(path, bytes, error_text)) {
        message = "events: " + error_text;
        return false;
    }
    Script_Error error;
    if (Parse_Event_Script(bytes, actions, error)) return true;
    message = Script_Message(path, error.Line, error.Reason);
    return false;
}

} // namespace kestrilon
