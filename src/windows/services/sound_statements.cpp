// The BEEP statements, and PLAY and PLAY_WAIT of SOUND and MOVIE objects.
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/services/media_objects.h"
#include "core/statements/statement_handlers.h"
#include "windows/objects/object_checks.h"

namespace kestrilon {
namespace {

// The beep kind is a template argument, so each kind becomes a plain function of the one signature
// the table takes.
template <Beep_Kind Kind> void Statement_Beep(Run_State& run) { run.Devices.Beeps.Beep(Kind); }

// The object of PLAY or PLAY_WAIT, of one of the accepted kinds.
bool Playable_Object(Run_State& run, Kind_Set accepted, int& n) {
    if (!Defined_Object_Argument(run, run.Argument_1, n)) return false;
    // n is already set when this fails, so callers must go by the returned value.
    if (!accepted.Has(Kind_Of(run, n))) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return false;
    }
    return true;
}

void Statement_Play(Run_State& run) {
    int n = 0;
    if (!Playable_Object(run, {Kind::Sound, Kind::Movie}, n)) return;
    Object_Component* component = Component_Of(run, n);
    // Stays false when the component or its player is missing as well as when playing is refused,
    // so one error covers all three.
    bool playing = false;
    // A SOUND has its player in Media, as it shows nothing; a MOVIE is itself the widget.
    if (component && component->Kind == Kind::Sound) {
        if (Sound_Player* player = Sound_Player_Of(component->Media.get())) playing = player->Play();
    } else if (component) {
        if (Movie_Control* movie = Movie_Control_Of(component->Widget.data())) playing = movie->Play();
    }
    if (!playing) Raise_Error(run, Error::Sound_Cannot_Be_Played);
}

void Statement_Play_Wait(Run_State& run) {
    int n = 0;
    // A MOVIE is refused with the kind error: its clip repeats until it is deleted, so there is no
    // end to wait for.
    if (!Playable_Object(run, {Kind::Sound}, n)) return;
    Object_Component* component = Component_Of(run, n);
    Sound_Player* player = component ? Sound_Player_Of(component->Media.get()) : nullptr;
    // Play_And_Wait also returns true when the interpreter ends during the wait, so no error is
    // raised then.
    if (!player || !player->Play_And_Wait(run)) Raise_Error(run, Error::Sound_Cannot_Be_Played);
}

// PLAY and PLAY_WAIT have handlers of their own because they accept different kinds.
constexpr Handler_Binding Bindings[] = {
    {Code::BEEP, Statement_Beep<Beep_Kind::Default>},
    {Code::BEEP_ERROR, Statement_Beep<Beep_Kind::Error>},
    {Code::BEEP_QUESTION, Statement_Beep<Beep_Kind::Question>},
    {Code::BEEP_EXCLAMATION, Statement_Beep<Beep_Kind::Exclamation>},
    {Code::BEEP_INFORMATION, Statement_Beep<Beep_Kind::Information>},
    {Code::PLAY, Statement_Play},
    {Code::PLAY_WAIT, Statement_Play_Wait},
};

} // namespace

std::span<const Handler_Binding> Sound_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
