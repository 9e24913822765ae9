// The MIDI output without --midi-record: FluidSynth with the General MIDI
// sound font, playing through PulseAudio or ALSA. The sound font (about
// 150 MB) takes most of a second to load, so it loads at the first MIDI_ON
// and stays for the rest of the process. Without any audio output (no
// sound server, no sound card) the synthesiser still takes the messages and
// the notes go nowhere, as a MIDI cable with nothing at its end would.
#include <fluidsynth.h>
#include <string_view>
#include <unistd.h>

#include "services/midi_output.h"

namespace kestrilon {
namespace {

// Where Debian's fluid-soundfont-gm puts the font (the first is the
// alternatives link to the system's chosen General MIDI font).
constexpr const char* Sound_Font_Paths[] = {"/usr/share/sounds/sf2/default-GM.sf2",
                                            "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

// FluidSynth writes its complaints (no server, no card) to standard
// error; the interpreter's console output must stay the program's own.
void Quiet_Log(int, const char*, void*) {}

void Silence_Fluidsynth_Log() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, Quiet_Log, nullptr);
}

class Fluid_Synthesizer final : public Midi_Output {
  public:
    ~Fluid_Synthesizer() override {
        if (Driver) delete_fluid_audio_driver(Driver);
        if (Synth) delete_fluid_synth(Synth);
        if (Settings) delete_fluid_settings(Settings);
    }

    bool Open() override {
        if (!Synth && !Load()) return false;
        if (!Driver) Start_Audio();
        return true;
    }

    void Send(std::uint32_t message) override {
        if (!Synth) return;
        const int status = static_cast<int>(message & 0xF0u);
        const int channel = static_cast<int>(message & 0x0Fu);
        const int first = static_cast<int>(message >> 8 & 0x7Fu);
        const int second = static_cast<int>(message >> 16 & 0x7Fu);
        switch (status) {
        case 0x80: fluid_synth_noteoff(Synth, channel, first); break;
        case 0x90:
            if (second == 0)
                fluid_synth_noteoff(Synth, channel, first);
            else
                fluid_synth_noteon(Synth, channel, first, second);
            break;
        case 0xA0: fluid_synth_key_pressure(Synth, channel, first, second); break;
        case 0xB0: fluid_synth_cc(Synth, channel, first, second); break;
        case 0xC0: fluid_synth_program_change(Synth, channel, first); break;
        case 0xD0: fluid_synth_channel_pressure(Synth, channel, first); break;
        case 0xE0: fluid_synth_pitch_bend(Synth, channel, first | second << 7); break;
        default: break;
        }
    }

    // The synthesiser and its font stay loaded; only the notes stop.
    void Close() override {
        if (Synth) fluid_synth_all_notes_off(Synth, -1);
    }

  private:
    bool Load() {
        Silence_Fluidsynth_Log();
        Settings = new_fluid_settings();
        if (!Settings) return false;
        Synth = new_fluid_synth(Settings);
        if (!Synth) return false;
        for (const char* path : Sound_Font_Paths)
            if (access(path, R_OK) == 0 && fluid_synth_sfload(Synth, path, 1) != FLUID_FAILED) return true;
        delete_fluid_synth(Synth);
        Synth = nullptr;
        return false;
    }

    // The sound server first; ALSA only where a sound card exists, since
    // ALSA's library reports a missing card on standard error itself.
    void Start_Audio() {
        const bool sound_card = access("/dev/snd", F_OK) == 0;
        for (const char* driver : {"pulseaudio", "alsa"}) {
            if (std::string_view(driver) == "alsa" && !sound_card) continue;
            fluid_settings_setstr(Settings, "audio.driver", driver);
            Driver = new_fluid_audio_driver(Settings, Synth);
            if (Driver) return;
        }
    }

    fluid_settings_t* Settings = nullptr;
    fluid_synth_t* Synth = nullptr;
    fluid_audio_driver_t* Driver = nullptr; // null: no audio output, the notes go nowhere
};

} // namespace

std::unique_ptr<Midi_Output> Make_Midi_Synthesizer() { return std::make_unique<Fluid_Synthesizer>(); }

} // namespace kestrilon
