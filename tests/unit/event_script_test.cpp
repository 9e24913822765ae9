// The script of user actions: what each line means, and the clear refusal
// of every line that does not parse, with its line number.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "core/start/event_script.h"

using namespace kestrilon;

namespace {

// Expects the text to parse to exactly one action. The checks do not stop the test, so an empty
// list gives a default action instead of calling front() on nothing.
Script_Action Only_Action(const std::string& text) {
    std::vector<Script_Action> actions;
    Script_Error error;
    EXPECT_TRUE(Parse_Event_Script(text, actions, error)) << text << ": " << error.Reason;
    EXPECT_EQ(actions.size(), 1u) << text;
    return actions.empty() ? Script_Action{} : actions.front();
}

// Also checks that a refused script hands over no actions, even when good lines precede the bad
// one, as in "idle\njump 3".
Script_Error Error_Of(const std::string& text) {
    std::vector<Script_Action> actions;
    Script_Error error;
    EXPECT_FALSE(Parse_Event_Script(text, actions, error)) << text;
    EXPECT_TRUE(actions.empty());
    return error;
}

} // namespace

TEST(Event_Script, GoodLinesGiveTheirActions) {
    // Fields that a verb does not use are expected to be 0 or empty, except that a screenshot
    // without an object number has Object -1. Verbs are read in either case, and extra blanks
    // around numbers are dropped. The text of key is kept as typed after the one blank that ends
    // the verb: "key  two blanks " gives " two blanks ", with its leading and trailing blank.
    struct Case {
        const char* line;
        Script_Verb verb;
        int object, value, x, y;
        std::string text;
    } cases[] = {
        {"idle", Script_Verb::Idle, 0, 0, 0, 0, ""},
        {"wait 250", Script_Verb::Wait, 0, 250, 0, 0, ""},
        {"WAIT 0", Script_Verb::Wait, 0, 0, 0, 0, ""},
        {"click 3", Script_Verb::Click, 3, 0, 0, 0, ""},
        {"  dblclick   9999  ", Script_Verb::Double_Click, 9999, 0, 0, 0, ""},
        {"mouse 0 move -5 7", Script_Verb::Mouse, 0, 0, -5, 7, ""},
        {"key Hello, world", Script_Verb::Key, 0, 0, 0, 0, "Hello, world"},
        {"key  two blanks ", Script_Verb::Key, 0, 0, 0, 0, " two blanks "},
        {"keydown 4 13", Script_Verb::Key_Down, 4, 13, 0, 0, ""},
        {"keyup 0 112", Script_Verb::Key_Up, 0, 112, 0, 0, ""},
        {"text 2 caf\xC3\xA9 au lait", Script_Verb::Text, 2, 0, 0, 0, "caf\xC3\xA9 au lait"},
        {"text 2", Script_Verb::Text, 2, 0, 0, 0, ""},
        {"select 5 1", Script_Verb::Select, 5, 1, 0, 0, ""},
        {"position 6 -20", Script_Verb::Position, 6, -20, 0, 0, ""},
        {"close 0", Script_Verb::Close, 0, 0, 0, 0, ""},
        {"screenshot out/shot.png", Script_Verb::Screenshot, -1, 0, 0, 0, "out/shot.png"},
        {"screenshot shot.png 7", Script_Verb::Screenshot, 7, 0, 0, 0, "shot.png"},
    };
    for (const Case& c : cases) {
        const Script_Action action = Only_Action(c.line);
        EXPECT_EQ(action.Verb, c.verb) << c.line;
        EXPECT_EQ(action.Object, c.object) << c.line;
        EXPECT_EQ(action.Value, c.value) << c.line;
        EXPECT_EQ(action.X, c.x) << c.line;
        EXPECT_EQ(action.Y, c.y) << c.line;
        EXPECT_EQ(action.Text, c.text) << c.line;
    }
}

TEST(Event_Script, MouseButtonsAndKeyModifiers) {
    const Script_Action press = Only_Action("mouse 1 down 10 20 right");
    EXPECT_EQ(press.Motion, Mouse_Motion::Down);
    EXPECT_EQ(press.Button, Mouse_Button::Right);
    // Without a button name the left button is meant.
    EXPECT_EQ(Only_Action("mouse 1 up 0 0").Button, Mouse_Button::Left);
    EXPECT_EQ(Only_Action("mouse 1 up 0 0 middle").Motion, Mouse_Motion::Up);

    // Modifiers may come in any order and in either case.
    const Script_Action key = Only_Action("keydown 0 65 ctrl SHIFT");
    EXPECT_TRUE(key.Shift);
    EXPECT_TRUE(key.Ctrl);
    EXPECT_FALSE(key.Alt);
}

