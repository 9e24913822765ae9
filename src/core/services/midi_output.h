#pragma once
// Where MIDI short messages go: a software synthesiser playing through the
// audio system, or a recorder writing them to a file. A short message is
// packed as the system's MIDI calls take it: status byte in the low byte,
// then the first and second data bytes.
#include <cstdint>
#include <memory>
#include <string>

namespace kestrilon {

class Midi_Output {
  public:
    virtual ~Midi_Output() = default;
    // At MIDI_ON; false when this output cannot be used. An output may be
    // opened again after Close.
    virtual bool Open() = 0;
    virtual void Send(std::uint32_t short_message) = 0;
    // At MIDI_OFF, after the last message.
    virtual void Close() = 0;
};

// The number of bytes of a short message: program change and channel
// pressure carry one data byte, the other channel messages two.
int Short_Message_Length(std::uint32_t short_message);

// A FluidSynth synthesiser with the General MIDI sound font, loaded at the
// first Open and kept for later ones.
std::unique_ptr<Midi_Output> Make_Midi_Synthesizer();
// Writes every message to the file, with its time since Open; a name
// ending in ".mid" gives a Standard MIDI File instead of text lines.
std::unique_ptr<Midi_Output> Make_Midi_Recorder(const std::string& file_name);

} // namespace kestrilon
