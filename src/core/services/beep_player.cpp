#include "core/services/beep_player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kestrilon {
namespace {

struct Tone_Step {
    double Frequency; // Hz
    int Milliseconds;
};

struct Tone_Shape {
    Beep_Kind Kind;
    Tone_Step Steps[2]; // a second step of 0 ms is absent
};

// Each kind sounds different enough to be told apart by ear: a plain beep,
// a low buzz for an error, a rising pair for a question, a falling pair
// for a warning and a soft high pair for information.
constexpr Tone_Shape Shapes[] = {
    {Beep_Kind::Default, {{880, 150}, {0, 0}}},
    {Beep_Kind::Error, {{220, 350}, {0, 0}}},
    {Beep_Kind::Question, {{660, 110}, {880, 140}}},
    {Beep_Kind::Exclamation, {{988, 120}, {740, 180}}},
    {Beep_Kind::Information, {{1047, 100}, {1319, 120}}},
};

void Append_Step(std::string& samples, const Tone_Step& step) {
    const int count = Beep_Sample_Rate * step.Milliseconds / 1000;
    const int fade = std::min(count / 2, Beep_Sample_Rate / 200); // 5 ms: no click at either end
    for (int i = 0; i < count; ++i) {
        double level = 0.3;
        if (i < fade) level *= static_cast<double>(i) / fade;
        if (count - 1 - i < fade) level *= static_cast<double>(count - 1 - i) / fade;
        const double value = level * std::sin(2 * std::numbers::pi * step.Frequency * i / Beep_Sample_Rate);
        const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767)));
        samples += static_cast<char>(sample & 0xFF);
        samples += static_cast<char>(sample >> 8);
    }
}

} // namespace

std::string Beep_Tone(Beep_Kind kind) {
    std::string samples;
    for (const Tone_Shape& shape : Shapes)
        if (shape.Kind == kind)
            for (const Tone_Step& step : shape.Steps)
                if (step.Milliseconds > 0) Append_Step(samples, step);
    return samples;
}

Beep_Player::Beep_Player() = default;

Beep_Player::~Beep_Player() = default;

void Beep_Player::Beep(Beep_Kind kind) {
    if (!Output) {
        Media_Module* media = Media();
        if (media == nullptr) return; // no module: a beep is silently nothing
        Output = media->New_Beep_Output();
    }
    Output->Play(Beep_Tone(kind), Beep_Sample_Rate);
}

} // namespace kestrilon
