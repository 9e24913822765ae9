// The BEEP statements' tones through the default audio output. Without an
// output, or one that cannot take the format, a beep is silently nothing.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "media/media_parts.h"

namespace kestrilon {
namespace {

class Qt_Beep_Output final : public Beep_Output {
  public:
    ~Qt_Beep_Output() override { Stop(); }

    void Play(const std::string& samples, int sample_rate) override {
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        QAudioFormat format;
        format.setSampleRate(sample_rate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) return;
        Tone = QByteArray(samples.data(), static_cast<qsizetype>(samples.size()));
        Samples = std::make_unique<QBuffer>(&Tone);
        if (!Samples->open(QIODevice::ReadOnly)) return;
        Sink = std::make_unique<QAudioSink>(device, format);
        Sink->start(Samples.get());
    }

    void Stop() override {
        if (Sink) Sink->stop();
        Sink.reset();
        Samples.reset();
    }

  private:
    std::unique_ptr<QAudioSink> Sink;
    std::unique_ptr<QBuffer> Samples;
    QByteArray Tone;
};

} // namespace

std::unique_ptr<Beep_Output> New_Qt_Beep_Output() { return std::make_unique<Qt_Beep_Output>(); }

} // namespace kestrilon
