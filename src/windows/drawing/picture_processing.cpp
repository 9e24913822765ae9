/*
 * Shifts the channels of each pixel by an amount d scaled with the strength. Process_Pixels turns
 * the strength into f, a factor in 256ths, and the process decides d; Gamma looks it up in the
 * table that Gamma_Table builds on first use.
 */
#include "windows/drawing/picture_processing.h"

#include <algorithm>
#include <cmath>

namespace kestrilon {

const std::array<int, 256>& Gamma_Table() {
    static const std::array<int, 256> table = [] {
        std::array<int, 256> values{};
        for (int i = 0; i < 256; ++i) values[i] = static_cast<int>(std::lround(255.0 * std::sqrt(i / 255.0)));
        return values;
    }();
    return table;
}

void Process_Pixels(QImage& image, Pixel_Process process, int v) {
    // f lies between -327 and 325; C++ integer division truncates toward zero.
    const int f = v * 256 / 100;
    // Only v = 0 gives f = 0. Other formats are left alone because the loop steps three bytes a
    // pixel.
    if (f == 0 || image.format() != QImage::Format_RGB888) return;
    const std::array<int, 256>& table = Gamma_Table();
    auto moved = [f](int channel, int d) { return std::clamp(channel + d * f / 256, 0, 255); };
    for (int y = 0; y < image.height(); ++y) {
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 3) {
            const int r = pixel[0], g = pixel[1], b = pixel[2];
            switch (process) {
            case Pixel_Process::Gamma: {
                // With v = 50, f is 128; a grey of 100 has d = 160 and becomes 100 + 80 = 180.
                const int d = table[static_cast<std::size_t>((r + g + b) / 3)];
                pixel[0] = static_cast<uchar>(moved(r, d));
                pixel[1] = static_cast<uchar>(moved(g, d));
                pixel[2] = static_cast<uchar>(moved(b, d));
                break;
            }
            case Pixel_Process::Brightness: {
                // Adding 2 rounds the mean up: a sum of 301 gives 101.
                const int d = (r + g + b + 2) / 3;
                pixel[0] = static_cast<uchar>(moved(r, d));
                pixel[1] = static_cast<uchar>(moved(g, d));
                pixel[2] = static_cast<uchar>(moved(b, d));
                break;
            }
            case Pixel_Process::Contrast:
                // A positive f moves channels away from 127: at f = 128, 200 becomes 236 and 50
                // becomes 12.
                pixel[0] = static_cast<uchar>(moved(r, r - 127));
                pixel[1] = static_cast<uchar>(moved(g, g - 127));
                pixel[2] = static_cast<uchar>(moved(b, b - 127));
                break;
            }
        }
    }
}

} // namespace kestrilon
