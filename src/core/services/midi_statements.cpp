// MIDI_ON, MIDI_OFF, MIDI_PLAY, MIDI_VOLUME and MIDI_INSTRUMENT: notes on
// channel 1 of the process's one MIDI output.
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"

namespace kestrilon {
namespace {

// Note lengths in milliseconds by type code: whole, half, quarter, eighth,
// sixteenth and thirty-second notes at one quarter note per second, each
// followed by its dotted form (187.5 ms is given as 188).
constexpr int Note_Lengths[12] = {4000, 6000, 2000, 3000, 1000, 1500, 500, 750, 250, 375, 125, 188};

constexpr std::uint32_t All_Notes_Off = 0x7BB0; // controller 123 on channel 1

// Messages sent after a failed MIDI_ON go nowhere, silently.
void Send(Run_State& run, std::uint32_t message) {
    Midi_State& midi = run.Devices.Midi;
    if (midi.Output && midi.Output_Usable) midi.Output->Send(message);
}

bool Midi_Is_On(Run_State& run) {
    if (run.Devices.Midi.Midi_On) return true;
    Raise_Error(run, Error::Midi_Output_Not_On);
    return false;
}

// A number in its range before rounding; error 29 when it does not
// evaluate, the given error when it lies outside.
bool Number_In(Run_State& run, const std::string& text, double low, double high, Error range_error,
               int& value) {
    double number = 0;
    if (!Numeric_Value(run, text, number)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return false;
    }
    if (!(number >= low && number <= high)) {
        Raise_Error(run, range_error);
        return false;
    }
    value = Real_To_Integer(number);
    return true;
}

void Statement_Midi_On(Run_State& run) {
    Midi_State& midi = run.Devices.Midi;
    if (midi.Midi_On) {
        Raise_Error(run, Error::Midi_Output_Already_On);
        return;
    }
    // Set first: after a failure MIDI_OFF is still accepted.
    midi.Midi_On = true;
    if (!midi.Output)
        midi.Output = midi.Record_File.empty() ? Make_Midi_Synthesizer() : Make_Midi_Recorder(midi.Record_File);
    midi.Output_Usable = midi.Output->Open();
    if (!midi.Output_Usable) {
        Raise_Error(run, Error::Midi_Output_Not_Usable);
        return;
    }
    midi.Midi_Velocity = 100;
}

void Statement_Midi_Off(Run_State& run) {
    if (!Midi_Is_On(run)) return;
    Midi_State& midi = run.Devices.Midi;
    midi.Midi_On = false;
    Send(run, All_Notes_Off);
    if (midi.Output && midi.Output_Usable) midi.Output->Close();
}

void Statement_Midi_Play(Run_State& run) {
    if (!Midi_Is_On(run)) return;
    int note = 0, type = 0;
    if (!Number_In(run, run.Argument_1, 21, 108, Error::Midi_Note_Out_Of_Range, note)) return;
    if (!Number_In(run, run.Argument_2, 0, 11, Error::Midi_Note_Type_Out_Of_Range, type)) return;
    const int length = Note_Lengths[type];
    const auto key = static_cast<std::uint32_t>(note) << 8;
    const auto velocity = static_cast<std::uint32_t>(run.Devices.Midi.Midi_Velocity) << 16;
    Send(run, 0x90u | key | velocity);
    // Until more than the length has passed, events going through; a
    // request to end the interpreter cuts it short.
    run.Host->Wait_Milliseconds(length, true);
    // Also when the wait was cut short: no note is left sounding.
    Send(run, 0x80u | key | velocity);
}

void Statement_Midi_Volume(Run_State& run) {
    if (!Midi_Is_On(run)) return;
    int velocity = 0;
    if (Number_In(run, run.Argument_1, 1, 127, Error::Value_Not_Between_1_And_127, velocity))
        run.Devices.Midi.Midi_Velocity = velocity;
}

void Statement_Midi_Instrument(Run_State& run) {
    if (!Midi_Is_On(run)) return;
    int instrument = 0;
    if (Number_In(run, run.Argument_1, 1, 127, Error::Value_Not_Between_1_And_127, instrument))
        Send(run, 0xC0u | static_cast<std::uint32_t>(instrument) << 8);
}

constexpr Handler_Binding Bindings[] = {
    {Code::MIDI_ON, Statement_Midi_On},
    {Code::MIDI_OFF, Statement_Midi_Off},
    {Code::MIDI_PLAY, Statement_Midi_Play},
    {Code::MIDI_VOLUME, Statement_Midi_Volume},
    {Code::MIDI_INSTRUMENT, Statement_Midi_Instrument},
};

} // namespace

std::span<const Handler_Binding> Midi_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
