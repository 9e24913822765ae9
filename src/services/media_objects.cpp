#include "services/media_objects.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <sys/stat.h>
#include <unistd.h>

#include "services/device_wait.h"
#include "services/video_frame_image.h"
#include "ui/object_component.h"

namespace kestrilon {
namespace {

// A player whose position has not moved for this long, and that has not
// ended, is taken as stuck (a sink that never starts): PLAY_WAIT gives up.
constexpr qint64 Stall_Limit_Ms = 5000;

bool Readable_Regular_File(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), R_OK) == 0;
}

QUrl File_Url(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

} // namespace

void Choose_Media_Backend() {
    // GStreamer ends playback normally without a sound server; the FFmpeg
    // backend of this Qt version does not.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

Sound_Player::Sound_Player() {
    Choose_Media_Backend();
    Player = std::make_unique<QMediaPlayer>();
    Output = std::make_unique<QAudioOutput>();
    Player->setAudioOutput(Output.get());
    connect(Player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) Ended = true;
        if (status == QMediaPlayer::InvalidMedia) Failed = true;
    });
    connect(Player.get(), &QMediaPlayer::errorOccurred, this, [this] { Failed = true; });
}

// The player goes first: its pipeline runs in threads of its own and must
// not reach an output or a sink that is already gone.
Sound_Player::~Sound_Player() {
    Player->stop();
    Player.reset();
}

bool Sound_Player::Open(const std::string& path) {
    if (!Readable_Regular_File(path)) return false;
    Player->stop();
    Failed = false;
    Ended = false;
    Player->setSource(File_Url(path));
    Has_File = true;
    return true;
}

bool Sound_Player::Playable() const {
    return Has_File && !Failed && Player->error() == QMediaPlayer::NoError &&
           Player->mediaStatus() != QMediaPlayer::InvalidMedia;
}

bool Sound_Player::Play() {
    if (!Playable()) return false;
    Ended = false;
    // A sound that has played to its end starts again from its beginning.
    if (Player->mediaStatus() == QMediaPlayer::EndOfMedia) Player->setPosition(0);
    Player->play();
    return true;
}

bool Sound_Player::Play_And_Wait(Run_State& run) {
    if (!Play()) return false;
    QElapsedTimer still;
    still.start();
    qint64 last_position = Player->position();
    const bool ended = Wait_With_Events(run, [&] {
        if (Ended || Failed) return true;
        if (Player->playbackState() == QMediaPlayer::StoppedState) return true;
        if (Player->position() != last_position) {
            last_position = Player->position();
            still.restart();
        }
        return still.elapsed() > Stall_Limit_Ms;
    });
    if (!ended) return true; // the interpreter is ending; the wait was cut short
    if (Failed) return false;
    if (Ended || Player->playbackState() == QMediaPlayer::StoppedState) return true;
    Player->stop(); // stuck
    return false;
}

Movie_Control::Movie_Control(QWidget* parent) : QWidget(parent) {
    Choose_Media_Backend();
    Player = std::make_unique<QMediaPlayer>();
    // A clip with a sound track plays silently, as a movie object does.
    Output = std::make_unique<QAudioOutput>();
    Output->setMuted(true);
    Player->setAudioOutput(Output.get());
    Sink = std::make_unique<QVideoSink>();
    Player->setVideoSink(Sink.get());
    Player->setLoops(QMediaPlayer::Infinite);
    connect(Sink.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        // A stopped player sends an empty frame: the last picture stays.
        QImage image = Video_Frame_Image(frame);
        if (image.isNull()) return;
        Frame = std::move(image);
        update();
    });
    connect(Player.get(), &QMediaPlayer::errorOccurred, this, [this] { Failed = true; });
}

Movie_Control::~Movie_Control() {
    Player->stop();
    Player.reset();
}

bool Movie_Control::Open(const std::string& path) {
    if (!Readable_Regular_File(path)) return false;
    Player->stop();
    Failed = false;
    Frame = QImage();
    Player->setSource(File_Url(path));
    Has_Clip = true;
    update();
    return true;
}

bool Movie_Control::Play() {
    if (!Has_Clip || Failed || Player->error() != QMediaPlayer::NoError) return false;
    Player->setPosition(0);
    Player->play();
    return true;
}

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
