// Sprite composition benchmark: a SCENE2D box of 640 x 480 with a
// background picture and 500 sprites of 32 x 32 pixels (a quarter of each
// transparent), every sprite moved at every frame; then a few sprites moved
// among many still ones. Prints the time per frame and frames per second of
// each way of composing. A plain executable run by hand, never by ctest:
//
//   build/bench/sprite_bench [FRAMES]
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "windows/sprites/sprite_scene.h"

using namespace kestrilon;

namespace {

constexpr int Box_Width = 640, Box_Height = 480, Sprite_Count = 500, Sprite_Side = 32;

struct Mover {
    std::unique_ptr<Sprite_Picture> Sprite;
    int Dx = 0, Dy = 0;
};

QImage Background() {
    QImage image(Box_Width, Box_Height, QImage::Format_RGB32);
    for (int y = 0; y < Box_Height; ++y)
        for (int x = 0; x < Box_Width; ++x) image.setPixel(x, y, qRgb(x / 3, y / 2, (x * y) & 0xFF));
    return image;
}

// A ball of colour on black: the corners are transparent.
QImage Ball(std::mt19937& random) {
    QImage image(Sprite_Side, Sprite_Side, QImage::Format_RGB32);
    const QRgb colour = qRgb(64 + random() % 192, 64 + random() % 192, 64 + random() % 192);
    const int r = Sprite_Side / 2;
    for (int y = 0; y < Sprite_Side; ++y)
        for (int x = 0; x < Sprite_Side; ++x) {
            const int dx = x - r, dy = y - r;
            image.setPixel(x, y, dx * dx + dy * dy < r * r ? colour : qRgb(0, 0, 0));
        }
    return image;
}

std::vector<Mover> Make_Sprites(Sprite_Scene& box, std::mt19937& random) {
    std::vector<Mover> movers;
    for (int i = 0; i < Sprite_Count; ++i) {
        Mover mover;
        mover.Sprite = std::make_unique<Sprite_Picture>();
        mover.Sprite->Enabled = true;
        mover.Sprite->Place_In(&box);
        mover.Sprite->Set_Picture(Ball(random), qRgb(0, 0, 0));
        mover.Sprite->Move_To(static_cast<int>(random() % (Box_Width - Sprite_Side)),
                              static_cast<int>(random() % (Box_Height - Sprite_Side)));
        mover.Dx = static_cast<int>(random() % 7) - 3;
        mover.Dy = static_cast<int>(random() % 7) - 3;
        if (mover.Dx == 0 && mover.Dy == 0) mover.Dx = 1;
        movers.push_back(std::move(mover));
    }
    return movers;
}

void Step(Mover& mover) {
    Sprite_Picture& sprite = *mover.Sprite;
    int x = sprite.Left + mover.Dx, y = sprite.Top + mover.Dy;
    if (x < -Sprite_Side / 2 || x > Box_Width - Sprite_Side / 2) mover.Dx = -mover.Dx, x = sprite.Left + mover.Dx;
    if (y < -Sprite_Side / 2 || y > Box_Height - Sprite_Side / 2) mover.Dy = -mover.Dy, y = sprite.Top + mover.Dy;
    sprite.Move_To(x, y);
}

using Clock = std::chrono::steady_clock;

void Report(const char* what, Clock::duration spent, int frames) {
    const double ms = std::chrono::duration<double, std::milli>(spent).count() / frames;
    std::printf("%-58s %8.3f ms/frame %9.0f frames/s\n", what, ms, 1000.0 / ms);
}

template <class Frame> void Measure(const char* what, int frames, Frame frame) {
    for (int i = 0; i < 10; ++i) frame(); // warm up
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) frame();
    Report(what, Clock::now() - start, frames);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    std::mt19937 random(1);

    Sprite_Scene box(nullptr);
    box.resize(Box_Width, Box_Height);
    box.Set_Background(Background());
    std::vector<Mover> movers = Make_Sprites(box, random);
    box.Composed_Image();
    std::printf("box %d x %d, %d sprites of %d x %d, %d frames\n", Box_Width, Box_Height, Sprite_Count, Sprite_Side,
                Sprite_Side, frames);

    // Every sprite moved, then the box composed as the next paint does.
    Measure("500 sprites moved, box composed (dirty areas or whole)", frames, [&] {
        for (Mover& mover : movers) Step(mover);
        box.Composed_Image();
    });
    // The same, and the composed image shown (the widget's paint event).
    QPixmap screen(Box_Width, Box_Height);
    Measure("500 sprites moved, composed and painted", frames, [&] {
        for (Mover& mover : movers) Step(mover);
        box.render(&screen);
    });
    // The box composed from nothing at every frame: the reference.
    Measure("500 sprites moved, whole box composed from nothing", frames, [&] {
        for (Mover& mover : movers) Step(mover);
        (void)box.Compose_Whole();
    });
    // Few moving sprites among many still ones: dirty areas pay off.
    const auto before = box.Counts();
    Measure("5 of 500 sprites moved, box composed (dirty areas)", frames * 10, [&] {
        for (int i = 0; i < 5; ++i) Step(movers[static_cast<std::size_t>(i)]);
        box.Composed_Image();
    });
    const auto after = box.Counts();
    std::printf("  of which whole compositions: %lld, areas: %lld, pixels per frame: %lld\n",
                after.Whole_Compositions - before.Whole_Compositions, after.Area_Compositions - before.Area_Compositions,
                (after.Pixels_Composed - before.Pixels_Composed) / (frames * 10 + 10));
    Measure("5 of 500 sprites moved, whole box composed from nothing", frames, [&] {
        for (int i = 0; i < 5; ++i) Step(movers[static_cast<std::size_t>(i)]);
        (void)box.Compose_Whole();
    });
    const bool same = box.Composed_Image() == box.Compose_Whole();
    std::printf("dirty-area composition equals the whole composition: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}
