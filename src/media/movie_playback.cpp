// A MOVIE's player: the clip plays muted and over and over; each decoded
// picture goes to the control that shows it.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "media/media_parts.h"
#include "media/video_frame_image.h"

namespace kestrilon {
namespace {

class Qt_Movie final : public Movie_Playback {
  public:
    explicit Qt_Movie(std::function<void(const Movie_Frame&)> on_picture)
        : On_Picture(std::move(on_picture)), Player(std::make_unique<QMediaPlayer>()),
          Output(std::make_unique<QAudioOutput>()), Sink(std::make_unique<QVideoSink>()) {
        // A clip with a sound track plays silently, as a movie object does.
        Output->setMuted(true);
        Player->setAudioOutput(Output.get());
        Player->setVideoSink(Sink.get());
        Player->setLoops(QMediaPlayer::Infinite);
        QObject::connect(Sink.get(), &QVideoSink::videoFrameChanged, Sink.get(), [this](const QVideoFrame& frame) {
            // A stopped player sends an empty frame: the last picture stays.
            QImage image = Video_Frame_Image(frame);
            if (image.isNull()) return;
            if (image.format() != QImage::Format_RGB32) image.convertTo(QImage::Format_RGB32);
            On_Picture(Movie_Frame{image.width(), image.height(), static_cast<int>(image.bytesPerLine()),
                                   image.constBits()});
        });
        QObject::connect(Player.get(), &QMediaPlayer::errorOccurred, Player.get(), [this] { Failed = true; });
    }

    ~Qt_Movie() override {
        Player->stop();
        Player.reset();
    }

    void Set_Source(const std::string& path) override {
        Player->stop();
        Failed = false;
        Player->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    }

    bool Play() override {
        if (Failed || Player->error() != QMediaPlayer::NoError) return false;
        Player->setPosition(0);
        Player->play();
        return true;
    }

  private:
    std::function<void(const Movie_Frame&)> On_Picture;
    std::unique_ptr<QMediaPlayer> Player;
    std::unique_ptr<QAudioOutput> Output;
    std::unique_ptr<QVideoSink> Sink;
    bool Failed = false;
};

} // namespace

std::unique_ptr<Movie_Playback> New_Qt_Movie(std::function<void(const Movie_Frame&)> on_picture) {
    return std::make_unique<Qt_Movie>(std::move(on_picture));
}

} // namespace kestrilon
