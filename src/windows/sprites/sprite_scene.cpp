/*
 * Turns changes to sprites and their box into as little pixel work as possible. A change reaches
 * Invalidate or Invalidate_All, which note what is dirty and ask Qt for a repaint; the pixels are
 * composed later, when paintEvent or another caller asks for Composed_Image. That rebuilds the
 * base if it is stale, then composes the dirty areas from the base and the enabled sprites. Sprite
 * and box point at each other, and either one's destructor undoes the link.
 */
#include "windows/sprites/sprite_scene.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "windows/drawing/drawing_surface.h"

namespace kestrilon {

namespace {

// Dirty areas are kept one by one up to this many, or until they cover half
// the box; beyond, the whole box is composed again, which is then cheaper.
constexpr std::size_t Most_Dirty_Areas = 1024;
// The widget is told of this many areas one by one; beyond, it repaints all
// of itself once (its own region of many rectangles costs more than that).
constexpr std::size_t Most_Widget_Updates = 32;

// Sprite coordinates are clamped to this range when their area is taken, so
// that a sprite far outside the box cannot overflow a rectangle; the box is
// never larger than Largest_Window_Surface.
constexpr long long Coordinate_Limit = 1 << 24;

long long Clamped(long long value) { return std::clamp(value, -Coordinate_Limit, Coordinate_Limit); }

// Colour and background at the box's size: the background centred on the
// colour, or stretched (nearest pixel) over the whole box.
QImage Make_Base(QSize size, QSize box, const QColor& colour, const QImage& background, bool stretch) {
    // size is the image's, limited by Image_Size, while box is the widget's real size, so centring
    // and stretching follow the real box and the painter clips the rest. The image is null for an
    // empty size or when memory runs out.
    QImage base(size, QImage::Format_RGB32);
    if (base.isNull()) return base;
    base.fill(colour);
    if (background.isNull()) return base;
    QPainter painter(&base);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Centring also works for a background larger than the box: 140 pixels in a box of 100 start
    // at -20, losing 20 on each side.
    if (stretch)
        painter.drawImage(QRect(QPoint(0, 0), box), background);
    else
        painter.drawImage((box.width() - background.width()) / 2, (box.height() - background.height()) / 2,
                          background);
    return base;
}

} // namespace

// ---- Sprite_Picture

Sprite_Picture::~Sprite_Picture() {
    if (Box) Box->Remove_Sprite(this);
}

// The far edges are added as long long before clamping, as an int could overflow. With Left at
// 2147483600 and a width of 100, both edges clamp to 16777216, the width becomes 0 and the area is
// empty.
QRect Sprite_Picture::Area() const {
    if (Or_Image.isNull()) return {};
    const long long x0 = Clamped(Left), y0 = Clamped(Top);
    const long long x1 = Clamped(static_cast<long long>(Left) + Or_Image.width());
    const long long y1 = Clamped(static_cast<long long>(Top) + Or_Image.height());
    return QRect(QPoint(static_cast<int>(x0), static_cast<int>(y0)),
                 QSize(static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)));
}

// Keeps Box and the box's list in agreement; Add_Sprite and Remove_Sprite change only the list.
// Placing a sprite again in its own box returns early, so its position in the composition order
// stays.
void Sprite_Picture::Place_In(Sprite_Scene* box) {
    if (Box == box) return;
    if (Box) Box->Remove_Sprite(this);
    Box = box;
    if (box) box->Add_Sprite(this);
}

void Sprite_Picture::Set_Picture(const QImage& picture, QRgb transparent) {
    Set_Picture(picture, transparent, picture.size());
}

void Sprite_Picture::Set_Picture(const QImage& picture, QRgb transparent, QSize size) {
    // Taken before the picture is replaced, because Area reads the size of Or_Image.
    const QRect old_area = Area();
    Size = size;
    if (picture.isNull()) {
        Or_Image = QImage();
    } else {
        // 24-bit colour: the colour of every pixel as it is, any alpha dropped.
        QImage colours = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < colours.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(colours.scanLine(y));
            for (int x = 0; x < colours.width(); ++x) row[x] |= 0xFF000000u;
        }
        // Only the format label changes, the words stay; this works because the loop has set every
        // alpha byte to 255, as Format_RGB32 expects.
        colours.reinterpretAsFormat(QImage::Format_RGB32);
        Or_Image = std::move(colours);
    }
    And_Image = Sprite_Mask(Or_Image, transparent);
    Changed(old_area);
}

