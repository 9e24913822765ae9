// The MIDI output without --midi-record: FluidSynth with the General MIDI
// sound font, playing through PulseAudio or ALSA. The sound font (about
// 150 MB) takes most of a second to load, so it loads at the first MIDI_ON
// and stays for the rest of the process. Without any audio output (no
// sound server, no sound card) the synthesiser still takes the messages and
// the notes go nowhere, as a MIDI cable with nothing at its end would.
//
// The library itself (and the dozens of audio libraries it pulls in) is
// loaded at the first MIDI_ON too, so that programs without MIDI do not pay
// for it at start-up; the header gives only its types and constants.
#include <dlfcn.h>
#include <fluidsynth.h>
#include <string_view>
#include <unistd.h>

#include "core/services/midi_output.h"

namespace kestrilon {
namespace {

// Where Debian's fluid-soundfont-gm puts the font (the first is the
// alternatives link to the system's chosen General MIDI font).
constexpr const char* Sound_Font_Paths[] = {"/usr/share/sounds/sf2/default-GM.sf2",
                                            "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

// The library's entry points, found once per process; null members only
// when the library could not be loaded.
struct Fluidsynth_Library {
    decltype(&fluid_set_log_function) Set_Log_Function = nullptr;
    decltype(&new_fluid_settings) New_Settings = nullptr;
    decltype(&delete_fluid_settings) Delete_Settings = nullptr;
    decltype(&fluid_settings_setstr) Settings_Set_String = nullptr;
    decltype(&new_fluid_synth) New_Synth = nullptr;
    decltype(&delete_fluid_synth) Delete_Synth = nullptr;
    decltype(&fluid_synth_sfload) Load_Sound_Font = nullptr;
    decltype(&new_fluid_audio_driver) New_Audio_Driver = nullptr;
    decltype(&delete_fluid_audio_driver) Delete_Audio_Driver = nullptr;
    decltype(&fluid_synth_noteon) Note_On = nullptr;
    decltype(&fluid_synth_noteoff) Note_Off = nullptr;
    decltype(&fluid_synth_key_pressure) Key_Pressure = nullptr;
    decltype(&fluid_synth_cc) Control_Change = nullptr;
    decltype(&fluid_synth_program_change) Program_Change = nullptr;
    decltype(&fluid_synth_channel_pressure) Channel_Pressure = nullptr;
    decltype(&fluid_synth_pitch_bend) Pitch_Bend = nullptr;
    decltype(&fluid_synth_all_notes_off) All_Notes_Off = nullptr;
    bool Loaded = false;
};

template <class Function>
bool Find(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// The library stays loaded for the rest of the process once found.
const Fluidsynth_Library* Load_Fluidsynth() {
    static Fluidsynth_Library library;
    static bool tried = false;
    if (tried) return library.Loaded ? &library : nullptr;
    tried = true;
    void* handle = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!handle) handle = dlopen("libfluidsynth.so", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    Fluidsynth_Library& l = library;
    l.Loaded = Find(handle, "fluid_set_log_function", l.Set_Log_Function) &&
               Find(handle, "new_fluid_settings", l.New_Settings) &&
               Find(handle, "delete_fluid_settings", l.Delete_Settings) &&
               Find(handle, "fluid_settings_setstr", l.Settings_Set_String) &&
               Find(handle, "new_fluid_synth", l.New_Synth) && Find(handle, "delete_fluid_synth", l.Delete_Synth) &&
               Find(handle, "fluid_synth_sfload", l.Load_Sound_Font) &&
               Find(handle, "new_fluid_audio_driver", l.New_Audio_Driver) &&
               Find(handle, "delete_fluid_audio_driver", l.Delete_Audio_Driver) &&
               Find(handle, "fluid_synth_noteon", l.Note_On) && Find(handle, "fluid_synth_noteoff", l.Note_Off) &&
               Find(handle, "fluid_synth_key_pressure", l.Key_Pressure) &&
               Find(handle, "fluid_synth_cc", l.Control_Change) &&
               Find(handle, "fluid_synth_program_change", l.Program_Change) &&
               Find(handle, "fluid_synth_channel_pressure", l.Channel_Pressure) &&
               Find(handle, "fluid_synth_pitch_bend", l.Pitch_Bend) &&
               Find(handle, "fluid_synth_all_notes_off", l.All_Notes_Off);
    return l.Loaded ? &library : nullptr;
}

// FluidSynth writes its complaints (no server, no card) to standard
// error; the interpreter's console output must stay the program's own.
void Quiet_Log(int, const char*, void*) {}

void Silence_Fluidsynth_Log(const Fluidsynth_Library& fluid) {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid.Set_Log_Function(level, Quiet_Log, nullptr);
}

class Fluid_Synthesizer final : public Midi_Output {
  public:
    ~Fluid_Synthesizer() override {
        if (!Fluid) return;
        if (Driver) Fluid->Delete_Audio_Driver(Driver);
        if (Synth) Fluid->Delete_Synth(Synth);
        if (Settings) Fluid->Delete_Settings(Settings);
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
        case 0x80: Fluid->Note_Off(Synth, channel, first); break;
        case 0x90:
            if (second == 0)
                Fluid->Note_Off(Synth, channel, first);
            else
                Fluid->Note_On(Synth, channel, first, second);
            break;
        case 0xA0: Fluid->Key_Pressure(Synth, channel, first, second); break;
        case 0xB0: Fluid->Control_Change(Synth, channel, first, second); break;
        case 0xC0: Fluid->Program_Change(Synth, channel, first); break;
        case 0xD0: Fluid->Channel_Pressure(Synth, channel, first); break;
        case 0xE0: Fluid->Pitch_Bend(Synth, channel, first | second << 7); break;
        default: break;
        }
    }

    // The synthesiser and its font stay loaded; only the notes stop.
    void Close() override {
        if (Synth) Fluid->All_Notes_Off(Synth, -1);
    }

  private:
    bool Load() {
        if (!Fluid) Fluid = Load_Fluidsynth();
        if (!Fluid) return false;
        Silence_Fluidsynth_Log(*Fluid);
        if (!Settings) Settings = Fluid->New_Settings();
        if (!Settings) return false;
        Synth = Fluid->New_Synth(Settings);
        if (!Synth) return false;
        for (const char* path : Sound_Font_Paths)
            if (access(path, R_OK) == 0 && Fluid->Load_Sound_Font(Synth, path, 1) != FLUID_FAILED) return true;
        Fluid->Delete_Synth(Synth);
        Synth = nullptr;
        return false;
    }

    // The sound server first; ALSA only where a sound card exists, since
    // ALSA's library reports a missing card on standard error itself.
    void Start_Audio() {
        const bool sound_card = access("/dev/snd", F_OK) == 0;
        for (const char* driver : {"pulseaudio", "alsa"}) {
            if (std::string_view(driver) == "alsa" && !sound_card) continue;
            Fluid->Settings_Set_String(Settings, "audio.driver", driver);
            Driver = Fluid->New_Audio_Driver(Settings, Synth);
            if (Driver) return;
        }
    }

    const Fluidsynth_Library* Fluid = nullptr;
    fluid_settings_t* Settings = nullptr;
    fluid_synth_t* Synth = nullptr;
    fluid_audio_driver_t* Driver = nullptr; // null: no audio output, the notes go nowhere
};

} // namespace

std::unique_ptr<Midi_Output> Make_Midi_Synthesizer() { return std::make_unique<Fluid_Synthesizer>(); }

} // namespace kestrilon
