#include "windows/services/media_objects.h"

#include <QElapsedTimer>
#include <QPainter>
#include <sys/stat.h>
#include <unistd.h>

#include "core/services/device_wait.h"
#include "windows/objects/object_component.h"

namespace kestrilon {
namespace {

// A player whose position has not moved for this long, and that has not
// ended, is taken as stuck (a sink that never starts): PLAY_WAIT gives up.
constexpr qint64 Stall_Limit_Ms = 5000;

// A pipeline told to play again just as it reaches its end can stay stuck
// part-way with the sound server's output, for good; a new one plays. A
// fresh pipeline can be still for over a second while its output starts,
// so this is well above that.
constexpr qint64 Renew_After_Ms = 2500;

bool Readable_Regular_File(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), R_OK) == 0;
}

} // namespace

Sound_Player::Sound_Player() = default;

Sound_Player::~Sound_Player() = default;

bool Sound_Player::Open(const std::string& path) {
    if (!Readable_Regular_File(path)) return false;
    Path = path;
    if (!Playback) Renew_Playback();
    // Without the media module the file is still taken: PLAY then says
    // that nothing can be played.
    if (Playback) Playback->Set_Source(path);
    return true;
}

void Sound_Player::Renew_Playback() {
    if (Media_Module* media = Media()) Playback = media->New_Sound();
}

bool Sound_Player::Playable() const { return Playback && Playback->Playable(); }

bool Sound_Player::Play() {
    if (!Playable()) return false;
    Playback->Play();
    return true;
}

bool Sound_Player::Play_And_Wait(Run_State& run) {
    if (!Play()) return false;
    QElapsedTimer still;
    still.start();
    long long last_position = Playback->Progress().Position;
    bool renewed = false, replay_refused = false;
    const bool ended = Wait_With_Events(run, [&] {
        const Sound_Progress progress = Playback->Progress();
        if (progress.Ended || progress.Failed || progress.Stopped) return true;
        if (progress.Position != last_position) {
            last_position = progress.Position;
            still.restart();
        }
        if (!renewed && still.elapsed() > Renew_After_Ms) {
            // Once: the same file from its start on a new pipeline.
            renewed = true;
            Renew_Playback();
            Playback->Set_Source(Path);
            if (!Play()) {
                replay_refused = true;
                return true;
            }
            last_position = Playback->Progress().Position;
            still.restart();
        }
        return still.elapsed() > Stall_Limit_Ms;
    });
    if (!ended) return true; // the interpreter is ending; the wait was cut short
    if (replay_refused) return false;
    const Sound_Progress progress = Playback->Progress();
    if (progress.Failed) return false;
    if (progress.Ended || progress.Stopped) return true;
    Playback->Stop(); // stuck
    return false;
}

Movie_Control::Movie_Control(QWidget* parent) : QWidget(parent) {}

Movie_Control::~Movie_Control() = default;

bool Movie_Control::Open(const std::string& path) {
    if (!Readable_Regular_File(path)) return false;
    if (!Playback) {
        if (Media_Module* media = Media())
            Playback = media->New_Movie([this](const Movie_Frame& frame) {
                Frame = QImage(frame.Pixels, frame.Width, frame.Height, frame.Bytes_Per_Line, QImage::Format_RGB32)
                            .copy();
                update();
            });
    }
    Frame = QImage();
    if (Playback) Playback->Set_Source(path);
    update();
    return true;
}

bool Movie_Control::Play() { return Playback && Playback->Play(); }

// The frame at its own size, centred in the control.
void Movie_Control::paintEvent(QPaintEvent*) {
    if (Frame.isNull()) return;
    QPainter painter(this);
    painter.drawImage((width() - Frame.width()) / 2, (height() - Frame.height()) / 2, Frame);
}

bool Open_Media_File(Object_Component& component, const std::string& path) {
    if (Sound_Player* player = Sound_Player_Of(component.Media.get())) return player->Open(path);
    if (Movie_Control* movie = Movie_Control_Of(component.Widget.data())) return movie->Open(path);
    return false;
}

Sound_Player* Sound_Player_Of(QObject* media) { return qobject_cast<Sound_Player*>(media); }
Movie_Control* Movie_Control_Of(QWidget* widget) { return qobject_cast<Movie_Control*>(widget); }

} // namespace kestrilon
