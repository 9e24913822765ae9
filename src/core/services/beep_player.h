#pragma once
// The BEEP statements: a short generated tone per kind through the default
// audio output, since Linux has no system sounds for message-box icons.
// Never a failure: without an audio output a beep is silently nothing, and
// playing never holds the program up.
#include <memory>
#include <string>

#include "core/services/media_playback.h"

namespace kestrilon {

enum class Beep_Kind { Default, Error, Question, Exclamation, Information };

class Beep_Player {
  public:
    Beep_Player();
    ~Beep_Player();
    Beep_Player(const Beep_Player&) = delete;
    Beep_Player& operator=(const Beep_Player&) = delete;
    // Starts the tone and returns; a beep still sounding is cut off.
    void Beep(Beep_Kind kind);

  private:
    std::unique_ptr<Beep_Output> Output; // made at the first beep
};

// The tone of a kind: 16-bit signed little-endian mono samples at Beep_Sample_Rate.
inline constexpr int Beep_Sample_Rate = 22050;
std::string Beep_Tone(Beep_Kind kind);

} // namespace kestrilon
