#pragma once
// A video frame as a picture to paint. Qt's own conversion of this version
// corrupts memory on frames of a plain 32-bit RGB layout, so the formats
// that decoders of silent clips give (32-bit RGB layouts, planar and
// semi-planar YUV 4:2:0) are converted here; other layouts give no picture.
#include <QImage>

class QVideoFrame;

namespace kestrilon {

QImage Video_Frame_Image(const QVideoFrame& frame);

} // namespace kestrilon