void Sprite_Picture::Move_To(int left, int top) {
    if (left == Left && top == Top) return;
    const QRect old_area = Area();
    Left = left;
    Top = top;
    Changed(old_area);
}

void Sprite_Picture::Set_Enabled(bool enabled) {
    if (enabled == Enabled) return;
    Enabled = enabled;
    // Does not go through Changed, which skips a disabled sprite: hiding one must still uncover
    // what lies beneath it.
    if (Box) Box->Invalidate(Area());
}

void Sprite_Picture::Changed(const QRect& old_area) const {
    if (!Box || !Enabled) return;
    // A small move: one area holding both places costs less than two.
    const QRect area = Area();
    // A 32x32 sprite moved 4 pixels right gives one area of 36x32, 1152 pixels, instead of two
    // with 2048 together. A sprite that had no picture has a null old area, which Invalidate
    // drops.
    if (old_area.intersects(area)) {
        Box->Invalidate(old_area | area);
    } else {
        Box->Invalidate(old_area);
        Box->Invalidate(area);
    }
}

QImage Sprite_Mask(const QImage& picture, QRgb transparent) {
    if (picture.isNull()) return {};
    QImage mask(picture.size(), QImage::Format_RGB32);
    if (mask.isNull()) return mask;
    // Alpha is forced on in both the key and the pixel, so only the colour decides the match. The
    // picture must have 32 bits per pixel, as its rows are read as whole words.
    const QRgb key = transparent | 0xFF000000u;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) to[x] = (from[x] | 0xFF000000u) == key ? 0xFFFFFFFFu : 0xFF000000u;
    }
    return mask;
}

void Compose_Sprite(QImage& target, const QRect& area, const Sprite_Picture& sprite) {
    const QImage& picture = sprite.Or_Image;
    const QImage& mask = sprite.And_Image;
    if (picture.isNull() || mask.size() != picture.size()) return;
    const QRect part = area & target.rect() & sprite.Area();
    if (part.isEmpty()) return;
    // Where the visible part starts inside the picture. A sprite 20 wide at Left -5 has its part
    // start at 0, so column is 5 and width 15.
    const int column = part.left() - sprite.Left, width = part.width();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y)) + part.left();
        const auto* and_row = reinterpret_cast<const QRgb*>(mask.constScanLine(y - sprite.Top)) + column;
        const auto* or_row = reinterpret_cast<const QRgb*>(picture.constScanLine(y - sprite.Top)) + column;
        // Where the mask is black the target's colour is cleared and the picture's replaces it;
        // where it is white the target stays and the picture's bits are ORed in, which changes
        // nothing if the transparent colour is black.
        for (int x = 0; x < width; ++x) to[x] = (to[x] & and_row[x]) | or_row[x];
    }
}

// ---- Sprite_Scene

Sprite_Scene::Sprite_Scene(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted from the composed image: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    Box_Colour = Qt::black;
}

Sprite_Scene::~Sprite_Scene() {
    // The box does not own its sprites; clearing their pointers keeps them from calling
    // Remove_Sprite on it later.
    for (Sprite_Picture* sprite : Children) sprite->Box = nullptr;
}

QSize Sprite_Scene::Image_Size() const {
    return {std::clamp(width(), 0, Largest_Window_Surface), std::clamp(height(), 0, Largest_Window_Surface)};
}

void Sprite_Scene::Set_Background(const QImage& picture) {
    Background_Image = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    Base_Stale = true;
    Invalidate_All();
}

void Sprite_Scene::Set_Stretched(bool stretched) {
    if (stretched == Stretch) return;
    Stretch = stretched;
    Base_Stale = true;
    Invalidate_All();
}

void Sprite_Scene::Add_Sprite(Sprite_Picture* sprite) {
    Children.push_back(sprite);
    if (sprite->Enabled) Invalidate(sprite->Area());
}

void Sprite_Scene::Remove_Sprite(Sprite_Picture* sprite) {
    const auto found = std::find(Children.begin(), Children.end(), sprite);
    if (found == Children.end()) return;
    Children.erase(found);
    if (sprite->Enabled) Invalidate(sprite->Area());
}

// Dirty_Area is a plain sum, so overlapping areas count twice. In a box of 200x100, two areas of
// 60x90 add up to 10800, over half of 20000, and the whole box becomes dirty.
void Sprite_Scene::Invalidate(const QRect& area) {
    const QSize size = Image_Size();
    const QRect clipped = area & QRect(QPoint(0, 0), size);
    if (clipped.isEmpty()) return;
    if (!All_Dirty) {
        Dirty.push_back(clipped);
        Dirty_Area += static_cast<long long>(clipped.width()) * clipped.height();
        if (Dirty.size() > Most_Dirty_Areas ||
            Dirty_Area * 2 > static_cast<long long>(size.width()) * size.height()) {
            All_Dirty = true;
            Dirty.clear();
            Dirty_Area = 0;
        }
    }
    Schedule_Update(clipped);
}

