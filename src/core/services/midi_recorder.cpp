// The MIDI output of --midi-record. Text lines: the milliseconds since
// MIDI_ON, then the message's bytes in hexadecimal, status byte first,
// separated by blanks ("1000 80 3C 64"); each line is flushed at once so a
// reader sees it while the program runs. A name ending in ".mid" gives a
// Standard MIDI File (format 0, one tick per millisecond), rewritten whole
// at every message so that it is complete whenever the program stops.
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/services/midi_output.h"

namespace kestrilon {

int Short_Message_Length(std::uint32_t short_message) {
    const std::uint32_t kind = short_message & 0xF0u;
    return kind == 0xC0u || kind == 0xD0u ? 2 : 3;
}

namespace {

using Clock = std::chrono::steady_clock;

long long Milliseconds_Since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

bool Ends_With_Mid(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return tail == ".mid";
}

class Text_Recorder final : public Midi_Output {
  public:
    explicit Text_Recorder(std::string name) : Name(std::move(name)) {}
    ~Text_Recorder() override {
        if (File) std::fclose(File);
    }
    // The file is created at the first MIDI_ON of the process; later ones
    // add to it, each with its own time origin.
    bool Open() override {
        if (!File) File = std::fopen(Name.c_str(), "w");
        Start = Clock::now();
        return File != nullptr;
    }
    void Send(std::uint32_t message) override {
        if (!File) return;
        std::fprintf(File, "%lld", Milliseconds_Since(Start));
        for (int i = 0; i < Short_Message_Length(message); ++i)
            std::fprintf(File, " %02X", static_cast<unsigned>(message >> (8 * i) & 0xFFu));
        std::fputc('\n', File);
        std::fflush(File);
    }
    void Close() override {
        if (File) std::fflush(File);
    }

  private:
    std::string Name;
    std::FILE* File = nullptr;
    Clock::time_point Start;
};

class Standard_File_Recorder final : public Midi_Output {
  public:
    explicit Standard_File_Recorder(std::string name) : Name(std::move(name)) {}
    // Creates the file (an empty track) at the first MIDI_ON; the times of
    // the track run on from there across later MIDI_ONs.
    bool Open() override {
        if (!Started) {
            First_Open = Clock::now();
            Started = true;
        }
        return Write();
    }
    void Send(std::uint32_t message) override {
        Events.push_back({Milliseconds_Since(First_Open), message});
        Write();
    }
    void Close() override { Write(); }

  private:
    struct Event {
        long long Time;
        std::uint32_t Message;
    };

    static void Put_Variable_Length(std::vector<unsigned char>& out, unsigned long long value) {
        value &= 0x0FFFFFFFu; // the largest delta the format holds
        unsigned char groups[4];
        int count = 0;
        do {
            groups[count++] = static_cast<unsigned char>(value & 0x7Fu);
            value >>= 7;
        } while (value != 0 && count < 4);
        while (count > 1) out.push_back(static_cast<unsigned char>(groups[--count] | 0x80u));
        out.push_back(groups[0]);
    }
    static void Put_Big_Endian(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<unsigned char>(value >> (8 * i) & 0xFFu));
    }

    bool Write() const {
        std::vector<unsigned char> track;
        // Tempo 500000 microseconds per quarter note with 500 ticks per
        // quarter note: one tick is one millisecond.
        for (unsigned char byte : {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}) track.push_back(byte);
        long long last = 0;
        for (const Event& event : Events) {
            Put_Variable_Length(track, static_cast<unsigned long long>(event.Time - last));
            last = event.Time;
            for (int i = 0; i < Short_Message_Length(event.Message); ++i)
                track.push_back(static_cast<unsigned char>(event.Message >> (8 * i) & 0xFFu));
        }
        for (unsigned char byte : {0x00, 0xFF, 0x2F, 0x00}) track.push_back(byte);

        std::vector<unsigned char> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
        Put_Big_Endian(file, 500, 2);
        for (unsigned char byte : {'M', 'T', 'r', 'k'}) file.push_back(byte);
        Put_Big_Endian(file, static_cast<std::uint32_t>(track.size()), 4);
        file.insert(file.end(), track.begin(), track.end());

        std::FILE* out = std::fopen(Name.c_str(), "wb");
        if (!out) return false;
        const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
        return std::fclose(out) == 0 && written;
    }

    std::string Name;
    bool Started = false;
    Clock::time_point First_Open;
    std::vector<Event> Events;
};

} // namespace

std::unique_ptr<Midi_Output> Make_Midi_Recorder(const std::string& file_name) {
    if (Ends_With_Mid(file_name)) return std::make_unique<Standard_File_Recorder>(file_name);
    return std::make_unique<Text_Recorder>(file_name);
}

} // namespace kestrilon
