// A SOUND's player: Qt Multimedia's player with the default audio output.
// Without an output the pipeline still runs on its own clock, so a sound
// always plays to its end.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include "media/media_parts.h"

namespace kestrilon {
namespace {

class Qt_Sound final : public Sound_Playback {
  public:
    Qt_Sound() : Player(std::make_unique<QMediaPlayer>()), Output(std::make_unique<QAudioOutput>()) {
        Player->setAudioOutput(Output.get());
        QObject::connect(Player.get(), &QMediaPlayer::mediaStatusChanged, Player.get(),
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia) Ended = true;
                             if (status == QMediaPlayer::InvalidMedia) Failed = true;
                         });
        QObject::connect(Player.get(), &QMediaPlayer::errorOccurred, Player.get(), [this] { Failed = true; });
    }

    // The player goes first: its pipeline runs in threads of its own and
    // must not reach an output that is already gone.
    ~Qt_Sound() override {
        Player->stop();
        Player.reset();
    }

    void Set_Source(const std::string& path) override {
        Player->stop();
        Failed = false;
        Ended = false;
        Player->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    }

    bool Playable() const override {
        return !Failed && Player->error() == QMediaPlayer::NoError &&
               Player->mediaStatus() != QMediaPlayer::InvalidMedia;
    }

    void Play() override {
        Ended = false;
        if (Player->mediaStatus() == QMediaPlayer::EndOfMedia) Player->setPosition(0);
        Player->play();
    }

    Sound_Progress Progress() const override {
        return {Ended, Failed, Player->playbackState() == QMediaPlayer::StoppedState, Player->position()};
    }

    void Stop() override { Player->stop(); }

  private:
    std::unique_ptr<QMediaPlayer> Player;
    std::unique_ptr<QAudioOutput> Output;
    bool Ended = false;
    bool Failed = false;
};

} // namespace

std::unique_ptr<Sound_Playback> New_Qt_Sound() { return std::make_unique<Qt_Sound>(); }

} // namespace kestrilon
