#pragma once
// The devices a program drives besides its windows: the MIDI output, the
// port library of PARALLEL_ON and the player of the BEEP tones.
#include <memory>

#include "core/services/beep_player.h"
#include "core/services/midi_state.h"
#include "core/services/port_library.h"

namespace kestrilon {

struct Device_State {
    Midi_State Midi;
    Port_Library Port;
    Beep_Player Beeps;
};

} // namespace kestrilon
