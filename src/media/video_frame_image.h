#pragma once
// A video frame as a picture to paint, converted on the processor without
// the graphics-card path that Qt's own conversion tries first (there is
// none on the offscreen platform). The layouts that decoders of silent
// clips give are handled: 32-bit RGB layouts, planar and semi-planar
// YUV 4:2:0; other layouts give no picture.
#include <QImage>

class QVideoFrame;

namespace kestrilon {

QImage Video_Frame_Image(const QVideoFrame& frame);

} // namespace kestrilon