void Sprite_Scene::Invalidate_All() {
    All_Dirty = true;
    Dirty.clear();
    Dirty_Area = 0;
    Schedule_Update(rect());
}

// Once a whole repaint is asked for, further requests are dropped until paintEvent clears the
// flag.
void Sprite_Scene::Schedule_Update(const QRect& area) {
    if (Whole_Update_Pending) return;
    if (All_Dirty || Dirty.size() > Most_Widget_Updates) {
        Whole_Update_Pending = true;
        update();
    } else {
        update(area);
    }
}

void Sprite_Scene::Build_Base() {
    Base = Make_Base(Image_Size(), size(), Box_Colour, Background_Image, Stretch);
    if (Composed.size() != Base.size() || Composed.isNull()) Composed = QImage(Base.size(), QImage::Format_RGB32);
    Base_Stale = false;
    // A new base can differ at any pixel, and a newly made Composed holds no defined pixels yet,
    // so everything must be composed again.
    All_Dirty = true;
    Dirty.clear();
    Dirty_Area = 0;
}

void Sprite_Scene::Compose(const QRect& area) {
    const QRect part = area & Composed.rect();
    if (part.isEmpty() || Base.isNull() || Composed.isNull()) return;
    const auto bytes = static_cast<std::size_t>(part.width()) * sizeof(QRgb);
    // The base goes back first, because sprites are combined with what is already there and would
    // otherwise mix with their own earlier pixels. This also lets overlapping dirty areas be
    // composed twice with the same result.
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::copy_n(Base.constScanLine(y) + part.left() * sizeof(QRgb), bytes,
                    Composed.scanLine(y) + part.left() * sizeof(QRgb));
    for (const Sprite_Picture* sprite : Children)
        if (sprite->Enabled) Compose_Sprite(Composed, part, *sprite);
    Stats.Pixels_Composed += static_cast<long long>(part.width()) * part.height();
}

const QImage& Sprite_Scene::Composed_Image() {
    if (Base_Stale || Base.size() != Image_Size()) Build_Base();
    if (All_Dirty) {
        Compose(Composed.rect());
        ++Stats.Whole_Compositions;
    } else {
        for (const QRect& area : Dirty) Compose(area);
        Stats.Area_Compositions += static_cast<long long>(Dirty.size());
    }
    All_Dirty = false;
    Dirty.clear();
    Dirty_Area = 0;
    return Composed;
}

// Reads none of the kept images or dirty marks and leaves the statistics alone, so it can check
// Composed_Image independently.
QImage Sprite_Scene::Compose_Whole() const {
    QImage whole = Make_Base(Image_Size(), size(), Box_Colour, Background_Image, Stretch);
    if (whole.isNull()) return whole;
    for (const Sprite_Picture* sprite : Children)
        if (sprite->Enabled) Compose_Sprite(whole, whole.rect(), *sprite);
    return whole;
}

void Sprite_Scene::paintEvent(QPaintEvent* event) {
    // Cleared before composing, so a change that comes later can ask for a repaint again. All
    // dirty areas are composed here, even those outside the event's rectangle, since the marks are
    // dropped afterwards.
    Whole_Update_Pending = false;
    const QImage& composed = Composed_Image();
    QPainter painter(this);
    const QRect shown = event->rect() & composed.rect();
    // Beyond the largest image a box composes: its colour.
    for (const QRect& part : QRegion(event->rect()) - QRegion(shown)) painter.fillRect(part, Box_Colour);
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), composed, shown);
}

void Sprite_Scene::resizeEvent(QResizeEvent* event) {
    Base_Stale = true;
    Invalidate_All();
    QWidget::resizeEvent(event);
}

void Sprite_Scene::changeEvent(QEvent* event) {
    // COLOR sets the box's colour through its palette.
    if (event->type() == QEvent::PaletteChange) {
        // A palette change may concern other roles, so the base is rebuilt only when the window
        // colour really differs.
        const QColor colour = palette().color(QPalette::Window);
        if (colour != Box_Colour) {
            Box_Colour = colour;
            Base_Stale = true;
            Invalidate_All();
        }
    }
    QWidget::changeEvent(event);
}

} // namespace kestrilon
