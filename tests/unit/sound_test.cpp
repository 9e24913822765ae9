// SOUND and MOVIE objects with PLAY and PLAY_WAIT, and the BEEP
// statements. The machine may have no sound card and no sound server:
// that is a normal case, in which sounds still play to their end.
#include <QElapsedTimer>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>

#include "program_runner.h"
#include "core/services/beep_player.h"
#include "core/services/media_playback.h"
#include "temporary_file.h"
#include "windows/objects/object_table.h"

namespace kestrilon {
namespace {

// A mono 16-bit WAV file of a 440 Hz tone.
void Write_Wav(const std::string& path, int milliseconds) {
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto value = static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
        data += static_cast<char>(value & 0xFF);
        data += static_cast<char>(value >> 8 & 0xFF);
    }
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8)}; };
    std::ofstream(path, std::ios::binary) << "RIFF" << u32(36 + static_cast<std::uint32_t>(data.size())) << "WAVE"
                                          << "fmt " << u32(16) << u16(1) << u16(1) << u32(rate) << u32(rate * 2)
                                          << u16(2) << u16(16) << "data"
                                          << u32(static_cast<std::uint32_t>(data.size())) << data;
}

std::string Le32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string Le16(std::uint32_t v) { return {char(v), char(v >> 8)}; }
std::string Chunk(const std::string& tag, const std::string& data) { return tag + Le32(std::uint32_t(data.size())) + data; }
std::string List(const std::string& tag, const std::string& data) { return Chunk("LIST", tag + data); }

// A silent AVI clip of five uncompressed 32 x 24 frames of pure red at 10
// frames a second.
void Write_Red_Clip(const std::string& path) {
    const std::uint32_t width = 32, height = 24, count = 5;
    std::string frame;
    for (std::uint32_t i = 0; i < width * height; ++i) frame += std::string("\0\0\xFF\0", 4); // B G R X
    const auto size = std::uint32_t(frame.size());
    const std::string avih = Le32(100000) + Le32(0) + Le32(0) + Le32(0x10) + Le32(count) + Le32(0) + Le32(1) +
                             Le32(size) + Le32(width) + Le32(height) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
    const std::string strh = "vidsDIB " + Le32(0) + Le16(0) + Le16(0) + Le32(0) + Le32(1) + Le32(10) + Le32(0) +
                             Le32(count) + Le32(size) + Le32(0xFFFFFFFF) + Le32(0) + Le16(0) + Le16(0) +
                             Le16(width) + Le16(height);
    const std::string strf = Le32(40) + Le32(width) + Le32(height) + Le16(1) + Le16(32) + Le32(0) + Le32(size) +
                             Le32(0) + Le32(0) + Le32(0) + Le32(0);
    std::string frames, index;
    for (std::uint32_t i = 0; i < count; ++i) {
        index += "00db" + Le32(0x10) + Le32(4 + i * (8 + size)) + Le32(size);
        frames += Chunk("00db", frame);
    }
    const std::string body = "AVI " +
                             List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf))) +
                             List("movi", frames) + Chunk("idx1", index);
    std::ofstream(path, std::ios::binary) << "RIFF" << Le32(std::uint32_t(body.size())) << body;
}

// Sounds end on their own: a run that does not end within this limit hangs.
constexpr qint64 Hang_Limit_Ms = 30000;

// A runner whose event passes run Qt's event loop, as the interpreter's
// own host does: the player reports through it.
struct Sound_Runner : Program_Runner {
    Sound_Runner() {
        Host.On_Event_Pass = [](int) { QCoreApplication::processEvents(); };
    }
};

// Sounds, movies and beeps play through a module loaded at the first one;
// without it every PLAY would fail with 49.
TEST(Sound_Objects, The_Media_Module_Is_Found) {
    EXPECT_NE(Media(), nullptr) << Media_Module_Failure();
}

TEST(Sound_Objects, Play_Wait_Returns_When_The_Sound_Has_Ended) {
    Temporary_Directory folder;
    const std::string wav = folder.Path + "/tone.wav";
    Write_Wav(wav, 300);
    Sound_Runner runner;
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(runner.Execute({"SOUND 1", "FILE_LOAD 1, \"" + wav + "\"", "PLAY_WAIT 1", "PRINT 1",
                              "PLAY_WAIT 1", "PRINT 2"}),
              "1\n2\n");
    EXPECT_LT(timer.elapsed(), Hang_Limit_Ms);
    EXPECT_GT(runner.Host.Event_Passes, 0); // events went through while waiting
}

TEST(Sound_Objects, Play_Returns_At_Once) {
    Temporary_Directory folder;
    const std::string wav = folder.Path + "/tone.wav";
    Write_Wav(wav, 300);
    Sound_Runner runner;
    EXPECT_EQ(runner.Execute({"SOUND 1", "FILE_LOAD 1, \"" + wav + "\"", "PLAY 1", "PRINT OBJECT_TYPE(1)",
                              "PLAY_WAIT 1", "PRINT 2"}),
              "14\n2\n");
}