TEST(Event_Script, BlankLinesCommentsAndLineEndsAreSkippedAndLinesCounted) {
    std::vector<Script_Action> actions;
    Script_Error error;
    ASSERT_TRUE(Parse_Event_Script("# counter\r\n\r\n   \t\nidle\r\n  # indented comment\nclick 1", actions, error));
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].Line, 4);
    EXPECT_EQ(actions[1].Line, 6);
    EXPECT_EQ(actions[1].Object, 1);
}

TEST(Event_Script, BadLinesAreRefusedWithTheirLineAndReason) {
    // Four bytes over the limit, because "key " comes on top of a full line of x.
    const std::string long_line = "key " + std::string(Max_Script_Line_Length, 'x');
    // The text is a std::string because one case holds a NUL byte: its length of 12 is given
    // explicitly, as a plain literal would end at the NUL and read as a good click.
    struct Case {
        std::string text;
        int line;
        const char* reason_part;
    } cases[] = {
        {"idle\njump 3", 2, "unknown action 'jump'"},
        {"click", 1, "object number"},
        {"click 10000", 1, "from 0 to 9999, not '10000'"},
        {"click -1", 1, "not '-1'"},
        {"click 1.5", 1, "not '1.5'"},
        {"click 1 2", 1, "unexpected '2'"},
        {"idle now", 1, "unexpected 'now'"},
        {"wait", 1, "milliseconds"},
        {"wait -3", 1, "milliseconds"},
        {"wait 3600001", 1, "milliseconds"},
        {"mouse 1 press 1 1", 1, "down, up or move"},
        {"mouse 1 down 1", 1, "Y must be"},
        {"mouse 1 down 1 2 thumb", 1, "unknown mouse button 'thumb'"},
        {"key", 1, "key needs the text"},
        {"keydown 1", 1, "virtual-key code"},
        {"keydown 1 256", 1, "from 1 to 255"},
        {"keydown 1 7", 1, "no key has the virtual-key code 7"},
        {"keyup 1 65 meta", 1, "unknown modifier 'meta'"},
        {"keyup 1 65 alt alt", 1, "given twice"},
        {"select 2 0", 1, "item number"},
        {"position 2", 1, "position must be"},
        {"position 2 99999999999", 1, "position must be"},
        {"screenshot", 1, "file name"},
        {"screenshot a.png b", 1, "object number"},
        {"close", 1, "object number"},
        {std::string("\n\nclick 1\0 2", 12), 3, "control character"},
        {"key \x1b[A", 1, "control character"},
        {"key caf\xE9", 1, "not UTF-8"},
        {long_line, 1, "longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        const Script_Error error = Error_Of(c.text);
        EXPECT_EQ(error.Line, c.line) << c.text;
        // Looks for a fragment, so the rest of the message may change without breaking the table.
        EXPECT_NE(error.Reason.find(c.reason_part), std::string::npos) << c.text << " -> " << error.Reason;
    }
}

TEST(Event_Script, BoundsOnTheWholeFile) {
    std::string many;
    // The <= makes one line more than allowed, and that extra line is the one reported.
    for (std::size_t i = 0; i <= Max_Script_Lines; ++i) many += "idle\n";
    const Script_Error lines = Error_Of(many);
    EXPECT_EQ(lines.Line, static_cast<int>(Max_Script_Lines) + 1);
    EXPECT_NE(lines.Reason.find("more than"), std::string::npos);

    const Script_Error bytes = Error_Of(std::string(Max_Script_Bytes + 1, '#'));
    EXPECT_EQ(bytes.Line, 0);
    EXPECT_NE(bytes.Reason.find("MiB"), std::string::npos);
}

TEST(Event_Script, LoadingNamesTheFileInEveryMessage) {
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/play.events").toStdString();
    std::vector<Script_Action> actions;
    std::string message;

    // The temporary stream is destroyed at the end of the statement, which writes and closes the
    // file before it is loaded. Opening the same path again below replaces the old content.
    std::ofstream(path) << "idle\nclick 1\n";
    EXPECT_TRUE(Load_Event_Script(path, actions, message)) << message;
    EXPECT_EQ(actions.size(), 2u);

    std::ofstream(path) << "idle\nclick one\n";
    EXPECT_FALSE(Load_Event_Script(path, actions, message));
    EXPECT_EQ(message.rfind("events " + path + ":2: ", 0), 0u) << message;

    // A directory has its own message, apart from that of a file that cannot be read.
    EXPECT_FALSE(Load_Event_Script(folder.path().toStdString(), actions, message));
    EXPECT_NE(message.find("directory"), std::string::npos) << message;
    EXPECT_FALSE(Load_Event_Script(path + ".missing", actions, message));
    EXPECT_NE(message.find("cannot read"), std::string::npos) << message;
}
