/*
 * Turns a decoded video frame into a QImage that owns its pixels. Video_Frame_Image maps the frame
 * into memory, Mapped_Image picks the conversion by pixel format, and the mapping ends only once
 * the pixels are copied or computed. An invalid, empty or unmappable frame and an unsupported
 * format give a null image, which a caller can test with isNull.
 */
#include "media/video_frame_image.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <algorithm>

namespace kestrilon {
namespace {

// The factors are scaled by 256, and adding 128 before the shift rounds. With u and v at 128, y =
// 16 gives 0 and y = 235 gives (298 * 219 + 128) >> 8 = 255; stronger colours can leave 0 to 255
// and are clamped.
QRgb Rgb_From_Yuv(int y, int u, int v) {
    // ITU-R BT.601, studio range.
    const int c = y - 16, d = u - 128, e = v - 128;
    const auto clamp = [](int x) { return std::clamp((x + 128) >> 8, 0, 255); };
    return qRgb(clamp(298 * c + 409 * e), clamp(298 * c - 100 * d - 208 * e), clamp(298 * c + 516 * d));
}

// planes: Y, then U and V (step 1) or interleaved UV / VU (step 2).
QImage From_Yuv_420(const QVideoFrame& frame, const uchar* u_plane, const uchar* v_plane, int chroma_line,
                    int chroma_step) {
    const int width = frame.width(), height = frame.height();
    QImage image(width, height, QImage::Format_RGB32);
    const uchar* luma = frame.bits(0);
    for (int row = 0; row < height; ++row) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        const uchar* y_line = luma + row * frame.bytesPerLine(0);
        // Two rows and two columns share one chroma sample: with step 2, columns 4 and 5 both read
        // offset 4 of the chroma line.
        const int chroma_offset = (row / 2) * chroma_line;
        for (int column = 0; column < width; ++column) {
            const int at = chroma_offset + (column / 2) * chroma_step;
            out[column] = Rgb_From_Yuv(y_line[column], u_plane[at], v_plane[at]);
        }
    }
    return image;
}

QImage Mapped_Image(const QVideoFrame& frame) {
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    const QImage::Format image_format = QVideoFrameFormat::imageFormatFromPixelFormat(format);
    // The QImage only wraps the mapped memory, so copy() is needed before the frame is unmapped.
    if (image_format != QImage::Format_Invalid)
        return QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), image_format).copy();
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P:
        if (frame.planeCount() < 3) return {};
        return From_Yuv_420(frame, frame.bits(1), frame.bits(2), frame.bytesPerLine(1), 1);
    case QVideoFrameFormat::Format_YV12:
        if (frame.planeCount() < 3) return {};
        // YV12 stores V before U, so the planes are swapped.
        return From_Yuv_420(frame, frame.bits(2), frame.bits(1), frame.bytesPerLine(1), 1);
    case QVideoFrameFormat::Format_NV12:
        if (frame.planeCount() < 2) return {};
        return From_Yuv_420(frame, frame.bits(1), frame.bits(1) + 1, frame.bytesPerLine(1), 2);
    case QVideoFrameFormat::Format_NV21:
        if (frame.planeCount() < 2) return {};
        return From_Yuv_420(frame, frame.bits(1) + 1, frame.bits(1), frame.bytesPerLine(1), 2);
    default: return {};
    }
}

} // namespace

QImage Video_Frame_Image(const QVideoFrame& source) {
    QVideoFrame frame = source;
    if (!frame.isValid() || frame.width() <= 0 || frame.height() <= 0) return {};
    if (!frame.map(QVideoFrame::ReadOnly)) return {};
    QImage image = Mapped_Image(frame);
    frame.unmap();
    if (frame.surfaceFormat().scanLineDirection() == QVideoFrameFormat::BottomToTop) image = image.mirrored();
    return image;
}

} // namespace kestrilon
