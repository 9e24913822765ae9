#pragma once
// The sprite pack: the SCENE2D control (a box holding a background and its
// sprites) and the sprite itself (a picture, its mask, its place). The box
// composes, into an image of its own size, its colour, its background
// (centred, or stretched to the box), then every shown sprite in the order
// the sprites were placed in it: the mask ANDed with what is there, the
// picture ORed over it. Only the areas that changed are composed again; the
// widget shows the composed image.
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace kestrilon {

class Sprite_Scene;

// The sprite control (TSprite). Its pictures are 24-bit colour, one 32-bit
// word per pixel (QImage::Format_RGB32), so that the AND and the OR are
// plain word operations.
struct Sprite_Picture {
    QImage Or_Image;  // the picture
    QImage And_Image; // its mask: white where the picture is transparent, black elsewhere
    int Left = 0, Top = 0; // SLeft, STop: pixels from the box's top left, may be negative
    // The control's size: the picture's, also when one side is 0 and the
    // picture therefore empty (a sprite scaled to no width keeps its height).
    QSize Size{0, 0};
    bool Enabled = false;  // shown (when placed in a box)
    // The box it is placed in (its parent window); none until a picture is loaded.
    QPointer<Sprite_Scene> Box;

    Sprite_Picture() = default;
    Sprite_Picture(const Sprite_Picture&) = delete;
    Sprite_Picture& operator=(const Sprite_Picture&) = delete;
    // Leaves its box, which composes the area it covered again.
    ~Sprite_Picture();

    // The area the sprite covers in its box's pixels (empty without a picture).
    QRect Area() const;
    // Places the sprite in a box (appended to the box's sprites the first
    // time), leaving the one it was in.
    void Place_In(Sprite_Scene* box);
    // Replaces the picture (converted to 24-bit colour) and rebuilds the mask;
    // the control takes the picture's size, or the size given.
    void Set_Picture(const QImage& picture, QRgb transparent);
    void Set_Picture(const QImage& picture, QRgb transparent, QSize size);
    // Moves the sprite; the box composes the old and the new area again.
    void Move_To(int left, int top);
    void Set_Enabled(bool enabled);
    // The box composes the sprite's area again (after a change of picture).
    void Changed(const QRect& old_area) const;
};

// The mask rule: for a picture of 24-bit colour, white (255, 255, 255) where
// the pixel equals the transparent colour, black (0, 0, 0) elsewhere.
QImage Sprite_Mask(const QImage& picture, QRgb transparent);

// Composes one sprite over the part area of target (both Format_RGB32):
// target = (target AND mask) OR picture, clipped to area and to the target.
void Compose_Sprite(QImage& target, const QRect& area, const Sprite_Picture& sprite);

class Sprite_Scene : public QWidget {
    Q_OBJECT
  public:
    explicit Sprite_Scene(QWidget* parent);
    ~Sprite_Scene() override;

    // FILE_LOAD: the background picture, shown centred (or stretched) over
    // the box's colour.
    void Set_Background(const QImage& picture);
    const QImage& Background() const { return Background_Image; }
    // STRETCH_ON / STRETCH_OFF: the background fills the box.
    void Set_Stretched(bool stretched);
    bool Stretched() const { return Stretch; }
    QColor Colour() const { return Box_Colour; }

    // The sprites placed in the box, in their order of composition.
    const std::vector<Sprite_Picture*>& Sprites() const { return Children; }
    void Add_Sprite(Sprite_Picture* sprite);
    void Remove_Sprite(Sprite_Picture* sprite);

    // An area of the box changed: it is composed again before it is shown.
    void Invalidate(const QRect& area);
    void Invalidate_All();
    // The redraw of the whole box (the language's "redraw" of a SCENE2D).
    void Redraw() { Invalidate_All(); }

    // The composed picture of the whole box, every pending area composed.
    const QImage& Composed_Image();
    // The same composed from nothing, leaving the box's own image alone:
    // what the areas composed one by one must always equal.
    QImage Compose_Whole() const;

    // How much composing was done (for tests and benchmarks).
    struct Statistics {
        long long Whole_Compositions = 0;
        long long Area_Compositions = 0;
        long long Pixels_Composed = 0;
    };
    const Statistics& Counts() const { return Stats; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The box's size in pixels, as far as its images reach.
    QSize Image_Size() const;
    // The colour and the background at the box's size, under every sprite.
    void Build_Base();
    void Compose(const QRect& area);
    void Schedule_Update(const QRect& area);

    QImage Background_Image;
    QColor Box_Colour = Qt::black;
    bool Stretch = false;
    std::vector<Sprite_Picture*> Children;

    QImage Base;     // colour and background
    QImage Composed; // the back buffer: base and sprites
    bool Base_Stale = true;
    bool All_Dirty = true;
    std::vector<QRect> Dirty;
    long long Dirty_Area = 0;
    bool Whole_Update_Pending = false;
    Statistics Stats;
};

} // namespace kestrilon