TEST(Sound_Objects, Errors) {
    Temporary_File not_a_sound("these are not sound samples\n");
    struct Case {
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        {{"SOUND 1", "PLAY 1"}, "|2/(49) System not able to PLAY a sound"},
        {{"SOUND 1", "PLAY_WAIT 1"}, "|2/(49) System not able to PLAY a sound"},
        {{"SOUND 1", "FILE_LOAD 1, \"" + not_a_sound.Path + "\"", "PLAY_WAIT 1"},
         "|3/(49) System not able to PLAY a sound"},
        {{"SOUND 1", "FILE_LOAD 1, \"/no/such/sound.wav\""}, "|2/(99) Impossible to load the FILE"},
        {{"SOUND 1", "FILE_LOAD 1, \"/tmp\""}, "|2/(99) Impossible to load the FILE"},
        {{"MOVIE 1", "PLAY 1"}, "|2/(49) System not able to PLAY a sound"},
        {{"BUTTON 1", "PLAY 1"}, "|2/(50) Not successful command for this kind of OBJECT"},
        {{"MOVIE 1", "PLAY_WAIT 1"}, "|2/(50) Not successful command for this kind of OBJECT"},
        {{"PLAY 0"}, "|1/(50) Not successful command for this kind of OBJECT"},
        {{"PLAY 5"}, "|1/(51) OBJECT does not exist (Not Created)"},
        {{"PLAY_WAIT 36"}, "|1/(47) OBJECT number out of range"},
        {{"PLAY 1 +"}, "|1/(46) Not correct expression in OBJECT number : "},
        {{"SOUND 1", "SOUND 1"}, "|2/(62) OBJECT already defined"},
        {{"MOVIE 0"}, "|1/(47) OBJECT number out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.back());
        Sound_Runner runner;
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(runner.Execute(c.program), c.expected);
        EXPECT_LT(timer.elapsed(), Hang_Limit_Ms);
    }
}

// A MOVIE is a 100 x 80 control at the top left of the command target.
TEST(Sound_Objects, A_Movie_Is_A_Control_Of_100_By_80) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"MOVIE 3", "PRINT OBJECT_TYPE(3)", "PRINT LEFT(3)", "PRINT TOP(3)", "PRINT WIDTH(3)",
                              "PRINT HEIGHT(3)"}),
              "15\n0\n0\n100\n80\n");
}

// The clip shows centred in the control, frame after frame.
TEST(Sound_Objects, A_Movie_Shows_Its_Clip) {
    Temporary_Directory folder;
    const std::string clip = folder.Path + "/red.avi";
    Write_Red_Clip(clip);
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"MOVIE 1", "FILE_LOAD 1, \"" + clip + "\"", "PLAY 1", "PRINT 1"}), "1\n");
    QWidget* movie = Component_Of(runner.Run, 1)->Widget.data();
    ASSERT_NE(movie, nullptr);
    auto centre = [movie] { return movie->grab().toImage().pixel(50, 40) & 0xFFFFFFu; };
    auto corner = [movie] { return movie->grab().toImage().pixel(2, 2) & 0xFFFFFFu; };
    QElapsedTimer timer;
    timer.start();
    while (centre() != 0xFF0000u && timer.elapsed() < Hang_Limit_Ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(centre(), 0xFF0000u);
    EXPECT_NE(corner(), 0xFF0000u); // 32 x 24 in the middle of 100 x 80
}

// Never a failure, never a wait, whatever the audio output.
TEST(Sound_Objects, Beeps_Never_Fail) {
    Program_Runner runner;
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(runner.Execute({"BEEP", "BEEP_ERROR", "BEEP_QUESTION", "BEEP_EXCLAMATION", "BEEP_INFORMATION",
                              "PRINT 1"}),
              "1\n");
    EXPECT_LT(timer.elapsed(), Hang_Limit_Ms);
}

// Each kind has a tone of its own, short enough not to hold anything up.
TEST(Sound_Objects, Each_Beep_Kind_Has_Its_Own_Tone) {
    const Beep_Kind kinds[] = {Beep_Kind::Default, Beep_Kind::Error, Beep_Kind::Question, Beep_Kind::Exclamation,
                               Beep_Kind::Information};
    for (const Beep_Kind kind : kinds) {
        const std::string tone = Beep_Tone(kind);
        EXPECT_GT(tone.size(), 0u);
        EXPECT_LT(tone.size(), static_cast<std::size_t>(Beep_Sample_Rate) * 2); // under a second
        for (const Beep_Kind other : kinds) {
            if (other != kind) {
                EXPECT_NE(tone, Beep_Tone(other));
            }
        }
    }
}

} // namespace
} // namespace kestrilon
