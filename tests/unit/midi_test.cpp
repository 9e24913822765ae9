// MIDI_ON, MIDI_OFF, MIDI_PLAY, MIDI_VOLUME and MIDI_INSTRUMENT, with the
// messages written to a file by the recorder of --midi-record.
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "program_runner.h"
#include "temporary_file.h"

namespace kestrilon {
namespace {

struct Recorded_Message {
    long long Time;
    std::string Bytes; // "90 3C 64"
};

std::vector<Recorded_Message> Read_Recording(const std::string& path) {
    std::vector<Recorded_Message> messages;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        Recorded_Message message{};
        fields >> message.Time;
        std::getline(fields >> std::ws, message.Bytes);
        messages.push_back(message);
    }
    return messages;
}

std::vector<std::string> Bytes_Of(const std::vector<Recorded_Message>& messages) {
    std::vector<std::string> bytes;
    for (const Recorded_Message& message : messages) bytes.push_back(message.Bytes);
    return bytes;
}

struct Midi_Fixture {
    Temporary_Directory Folder;
    std::string Recording = Folder.Path + "/notes.txt";
    Program_Runner Runner;
    Midi_Fixture() { Runner.Run.Devices.Midi.Record_File = Recording; }
};

// Middle C at velocity 100, held for the wait of its note type (the
// real wait is timed by the midi_record conformance program).
TEST(Midi, A_Note_Is_Held_For_The_Length_Of_Its_Type) {
    const int lengths[12] = {4000, 6000, 2000, 3000, 1000, 1500, 500, 750, 250, 375, 125, 188};
    for (int type = 0; type < 12; ++type) {
        SCOPED_TRACE(type);
        Midi_Fixture fixture;
        EXPECT_EQ(fixture.Runner.Execute({"MIDI_ON", "MIDI_PLAY 60, " + std::to_string(type), "PRINT 1"}), "1\n");
        EXPECT_EQ(Bytes_Of(Read_Recording(fixture.Recording)), (std::vector<std::string>{"90 3C 64", "80 3C 64"}));
        EXPECT_EQ(fixture.Runner.Host.Waited, lengths[type]);
    }
}

TEST(Midi, Volume_Instrument_And_Off) {
    Midi_Fixture fixture;
    EXPECT_EQ(fixture.Runner.Execute({"MIDI_ON", "MIDI_VOLUME 80.4", "MIDI_INSTRUMENT 5", "MIDI_PLAY 72, 10",
                                      "MIDI_INSTRUMENT 127", "MIDI_VOLUME 1", "MIDI_PLAY 21.4, 10", "MIDI_OFF"}),
              "");
    EXPECT_EQ(Bytes_Of(Read_Recording(fixture.Recording)),
              (std::vector<std::string>{"C0 05", "90 48 50", "80 48 50", "C0 7F", "90 15 01", "80 15 01",
                                        "B0 7B 00"}));
}

TEST(Midi, Errors) {
    struct Case {
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        {{"MIDI_PLAY 60, 4"}, "|1/(131) MIDI output is not ON"},
        {{"MIDI_OFF"}, "|1/(131) MIDI output is not ON"},
        {{"MIDI_VOLUME 10"}, "|1/(131) MIDI output is not ON"},
        {{"MIDI_INSTRUMENT 10"}, "|1/(131) MIDI output is not ON"},
        {{"MIDI_ON", "MIDI_OFF", "MIDI_OFF"}, "|3/(131) MIDI output is not ON"},
        {{"MIDI_ON", "MIDI_ON"}, "|2/(132) MIDI output is already ON"},
        {{"MIDI_ON", "MIDI_PLAY 20, 4"}, "|2/(134) MIDI note out of range"},
        {{"MIDI_ON", "MIDI_PLAY 108.2, 4"}, "|2/(134) MIDI note out of range"},
        {{"MIDI_ON", "MIDI_PLAY 60, 12"}, "|2/(135) MIDI note type out of range"},
        {{"MIDI_ON", "MIDI_PLAY 60, -1"}, "|2/(135) MIDI note type out of range"},
        {{"MIDI_ON", "MIDI_PLAY 60 +, 4"}, "|2/(29) Not correct arithmetic expression : "},
        {{"MIDI_ON", "MIDI_PLAY 60, 4 +"}, "|2/(29) Not correct arithmetic expression : "},
        {{"MIDI_ON", "MIDI_VOLUME 0"}, "|2/(130) Value must be between 1 and 127"},
        {{"MIDI_ON", "MIDI_VOLUME 128"}, "|2/(130) Value must be between 1 and 127"},
        {{"MIDI_ON", "MIDI_VOLUME 0.6"}, "|2/(130) Value must be between 1 and 127"},
        {{"MIDI_ON", "MIDI_INSTRUMENT 0"}, "|2/(130) Value must be between 1 and 127"},
        {{"MIDI_ON", "MIDI_INSTRUMENT 1 +"}, "|2/(29) Not correct arithmetic expression : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.back());
        Midi_Fixture fixture;
        EXPECT_EQ(fixture.Runner.Execute(c.program), c.expected);
    }
}

// A recording that cannot be made leaves no output: error 133, and the
// output counts as on, so that MIDI_OFF is still accepted.
TEST(Midi, An_Unusable_Output_Raises_133) {
    Program_Runner runner;
    runner.Run.Devices.Midi.Record_File = "/no/such/folder/notes.txt";
    EXPECT_EQ(runner.Execute({"MIDI_ON"}), "|1/(133) Not possible to use MIDI output");
    runner.Host.Editor_Texts.clear();
    EXPECT_EQ(runner.Execute({"MIDI_PLAY 60, 10", "MIDI_OFF", "PRINT 2"}), "2\n");
}

// The output stays open through END and the next run, with its velocity.
TEST(Midi, The_Output_Outlives_The_Run) {
    Midi_Fixture fixture;
    EXPECT_EQ(fixture.Runner.Execute({"MIDI_ON", "MIDI_VOLUME 90", "END"}), "");
    EXPECT_EQ(fixture.Runner.Execute({"MIDI_PLAY 60, 10", "MIDI_OFF"}), "");
    EXPECT_EQ(Bytes_Of(Read_Recording(fixture.Recording)),
              (std::vector<std::string>{"90 3C 5A", "80 3C 5A", "B0 7B 00"}));
}

// A name ending in .mid gives a Standard MIDI File with the same messages.
TEST(Midi, Records_A_Standard_Midi_File) {
    Temporary_Directory folder;
    Program_Runner runner;
    runner.Run.Devices.Midi.Record_File = folder.Path + "/song.MID";
    EXPECT_EQ(runner.Execute({"MIDI_ON", "MIDI_INSTRUMENT 3", "MIDI_PLAY 64, 8", "MIDI_OFF"}), "");
    std::ifstream file(folder.Path + "/song.MID", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 22u);
    // Header: format 0, one track, 500 ticks per quarter note (tempo 120: a tick is a millisecond).
    EXPECT_EQ(bytes.substr(0, 14), std::string("MThd\0\0\0\6\0\0\0\1\x01\xF4", 14));
    EXPECT_EQ(bytes.substr(14, 4), "MTrk");
    const std::size_t length = static_cast<unsigned char>(bytes[18]) << 24 |
                               static_cast<unsigned char>(bytes[19]) << 16 |
                               static_cast<unsigned char>(bytes[20]) << 8 | static_cast<unsigned char>(bytes[21]);
    EXPECT_EQ(length, bytes.size() - 22);
    const std::string track = bytes.substr(22);
    // A tempo of 500000 microseconds per quarter note first, then the
    // messages as a player reads them: a variable-length delta, then the
    // message; the end-of-track event last.
    EXPECT_EQ(track.substr(0, 7), std::string("\0\xFF\x51\x03\x07\xA1\x20", 7));
    std::vector<std::string> messages;
    std::size_t at = 7;
    while (at < track.size()) {
        while (at < track.size() && (static_cast<unsigned char>(track[at]) & 0x80)) ++at;
        ++at; // the last byte of the delta
        if (at >= track.size() || static_cast<unsigned char>(track[at]) == 0xFF) break;
        const unsigned status = static_cast<unsigned char>(track[at]);
        const std::size_t size = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
        char text[16];
        std::string message;
        for (std::size_t i = 0; i < size && at + i < track.size(); ++i) {
            std::snprintf(text, sizeof text, i ? " %02X" : "%02X", static_cast<unsigned char>(track[at + i]));
            message += text;
        }
        messages.push_back(message);
        at += size;
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"C0 03", "90 40 64", "80 40 64", "B0 7B 00"}));
    EXPECT_EQ(track.substr(track.size() - 3), std::string("\xFF\x2F\x00", 3));
}

// Without --midi-record the synthesiser plays (or, with no audio output,
// takes the notes silently); either way the program goes on.
TEST(Midi, The_Synthesizer_Takes_The_Notes) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"MIDI_ON", "MIDI_INSTRUMENT 20", "MIDI_PLAY 60, 10", "MIDI_OFF", "PRINT 3"}), "3\n");
}

} // namespace
} // namespace kestrilon
