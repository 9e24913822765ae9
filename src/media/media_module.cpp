// The media module's entry points: its interface stamp and its one
// instance, which makes the players of Qt Multimedia.
#include <QByteArray>
#include <QtGlobal>

#include "media/media_parts.h"
#include "generated/interface_stamp.h"

namespace kestrilon {
namespace {

class Qt_Media_Module final : public Media_Module {
  public:
    std::unique_ptr<Sound_Playback> New_Sound() override { return New_Qt_Sound(); }
    std::unique_ptr<Movie_Playback> New_Movie(std::function<void(const Movie_Frame&)> on_picture) override {
        return New_Qt_Movie(std::move(on_picture));
    }
    std::unique_ptr<Beep_Output> New_Beep_Output() override { return New_Qt_Beep_Output(); }
};

} // namespace
} // namespace kestrilon

extern "C" __attribute__((visibility("default"))) int kestrilon_media_interface_version() {
    return kestrilon::Interface_Stamp;
}

extern "C" __attribute__((visibility("default"))) kestrilon::Media_Module* kestrilon_media_module() {
    // GStreamer ends playback normally without a sound server; the FFmpeg
    // backend of this Qt version does not. Qt reads the choice when the
    // first player is made, which comes after this.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    static kestrilon::Qt_Media_Module module;
    return &module;
}
