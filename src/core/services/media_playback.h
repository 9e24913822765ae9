#pragma once
// What the media module does for SOUND and MOVIE objects and the BEEP
// statements. Everything that uses Qt Multimedia lives in that module
// (kestrilon-media.so), because Qt Multimedia brings the sound server's
// client, the audio codecs and the network library with it: linked into
// the interpreter they cost every program a fifth of its start-up. The
// module is loaded at the first sound, movie or beep that plays.
//
// The interpreter and the module meet only through these classes, called
// through their virtual functions, so the module needs no symbol of the
// interpreter. Both sides are built from one tree; the interface stamp
// (generated/interface_stamp.h) refuses a module built from another one.
#include <functional>
#include <memory>
#include <string>

namespace kestrilon {

struct Sound_Progress {
    bool Ended = false;   // played to its end
    bool Failed = false;  // the file is not a sound, or playing failed
    bool Stopped = false; // the player is not playing
    long long Position = 0;
};

// One sound file's player.
class Sound_Playback {
  public:
    virtual ~Sound_Playback() = default;
    // Takes the file (already known to be a readable file) and forgets any
    // earlier end or failure.
    virtual void Set_Source(const std::string& path) = 0;
    virtual bool Playable() const = 0;
    // Starts playing and returns; a sound that has ended starts again.
    virtual void Play() = 0;
    virtual Sound_Progress Progress() const = 0;
    virtual void Stop() = 0;
};

// One decoded picture of a clip: 32-bit pixels 0xffRRGGBB in the machine's
// byte order (the top byte is not read), Bytes_Per_Line apart. The pixels stay valid only during the
// call that hands the frame over.
struct Movie_Frame {
    int Width = 0;
    int Height = 0;
    int Bytes_Per_Line = 0;
    const unsigned char* Pixels = nullptr;
};

// One clip, played silently and over and over; its pictures go to the
// function given when it was made.
class Movie_Playback {
  public:
    virtual ~Movie_Playback() = default;
    virtual void Set_Source(const std::string& path) = 0;
    // Plays from the start; false when the clip cannot be played.
    virtual bool Play() = 0;
};

// A short tone through the default audio output; nothing without one.
class Beep_Output {
  public:
    virtual ~Beep_Output() = default;
    // 16-bit signed mono samples; a tone still sounding is cut off.
    virtual void Play(const std::string& samples, int sample_rate) = 0;
    virtual void Stop() = 0;
};

class Media_Module {
  public:
    virtual ~Media_Module() = default;
    virtual std::unique_ptr<Sound_Playback> New_Sound() = 0;
    virtual std::unique_ptr<Movie_Playback> New_Movie(std::function<void(const Movie_Frame&)> on_picture) = 0;
    virtual std::unique_ptr<Beep_Output> New_Beep_Output() = 0;
};

// The module's entry points: its interface stamp and its one instance.
extern "C" {
using Media_Interface_Version_Entry = int (*)();
using Media_Module_Entry = Media_Module* (*)();
}
inline constexpr const char* Media_Interface_Version_Symbol = "kestrilon_media_interface_version";
inline constexpr const char* Media_Module_Symbol = "kestrilon_media_module";
inline constexpr const char* Media_Module_File = "kestrilon-media.so";

// The module, loaded at the first call; null when it cannot be loaded, the
// reason then in Media_Module_Failure().
Media_Module* Media();
const std::string& Media_Module_Failure();

} // namespace kestrilon
