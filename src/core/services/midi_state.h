#pragma once
// The MIDI output of MIDI_ON: one at a time for the whole process. It is
// not touched by the run reset or END, so an output left open by one
// program is still open for the next run, until MIDI_OFF.
#include <memory>
#include <string>

#include "core/services/midi_output.h"

namespace kestrilon {

struct Midi_State {
    bool Midi_On = false;
    int Midi_Velocity = 100; // note-on velocity of MIDI_PLAY, 1 .. 127
    // The output in use while Midi_On, kept after MIDI_OFF (the sound font
    // loads once); null before the first MIDI_ON and after a failed one.
    std::unique_ptr<Midi_Output> Output;
    bool Output_Usable = false; // false after a failed MIDI_ON: messages go nowhere
    // --midi-record: the messages go to this file instead of the synthesiser.
    std::string Record_File;
};

} // namespace kestrilon
