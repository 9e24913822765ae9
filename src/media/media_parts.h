#pragma once
// The media module's players, each in a file of its own.
#include "core/services/media_playback.h"

namespace kestrilon {

std::unique_ptr<Sound_Playback> New_Qt_Sound();
std::unique_ptr<Movie_Playback> New_Qt_Movie(std::function<void(const Movie_Frame&)> on_picture);
std::unique_ptr<Beep_Output> New_Qt_Beep_Output();

} // namespace kestrilon
