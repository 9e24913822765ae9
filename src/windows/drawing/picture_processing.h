#pragma once
// GAMMA, BRIGHTNESS and CONTRAST: the integer arithmetic applied to every
// pixel of a picture.
#include <QImage>
#include <array>

namespace kestrilon {

enum class Pixel_Process { Gamma, Brightness, Contrast };

// T[i] = 255 x sqrt(i / 255), rounded: the curve GAMMA follows.
const std::array<int, 256>& Gamma_Table();

// Applies the process with strength v (-128 .. 127) to every pixel of an
// image of 24 bits per pixel, row by row.
void Process_Pixels(QImage& image, Pixel_Process process, int v);

} // namespace kestrilon
