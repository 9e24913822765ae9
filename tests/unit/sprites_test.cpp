// Sprites on a SCENE2D: the composition of the box (colour, background,
// sprites ANDed with their masks and ORed with their pictures) read from the
// box's composed image, the dirty areas against a whole composition, the
// checks of every sprite statement in their order, the sprite functions and
// the system variables, the run reset and the deletion of a scene.
#include <QBuffer>
#include <QImage>
#include <random>

#include "case_names.h"
#include "windows/objects/window_state.h"
#include "file_test_fixture.h"
#include "core/system/executable_resources.h"
#include "core/system/stand_alone_layout.h"
#include "windows/sprites/sprite_table.h"

namespace kestrilon {
namespace {

// A picture drawn as rows of letters: . black, W white, R red, G green,
// B blue, Y yellow, C cyan, M magenta, g grey.
QImage Picture(const std::vector<std::string>& rows) {
    // The first row sets the width, so the other rows must be at least as long. An empty list
    // gives a 0 x 0 image instead of reading a missing row.
    const int height = static_cast<int>(rows.size());
    const int width = height == 0 ? 0 : static_cast<int>(rows[0].size());
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Black is the starting value, so a dot, and any letter not listed below, becomes a
            // black pixel. That is the colour these tests treat as transparent.
            QRgb colour = qRgb(0, 0, 0);
            switch (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
            case 'W': colour = qRgb(255, 255, 255); break;
            case 'R': colour = qRgb(255, 0, 0); break;
            case 'G': colour = qRgb(0, 255, 0); break;
            case 'B': colour = qRgb(0, 0, 255); break;
            case 'Y': colour = qRgb(255, 255, 0); break;
            case 'C': colour = qRgb(0, 255, 255); break;
            case 'M': colour = qRgb(255, 0, 255); break;
            case 'g': colour = qRgb(128, 128, 128); break;
            default: break;
            }
            image.setPixel(x, y, colour);
        }
    return image;
}

QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The image is encoded in memory, so the same bytes can serve as a file on disk or as a resource.
// BMP keeps the colours exact, which the pixel comparisons rely on.
std::string Bmp_Bytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}

// The alpha byte is FF in these constants because pixel() on an RGB32 image returns opaque
// colours. Without it the comparisons would fail on the right colour.
constexpr QRgb Black = 0xFF000000u, Red = 0xFFFF0000u, Green = 0xFF00FF00u, Blue = 0xFF0000FFu,
               Yellow = 0xFFFFFF00u, Grey = 0xFF808080u, White = 0xFFFFFFFFu;

// A test writes its pictures first, runs a program that names them with "@/", then reads pixels
// back from the scene of that run. Several runs can follow each other in one test: the pictures
// stay, while object and sprite numbers start free again.
class Sprites : public File_Test {
  protected:
    void Make_Picture(const std::string& name, const QImage& image) { Make(name, Bmp_Bytes(image)); }
    // The scene must exist after the last run. Fetch it again after each Run instead of keeping
    // the reference, since a run begins with its own objects.
    Sprite_Scene& Box(int n = 1) {
        Sprite_Scene* box = Scene_Box(Runner->Run, n);
        EXPECT_NE(box, nullptr);
        return *box;
    }
    // Coordinates count from the top left of the box, and the colour is that of the finished
    // composition, not of a single sprite.
    QRgb At(int x, int y, int n = 1) { return Box(n).Composed_Image().pixel(x, y); }
    // A SCENE2D of 40 x 30 with a blue background of its size.
    std::vector<std::string> Scene(std::vector<std::string> more) {
        // The background has the size of the box, so it covers it without a margin: wherever no
        // sprite draws, the pixel is blue.
        Make_Picture("back.bmp", Filled(40, 30, Blue));
        std::vector<std::string> lines{"SCENE2D 1", "WIDTH 1, 40", "HEIGHT 1, 30", "FILE_LOAD 1, \"@/back.bmp\""};
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    }
};

// ---- composition

TEST_F(Sprites, ABlackPixelOfASpriteShowsTheBackground) {
    // Placed at 10,5 the ring covers columns 10 to 13 and rows 5 to 8, and its black inside is
    // columns 11 to 12 and rows 6 to 7.
    Make_Picture("ring.bmp", Picture({"GGGG", "G..G", "G..G", "GGGG"}));
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE_FILE_LOAD 1, \"@/ring.bmp\"", "SPRITE_POSITION 1, 10, 5",
                         "PRINT SPRITE_WIDTH(1); \"x\"; SPRITE_HEIGHT(1); \" at \"; SPRITE_X_POSITION(1); \",\"; "
                         "SPRITE_Y_POSITION(1)"})),
              "4x4 at 10,5\n");
    EXPECT_EQ(At(10, 5), Green);
    EXPECT_EQ(At(13, 8), Green);
    EXPECT_EQ(At(11, 6), Blue); // black in the picture: the background
    EXPECT_EQ(At(12, 7), Blue);
    // One pixel to the left of the ring and one to its right (10 + 4 = 14): the sprite must not
    // spill over its own size.
    EXPECT_EQ(At(9, 5), Blue);
    EXPECT_EQ(At(14, 8), Blue);
}

TEST_F(Sprites, AnAllBlackPictureIsInvisible) {
    Make_Picture("black.bmp", Filled(12, 12, Black));
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE_FILE_LOAD 1, \"@/black.bmp\"", "SPRITE_POSITION 1, 3, 3"})), "");
    // The image is fetched once for the 1200 comparisons. A mask wrong at a single pixel would
    // show as black on the blue.
    const QImage composed = Box().Composed_Image();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(composed.pixel(x, y), Blue) << x << "," << y;
}

// The AND with the mask and the OR with the picture, literally: a sprite over
// another shows the lower one where it is black.
TEST_F(Sprites, OverlappingSpritesComposeInTheirOrder) {
    // Sprite 1 has no SPRITE_POSITION, so it stays at 0,0 where its load puts it and covers 0 to 9
    // each way.
    Make_Picture("red.bmp", Filled(10, 10, Red));
    Make_Picture("green.bmp", Picture({"GGGGGGGGGG", "G........G", "G........G", "G........G", "G........G",
                                       "G........G", "G........G", "G........G", "G........G", "GGGGGGGGGG"}));
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE 2", "SPRITE_FILE_LOAD 1, \"@/red.bmp\"",
                         "SPRITE_FILE_LOAD 2, \"@/green.bmp\"", "SPRITE_POSITION 2, 5, 5"})),
              "");
    // Sprite 2 covers 5 to 14 each way, with its green border on 5 and 14 and black from 6 to 13.
    // So 7,7 lies in both sprites, while 12,12 is beyond sprite 1, which ends at 9.
    EXPECT_EQ(At(2, 2), Red);    // sprite 1 alone
    EXPECT_EQ(At(5, 5), Green);  // sprite 2's border over sprite 1
    EXPECT_EQ(At(7, 7), Red);    // sprite 2's black inside shows sprite 1
    EXPECT_EQ(At(12, 12), Blue); // sprite 2's black inside shows the background
    EXPECT_EQ(At(14, 14), Green);
    // Hidden, the upper sprite lets the lower one show through its border.
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE 2", "SPRITE_FILE_LOAD 1, \"@/red.bmp\"",
                         "SPRITE_FILE_LOAD 2, \"@/green.bmp\"", "SPRITE_POSITION 2, 5, 5", "SPRITE_HIDE 2"})),
              "");
    // The same two points were green before. With sprite 2 hidden, 5,5 falls to sprite 1 and
    // 14,14, outside sprite 1, to the background.
    EXPECT_EQ(At(5, 5), Red);
    EXPECT_EQ(At(14, 14), Blue);
}

// A sprite joins its box when its first picture is loaded: the order of
// composition is that of the first loads (for sprites loaded as they are
// made, the order of creation); a later load keeps a sprite's place.
TEST_F(Sprites, TheOrderIsThatOfTheFirstLoadIntoTheBox) {
    Make_Picture("red.bmp", Filled(10, 10, Red));
    Make_Picture("yellow.bmp", Filled(10, 10, Yellow));
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE 2", "SPRITE_FILE_LOAD 2, \"@/yellow.bmp\"",
                         "SPRITE_FILE_LOAD 1, \"@/red.bmp\"", "SPRITE_FILE_LOAD 2, \"@/yellow.bmp\""})),
              "");
    // Both sprites are 10 x 10 at 0,0, so one pixel tells which is on top. Sprite 2 was loaded
    // first and again last; red on top shows that its second load did not raise it.
    EXPECT_EQ(At(5, 5), Red);
    // Deleted and made again, a sprite is placed last.
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE 2", "SPRITE_FILE_LOAD 1, \"@/red.bmp\"",
                         "SPRITE_FILE_LOAD 2, \"@/yellow.bmp\"", "SPRITE_DELETE 1", "SPRITE 1",
                         "SPRITE_FILE_LOAD 1, \"@/red.bmp\""})),
              "");
    // Without the deletion, yellow would be on top, as sprite 2 had the later first load. Deleting
    // sprite 1 gives up its place, and its new load puts it after sprite 2.
    EXPECT_EQ(At(5, 5), Red);
}

TEST_F(Sprites, ASpritePartlyOutsideTheBoxIsClippedAtItsEdges) {
    Make_Picture("red.bmp", Filled(10, 10, Red));
    // The third sprite lies about two billion pixels away on both axes. It must be clipped to
    // nothing, without disturbing the other two or the size of the image.
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE 2", "SPRITE 3", "SPRITE_FILE_LOAD 1, \"@/red.bmp\"",
                         "SPRITE_FILE_LOAD 2, \"@/red.bmp\"", "SPRITE_FILE_LOAD 3, \"@/red.bmp\"",
                         "SPRITE_POSITION 1, -5, -6", "SPRITE_POSITION 2, 35, 25",
                         "SPRITE_POSITION 3, -2000000000, 2000000000", "PRINT SPRITE_X_POSITION(1)"})),
              "-5\n");
    // At -5,-6 a 10 x 10 sprite keeps columns 0 to 4 and rows 0 to 3 inside the box, so 4,3 is its
    // last visible pixel and 5,3 and 4,4 are just past it.
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(4, 3), Red);
    EXPECT_EQ(At(5, 3), Blue);
    EXPECT_EQ(At(4, 4), Blue);
    // At 35,25 the sprite would end at 44,34; the box cuts it at 39,29, leaving 5 x 5 pixels.
    EXPECT_EQ(At(35, 25), Red);
    EXPECT_EQ(At(39, 29), Red);
    EXPECT_EQ(At(34, 29), Blue);
    EXPECT_EQ(Box().Composed_Image().size(), QSize(40, 30));
}

TEST_F(Sprites, AScaledSpriteIsTheCurrentPictureStretchedWithItsMaskRebuilt) {
    // The single black pixel sits in column 2 of row 0. Scaling by 2 moves it to columns 4 and 5,
    // between the red half (0 to 3) and the green half (6 to 7), so a mask left at the old size
    // would show at once. In the second run the factors apply in turn: 4 x 3 = 12, then 12 x 0.5 =
    // 6 wide, and 4 x 0.5 = 2 high.
    Make_Picture("halves.bmp", Picture({"RR.G", "RRGG", "RRGG", "RRGG"}));
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE_FILE_LOAD 1, \"@/halves.bmp\"", "SPRITE_SCALE 1, 2, 2.5",
                         "PRINT SPRITE_WIDTH(1); \"x\"; SPRITE_HEIGHT(1)"})),
              "8x10\n");
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(3, 9), Red);
    EXPECT_EQ(At(4, 0), Blue); // the black pixel, now 2 wide: transparent
    EXPECT_EQ(At(5, 1), Blue);
    EXPECT_EQ(At(6, 0), Green);
    EXPECT_EQ(At(7, 9), Green);
    // The scaled sprite is 8 x 10, so column 8 and row 10 are the first ones outside it.
    EXPECT_EQ(At(8, 0), Blue);
    EXPECT_EQ(At(0, 10), Blue);
    // Scalings multiply; one axis at a time keeps the other.
    EXPECT_EQ(Run(Scene({"SPRITE 1", "SPRITE_FILE_LOAD 1, \"@/halves.bmp\"", "SPRITE_X_SCALE 1, 3",
                         "SPRITE_Y_SCALE 1, 0.5", "SPRITE_X_SCALE 1, 0.5",
                         "PRINT SPRITE_WIDTH(1); \"x\"; SPRITE_HEIGHT(1)"})),
              "6x2\n");
    // round(w x s) with halves to even: 4 x 0.625 = 2.5 gives 2, 4 x 0.875 = 3.5 gives 4.
    EXPECT_EQ(Run(Scene({"SPRITE 1", "SPRITE_FILE_LOAD 1, \"@/halves.bmp\"", "SPRITE_SCALE 1, 0.625, 0.875",
                         "PRINT SPRITE_WIDTH(1); \"x\"; SPRITE_HEIGHT(1)"})),
              "2x4\n");
}

TEST_F(Sprites, HalfOfATenByTenPictureIsFiveByFive) {
    Make_Picture("ten.bmp", Filled(10, 10, Red));
    EXPECT_EQ(Run(Scene({"SPRITE 1", "SPRITE_FILE_LOAD 1, \"@/ten.bmp\"", "SPRITE_SCALE 1, 0.5, 0.5",
                         "PRINT SPRITE_WIDTH(1); \"x\"; SPRITE_HEIGHT(1)"})),
              "5x5\n");
    // Five pixels from 0 end at 4, so 5,5 is already background.
    EXPECT_EQ(At(4, 4), Red);
    EXPECT_EQ(At(5, 5), Blue);
    // Scaled to nothing, it shows nothing and is 0 x 0.
    EXPECT_EQ(Run(Scene({"SPRITE 1", "SPRITE_FILE_LOAD 1, \"@/ten.bmp\"", "SPRITE_SCALE 1, 0.01, 1",
                         "PRINT SPRITE_WIDTH(1); \"x\"; SPRITE_HEIGHT(1)"})),
              "0x10\n");
    // The width rounds to 0 (10 x 0.01 = 0.1) while the height stays 10, which is why the run
    // prints 0x10. With no columns left, not even the top left pixel is drawn.
    EXPECT_EQ(At(0, 0), Blue);
}

TEST_F(Sprites, ALoadPutsTheSpriteAtTheTopLeftAndPicturesAre24BitColour) {
    // A picture of 8-bit palette colours with an alpha channel elsewhere: the
    // colours count, not the format.
    QImage indexed = Picture({"RG", ".B"}).convertToFormat(QImage::Format_Indexed8);
    Make_Picture("indexed.bmp", indexed);
    // The position is set before the load on purpose: the load must bring the sprite back from
    // 20,20 to 0,0.
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE_POSITION 1, 20, 20", "SPRITE_FILE_LOAD 1, \"@/indexed.bmp\"",
                         "PRINT SPRITE_X_POSITION(1); \",\"; SPRITE_Y_POSITION(1)"})),
              "0,0\n");
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(1, 0), Green);
    EXPECT_EQ(At(0, 1), Blue); // black: the background
    EXPECT_EQ(At(1, 1), Blue);
    // The masks cannot be told apart from the composed result alone, so the test looks into the
    // sprite table for the two images behind the sprite.
    const Sprite_Entry* entry = Sprite_Entry_Of(Runner->Run.Windows->Sprites, 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Control->Or_Image.format(), QImage::Format_RGB32);
    // The mask is white where the picture is black, so the AND keeps the background there, and
    // black where the picture has a colour, so the AND clears the place for the OR.
    EXPECT_EQ(entry->Control->And_Image.pixel(0, 1), White);
    EXPECT_EQ(entry->Control->And_Image.pixel(0, 0), Black);
}

TEST_F(Sprites, SpritesFromImageObjects) {
    // An IMAGE made by the 2D statements; any other object gives an empty picture.
    ASSERT_EQ(Run(Scene({"PICTURE 5", "2D_TARGET_IS 5", "2D_PEN_COLOR 255, 0, 0", "2D_FILL_COLOR 255, 0, 0",
                         "2D_RECTANGLE 0, 0, 6, 4", "IMAGE 6", "2D_IMAGE_COPY 6, 0, 0, 6, 4", "SPRITE 1",
                         "SPRITE_IMAGE_LOAD 1, 6", "SPRITE_POSITION 1, 2, 3", "SPRITE 2", "SPRITE_IMAGE_LOAD 2, 5",
                         "SPRITE 3", "SPRITE_IMAGE_LOAD 3, 30",
                         "PRINT SPRITE_WIDTH(1); \"x\"; SPRITE_HEIGHT(1); \" \"; SPRITE_WIDTH(2); \" \"; "
                         "SPRITE_HEIGHT(3)"})),
              "6x4 0 0\n");
    // The 6 x 4 sprite at 2,3 covers columns 2 to 7 and rows 3 to 6, so 8,6 is the first pixel to
    // its right. Sprites 2 and 3 come from a PICTURE and from a number with no object: both loads
    // pass without an error and give size 0.
    EXPECT_EQ(At(2, 3), Red);
    EXPECT_EQ(At(7, 6), Red);
    EXPECT_EQ(At(8, 6), Blue);
}

TEST_F(Sprites, CreateHideKeepsLoadedSpritesInvisibleUntilShown) {
    Make_Picture("red.bmp", Filled(10, 10, Red));
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE_FILE_LOAD 1, \"@/red.bmp\"", "SPRITE_CREATE_HIDE", "SPRITE 2",
                         "SPRITE_FILE_LOAD 2, \"@/red.bmp\"", "SPRITE_POSITION 2, 20, 20"})),
              "");
    EXPECT_EQ(At(5, 5), Red);    // loaded before: unchanged
    EXPECT_EQ(At(25, 25), Blue); // loaded after: hidden
    // Here the sprite is hidden by its load and then shown by its own statement:
    // SPRITE_CREATE_HIDE sets only the starting state and does not bar a later SPRITE_SHOW.
    ASSERT_EQ(Run(Scene({"SPRITE_CREATE_HIDE", "SPRITE 2", "SPRITE_FILE_LOAD 2, \"@/red.bmp\"",
                         "SPRITE_POSITION 2, 20, 20", "SPRITE_SHOW 2"})),
              "");
    EXPECT_EQ(At(25, 25), Red);
    // The run reset makes new sprites visible again.
    ASSERT_EQ(Run(Scene({"SPRITE 2", "SPRITE_FILE_LOAD 2, \"@/red.bmp\""})), "");
    EXPECT_EQ(At(5, 5), Red);
}

TEST_F(Sprites, ShowAllHideAllAndDeleteAll) {
    Make_Picture("red.bmp", Filled(10, 10, Red));
    // The three statements for all sprites come first while there are none, and must pass without
    // an error. The last one then hides both loaded sprites, at 0,0 and 20,0.
    ASSERT_EQ(Run(Scene({"SPRITE_SHOW_ALL", "SPRITE_HIDE_ALL", "SPRITE_DELETE_ALL", "SPRITE 1", "SPRITE 2",
                         "SPRITE_FILE_LOAD 1, \"@/red.bmp\"", "SPRITE_FILE_LOAD 2, \"@/red.bmp\"",
                         "SPRITE_POSITION 2, 20, 0", "SPRITE_HIDE_ALL"})),
              "");
    EXPECT_EQ(At(5, 5), Blue);
    EXPECT_EQ(At(25, 5), Blue);
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE 2", "SPRITE_FILE_LOAD 1, \"@/red.bmp\"",
                         "SPRITE_FILE_LOAD 2, \"@/red.bmp\"", "SPRITE_POSITION 2, 20, 0", "SPRITE_HIDE_ALL",
                         "SPRITE_SHOW_ALL", "PRINT NUMBER_SPRITES"})),
              "2\n");
    EXPECT_EQ(At(5, 5), Red);
    EXPECT_EQ(At(25, 5), Red);
    // Sprite 2 has no picture and so is not in the box. It must go as well, which shows that
    // SPRITE_DELETE_ALL works from the numbers and not from the box's list.
    ASSERT_EQ(Run(Scene({"SPRITE 1", "SPRITE 2", "SPRITE_FILE_LOAD 1, \"@/red.bmp\"", "SPRITE_DELETE_ALL",
                         "PRINT NUMBER_SPRITES; \" \"; SPRITE_EXISTS(1); \" \"; SPRITE_EXISTS(2)"})),
              "0 0 0\n");
    EXPECT_EQ(At(5, 5), Blue);
    // Sprites are recorded twice, in the numbered table and in the box's own list. Both must be
    // emptied, or the box would go on composing sprites that are gone.
    EXPECT_TRUE(Box().Sprites().empty());
}

TEST_F(Sprites, BackgroundCentredStretchedAndTheBoxColour) {
    Make_Picture("small.bmp", Filled(20, 10, Green));
    // The 20 x 10 picture is centred: (40 - 20) / 2 = 10 and (30 - 10) / 2 = 10, so it covers
    // columns 10 to 29 and rows 10 to 19. The box keeps its 40 x 30 and does not take the size of
    // the picture.
    ASSERT_EQ(Run({"SCENE2D 1", "WIDTH 1, 40", "HEIGHT 1, 30", "FILE_LOAD 1, \"@/small.bmp\"",
                   "PRINT WIDTH(1); \"x\"; HEIGHT(1)"}),
              "40x30\n");
    EXPECT_EQ(At(0, 0), Black); // the box's own colour
    EXPECT_EQ(At(10, 10), Green);
    EXPECT_EQ(At(29, 19), Green);
    EXPECT_EQ(At(30, 20), Black);
    EXPECT_EQ(At(9, 10), Black);
    ASSERT_EQ(Run({"SCENE2D 1", "WIDTH 1, 40", "HEIGHT 1, 30", "FILE_LOAD 1, \"@/small.bmp\"", "STRETCH_ON 1"}), "");
    // Stretched, the same picture reaches the opposite corners and leaves no margin in the box's
    // colour.
    EXPECT_EQ(At(0, 0), Green);
    EXPECT_EQ(At(39, 29), Green);
    ASSERT_EQ(Run({"SCENE2D 1", "WIDTH 1, 40", "HEIGHT 1, 30", "FILE_LOAD 1, \"@/small.bmp\"", "STRETCH_ON 1",
                   "STRETCH_OFF 1", "COLOR 1, 128, 128, 128"}),
              "");
    // STRETCH_OFF brings the margin back, and COLOR fills it: 0,0 takes the new grey while the
    // centred picture stays as it was.
    EXPECT_EQ(At(0, 0), Grey);
    EXPECT_EQ(At(10, 10), Green);
    // A missing or damaged background: error 99.
    EXPECT_EQ(Run({"SCENE2D 1", "FILE_LOAD 1, \"@/missing.bmp\""}), "|2/(99) Impossible to load the FILE");
    Make("text.bmp", "not a picture");
    EXPECT_EQ(Run({"SCENE2D 1", "FILE_LOAD 1, \"@/text.bmp\""}), "|2/(99) Impossible to load the FILE");
    EXPECT_EQ(Run({"SCENE2D 1", "FILE_LOAD 1, \"@/\""}), "|2/(99) Impossible to load the FILE");
}

TEST_F(Sprites, ABoxGrownOrShrunkComposesAtItsNewSize) {
    Make_Picture("red.bmp", Filled(10, 10, Red));
    // With no WIDTH or HEIGHT the box is 200 x 200, so a sprite at 195,195 shows its first 5 x 5
    // pixels.
    ASSERT_EQ(Run({"SCENE2D 1", "SPRITE 1", "SPRITE_FILE_LOAD 1, \"@/red.bmp\"", "SPRITE_POSITION 1, 195, 195",
                   "PRINT WIDTH(1); \"x\"; HEIGHT(1)"}),
              "200x200\n");
    EXPECT_EQ(At(199, 199), Red);
    ASSERT_EQ(Run({"SCENE2D 1", "SPRITE 1", "SPRITE_FILE_LOAD 1, \"@/red.bmp\"", "SPRITE_POSITION 1, 195, 195",
                   "WIDTH 1, 300", "HEIGHT 1, 100"}),
              "");
    // The size changes after the sprite was placed, wider in one direction and lower in the other,
    // so an image kept from the old size would fail here.
    EXPECT_EQ(Box().Composed_Image().size(), QSize(300, 100));
    EXPECT_EQ(At(299, 99), Black);
    // The sprite stays at 195,195, now below the 100 rows of the box. It is neither moved nor
    // scaled along with the box, so nothing red is left.
    EXPECT_EQ(At(196, 96), Black);
}

// Resources of a stand-alone program come before files, for sprites and
// for the background.
TEST_F(Sprites, BitmapResourcesComeBeforeFiles) {
    // The file is red and the resource of the same name green, so the colour tells which one was
    // loaded.
    Make_Picture("pic.bmp", Filled(4, 4, Red));
    std::string program, error;
    ASSERT_TRUE(Encode_Program_Block({"END"}, program, error));
    // The file is laid out as ELF mark, resource block, program block. The literal is split after
    // \x7F because E is a hexadecimal digit and would otherwise be read as part of the escape.
    Temporary_File executable("\x7F"
                              "ELF" +
                              Encode_Resource_Block({{Resource_Name_Upper(Expand("@/pic.bmp")), "BITMAP",
                                                      Bmp_Bytes(Filled(4, 4, Green))}}) +
                              program);
    // This changes a setting that outlasts the test, so it must be undone below. The temporary
    // file has to exist until then.
    Use_Own_Resources_From(executable.Path);
    // The background is asked for as PIC.bmp while the file on disk is pic.bmp: resource names are
    // compared in upper case, so the load succeeds. The sprite at 0,0 covers 0 to 3.
    const std::string outcome = Run({"SCENE2D 1", "WIDTH 1, 8", "HEIGHT 1, 8", "FILE_LOAD 1, \"@/PIC.bmp\"",
                                     "SPRITE 1", "SPRITE_FILE_LOAD 1, \"@/pic.bmp\""});
    // The setting goes back to the running program before the outcome is checked, so that a
    // failing check cannot leave later tests reading resources from a deleted file.
    Use_Own_Resources_From("/proc/self/exe");
    EXPECT_EQ(outcome, "");
    EXPECT_EQ(At(0, 0), Green);  // the sprite, from the resource
    EXPECT_EQ(At(2, 2), Green);  // the background, centred, from the resource
    EXPECT_EQ(At(7, 7), Black);  // the box's colour
}

// ---- dirty areas

// Moving sprites composes only what changed, and what it composes is always
// the whole composition.
TEST(Sprite_Scene_Areas, AreasComposedOneByOneGiveTheWholeComposition) {
    // Qt needs an application object before the first widget is made, and these tests build their
    // widgets without a runner.
    Ensure_Test_Application();
    Sprite_Scene box(nullptr);
    box.resize(160, 120);
    // Each pixel's colour depends on its place, so an area copied from a wrong offset differs from
    // the whole composition. The picture is smaller than the box, which leaves a margin of 30
    // columns and 20 rows at each side.
    QImage background(100, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) background.setPixel(x, y, qRgb(x * 2, y * 3, (x ^ y) & 0xFF));
    box.Set_Background(background);
    // The fixed seed makes the sequence of moves repeat, so a failing round can be run again.
    std::mt19937 random(7);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Declared after the box so that the sprites are destroyed before it: a sprite that goes away
    // has its area composed again and needs its box for that.
    std::vector<std::unique_ptr<Sprite_Picture>> sprites;
    for (int i = 0; i < 24; ++i) {
        const int w = pick(1, 24), h = pick(1, 24);
        QImage picture(w, h, QImage::Format_RGB32);
        // About one pixel in four is black, so sprites lying over each other show through and
        // their order matters at many places.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.setPixel(x, y, pick(0, 3) == 0 ? qRgb(0, 0, 0) : qRgb(pick(0, 255), pick(0, 255), pick(0, 255)));
        auto sprite = std::make_unique<Sprite_Picture>();
        sprite->Enabled = true;
        sprite->Place_In(&box);
        sprite->Set_Picture(picture, qRgb(0, 0, 0));
        // The range goes past the edges of the 160 x 120 box, so some sprites start partly or
        // wholly outside.
        sprite->Move_To(pick(-30, 170), pick(-30, 130));
        sprites.push_back(std::move(sprite));
    }
    // This first comparison also brings the composed image up to date, so that the work of setting
    // up is not counted below.
    ASSERT_EQ(box.Composed_Image(), box.Compose_Whole());
    // Compose_Whole runs in each of the 300 rounds as the reference and must not raise this
    // counter, or the check after the loop would fail.
    const long long whole_before = box.Counts().Whole_Compositions;
    long long pixels_before = box.Counts().Pixels_Composed;
    for (int round = 0; round < 300; ++round) {
        // Up to three changes gather before the image is asked for, so the box must handle several
        // dirty areas at once, including two from the same sprite.
        const int moves = pick(1, 3);
        for (int m = 0; m < moves; ++m) {
            Sprite_Picture& sprite = *sprites[static_cast<std::size_t>(pick(0, 23))];
            // Seven draws in ten are moves of at most 6 pixels each way; the others toggle a
            // sprite, mirror its picture or change its place in the order.
            switch (pick(0, 9)) {
            case 0: sprite.Set_Enabled(!sprite.Enabled); break;
            // The size stays the same but the black pixels move, so the mask must be rebuilt with
            // the picture.
            case 1: sprite.Set_Picture(sprite.Or_Image.mirrored(true, false), qRgb(0, 0, 0)); break;
            case 2:
                sprite.Place_In(nullptr);
                sprite.Place_In(&box); // to the top
                break;
            default: sprite.Move_To(sprite.Left + pick(-6, 6), sprite.Top + pick(-6, 6)); break;
            }
        }
        // The assertion stops at the first bad round, since an error left in the composed image
        // could make later rounds fail as well.
        ASSERT_EQ(box.Composed_Image(), box.Compose_Whole()) << "round " << round;
    }
    // A few small moves a round: never the whole box again, far fewer pixels.
    EXPECT_EQ(box.Counts().Whole_Compositions, whole_before);
    EXPECT_GT(box.Counts().Area_Compositions, 300);
    // The limit is a quarter of what 300 whole compositions would take: 300 x 19200 / 4 = 1440000
    // pixels, or 4800 a round on average.
    EXPECT_LT(box.Counts().Pixels_Composed - pixels_before, 300LL * 160 * 120 / 4);
    // Deleting sprites composes their areas again.
    sprites.resize(10);
    // Shrinking the vector destroys 14 of the 24 sprites. What they covered must show the
    // remaining sprites or the background again.
    EXPECT_EQ(box.Composed_Image(), box.Compose_Whole());
}

TEST(Sprite_Scene_Areas, TheWidgetShowsTheComposedImage) {
    Ensure_Test_Application();
    QWidget window;
    window.resize(100, 100);
    // The window owns the box through Qt's parent relation, so it is not deleted here. The sprite
    // is declared after the window and is therefore gone before the window takes the box down.
    auto* box = new Sprite_Scene(&window);
    box->setGeometry(10, 10, 50, 40);
    Sprite_Picture sprite;
    sprite.Enabled = true;
    sprite.Place_In(box);
    sprite.Set_Picture(Picture({"RR", "RR"}), qRgb(0, 0, 0));
    // At 48,38 the 2 x 2 sprite fills the last corner of the 50 x 40 box, so a painting that is
    // off by one pixel would lose it.
    sprite.Move_To(48, 38);
    // grab paints the widget without showing it on a screen. The conversion to RGB32 is needed
    // because the result is compared below with a composed image as a whole.
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), QSize(50, 40));
    EXPECT_EQ(shown.pixel(49, 39), Red);
    EXPECT_EQ(shown.pixel(0, 0), Black);
    EXPECT_EQ(shown, box->Compose_Whole());
}

TEST(Sprite_Scene_Areas, TheMaskRule) {
    Ensure_Test_Application();
    // One coloured and one black pixel in each row check that the mask follows the picture in both
    // directions. Any colour other than the given one counts as opaque, white included.
    const QImage mask = Sprite_Mask(Picture({"R.", ".W"}), qRgb(0, 0, 0));
    EXPECT_EQ(mask.pixel(0, 0), Black);
    EXPECT_EQ(mask.pixel(1, 0), White);
    EXPECT_EQ(mask.pixel(0, 1), White);
    EXPECT_EQ(mask.pixel(1, 1), Black);
    // An empty picture gives an empty mask, as needed for a sprite loaded from something that is
    // not an image.
    EXPECT_TRUE(Sprite_Mask(QImage(), qRgb(0, 0, 0)).isNull());
}

// ---- checks, in their order

struct Check_Case {
    std::vector<std::string> Program;
    std::string Outcome; // the start of what the run gives
};

class Sprite_Checks : public ::testing::TestWithParam<Check_Case> {};

// Only the start of the result is compared, so a case may give just the line and the error number,
// as in "|1/(47)", and leave out the text.
TEST_P(Sprite_Checks, RaiseTheFirstFailingCheck) {
    Program_Runner runner;
    const std::string result = runner.Execute(GetParam().Program);
    EXPECT_EQ(result.substr(0, GetParam().Outcome.size()), GetParam().Outcome) << result;
    // An outcome without a bar expects no error, so the whole result must match. Otherwise "21\n"
    // would also accept a run that printed 21 and then failed.
    if (GetParam().Outcome.find('|') == std::string::npos) {
        EXPECT_EQ(result, GetParam().Outcome);
    }
}

// PRINT puts its values side by side: "427" is target 4, since the first scene stays the target,
// and object type 27. Sprite numbers start with a limit of 20, tested before rounding: 20.4 gives
// 77, while 19.6 passes and gives 114 because no such sprite exists. SPRITE_SHOW refuses 0 with
// 77, but the two load statements let it through to 114. A line with two faults shows which check
// comes first: in "SPRITE_SCALE 1, 0, 1 +" the zero factor is reported before the second
// expression is read.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sprite_Checks,
    ::testing::Values(
        // SCENE2D and the target.
        Check_Case{{"SCENE2D 0"}, "|1/(47) OBJECT number out of range"},
        Check_Case{{"SCENE2D 1 +"}, "|1/(46) Not correct expression in OBJECT number : "},
        Check_Case{{"SCENE2D 1", "SCENE2D 1"}, "|2/(62) OBJECT already defined"},
        Check_Case{{"SCENE2D 4", "SCENE2D 2", "PRINT NUMBER_SPRITE_TARGET; OBJECT_TYPE(2)"}, "427\n"},
        Check_Case{{"SPRITE_TARGET_IS 1 +"}, "|1/(46)"},
        Check_Case{{"SPRITE_TARGET_IS 36"}, "|1/(47)"},
        Check_Case{{"SPRITE_TARGET_IS 5"}, "|1/(51)"},
        Check_Case{{"BUTTON 5", "SPRITE_TARGET_IS 5"}, "|2/(50)"},
        Check_Case{{"SCENE2D 5", "SPRITE_TARGET_IS 0"}, "|2/(50)"},
        Check_Case{{"SCENE2D 4", "SCENE2D 2", "SPRITE_TARGET_IS 2", "SPRITE 1",
                    "PRINT NUMBER_SPRITE_TARGET; NUMBER_SPRITES"},
                   "21\n"},
        // SPRITE n.
        Check_Case{{"SPRITE 1"}, "|1/(90) No SCENE2D to receive this SPRITE"},
        Check_Case{{"SCENE2D 1", "SPRITE 0"}, "|2/(77) SPRITE number out of range"},
        Check_Case{{"SPRITE 0"}, "|1/(77)"}, // the number comes before the scene
        Check_Case{{"SCENE2D 1", "SPRITE 1 +"}, "|2/(54) Not correct expression in SPRITE number : "},
        Check_Case{{"SCENE2D 1", "SPRITE 1", "SPRITE 1"}, "|3/(91) SPRITE number already defined"},
        Check_Case{{"SCENE2D 1", "SPRITE 0.6", "PRINT SPRITE_EXISTS(1)"}, "1\n"},
        Check_Case{{"SCENE2D 1", "SPRITE 25", "SPRITE_SHOW 25", "PRINT NUMBER_SPRITES; SPRITE_EXISTS(25)"}, "11\n"},
        Check_Case{{"SPRITE 25", "SPRITE_SHOW 25"}, "|1/(90)"},
        Check_Case{{"LABEL CAUGHT", "ON_ERROR_GOTO CAUGHT", "SPRITE 25", "CAUGHT:", "PRINT ERROR_NUMBER",
                    "OFF_ERROR_GOTO", "SPRITE_SHOW 25"},
                   "90\n|7/(114)"}, // a raised Max_Sprites stays raised
        Check_Case{{"SCENE2D 1", "SPRITE 2000000000", "PRINT SPRITE_EXISTS(2000000000); NUMBER_SPRITES"}, "11\n"},
        // The common checks.
        Check_Case{{"SPRITE_SHOW 1 +"}, "|1/(54)"},
        Check_Case{{"SPRITE_SHOW 21"}, "|1/(77)"},
        Check_Case{{"SPRITE_SHOW 20.4"}, "|1/(77)"}, // tested before rounding
        Check_Case{{"SPRITE_SHOW 19.6"}, "|1/(114) SPRITE does not exist (not created)"},
        Check_Case{{"SPRITE_SHOW 0"}, "|1/(77)"},
        Check_Case{{"SPRITE_SHOW 0.2"}, "|1/(114)"},
        Check_Case{{"SPRITE_HIDE -1"}, "|1/(77)"},
        Check_Case{{"SPRITE_DELETE 1"}, "|1/(114)"},
        Check_Case{{"SPRITE_POSITION 1, 1 +, 0"}, "|1/(29) Not correct arithmetic expression : "},
        Check_Case{{"SPRITE_POSITION 1, 0, 1 +"}, "|1/(29)"},
        Check_Case{{"SPRITE_POSITION 1, 0, 0"}, "|1/(114)"},
        Check_Case{{"SPRITE_X_POSITION 21, 1 +"}, "|1/(77)"},
        Check_Case{{"SPRITE_Y_POSITION 1, 1 +"}, "|1/(29)"},
        Check_Case{{"SPRITE_FILE_LOAD 1, 3 +"}, "|1/(52) Not correct string expression : "},
        Check_Case{{"SPRITE_FILE_LOAD -1, \"x.bmp\""}, "|1/(77)"},
        Check_Case{{"SPRITE_FILE_LOAD 0, \"x.bmp\""}, "|1/(114)"},
        Check_Case{{"SCENE2D 1", "SPRITE_FILE_LOAD 0, \"x.bmp\""}, "|2/(114)"},
        Check_Case{{"SPRITE_IMAGE_LOAD 0, 1"}, "|1/(114)"},
        Check_Case{{"SPRITE_IMAGE_LOAD 1, 1 +"}, "|1/(46)"},
        Check_Case{{"SPRITE_IMAGE_LOAD 1, 36"}, "|1/(47)"},
        Check_Case{{"SPRITE_IMAGE_LOAD 1, -1"}, "|1/(47)"},
        Check_Case{{"SPRITE_IMAGE_LOAD 21, 36"}, "|1/(77)"},
        Check_Case{{"SCENE2D 1", "SPRITE 1", "SPRITE_FILE_LOAD 1, \"/no/such/file.bmp\""},
                   "|3/(99) Impossible to load the FILE"},
        Check_Case{{"SCENE2D 1", "SPRITE 1", "SPRITE_FILE_LOAD 1, \"/proc/self\""}, "|3/(99)"},
        Check_Case{{"SPRITE_SCALE 1, 2, 0"}, "|1/(79) Zero or negative value"},
        Check_Case{{"SPRITE_SCALE 1, 0, 1 +"}, "|1/(79)"}, // checked right after the first factor
        Check_Case{{"SPRITE_SCALE 1, 2, 1 +"}, "|1/(29)"},
        Check_Case{{"SPRITE_SCALE 1, 2, 2"}, "|1/(114)"},
        Check_Case{{"SPRITE_X_SCALE 1, -1"}, "|1/(79)"},
        Check_Case{{"SPRITE_Y_SCALE 1, 0"}, "|1/(79)"},
        Check_Case{{"SCENE2D 1", "SPRITE 1", "SPRITE_SCALE 1, 2, 0"}, "|3/(79)"},
        Check_Case{{"SPRITE_SHOW_ALL", "SPRITE_HIDE_ALL", "SPRITE_DELETE_ALL", "SPRITE_CREATE_HIDE",
                    "SPRITE_CREATE_SHOW", "PRINT NUMBER_SPRITES"},
                   "0\n"},
        // A sprite with no picture yet: in no box, 0 x 0 at 0, 0.
        Check_Case{{"SCENE2D 1", "SPRITE 1", "SPRITE_SCALE 1, 2, 2", "SPRITE_POSITION 1, 5, 6", "SPRITE_SHOW 1",
                    "PRINT SPRITE_WIDTH(1); SPRITE_HEIGHT(1); SPRITE_X_POSITION(1); SPRITE_Y_POSITION(1)"},
                   "0056\n"},
        Check_Case{{"SCENE2D 1", "SPRITE 1", "PICTURE 5", "2D_TARGET_IS 5", "IMAGE 6", "2D_IMAGE_COPY 6, 0, 0, 2, 2",
                    "SPRITE_IMAGE_LOAD 1, 6", "SPRITE_SCALE 1, 100000, 1"},
                   "|8/SPRITE_SCALE: a sprite of 200000 x 2 pixels is larger than 8192 pixels each way"},
        Check_Case{{"SCENE2D 1", "SPRITE 1", "PICTURE 5", "2D_TARGET_IS 5", "IMAGE 6", "2D_IMAGE_COPY 6, 0, 0, 2, 2",
                    "SPRITE_IMAGE_LOAD 1, 6", "SPRITE_Y_SCALE 1, 100000 * 100000"},
                   "|8/SPRITE_Y_SCALE: a sprite of 2 x 20000000000 pixels is larger than 8192 pixels each way"},
        // Functions.
        Check_Case{{"PRINT SPRITE_EXISTS(0); SPRITE_EXISTS(1); SPRITE_EXISTS(-1); SPRITE_EXISTS(99)"}, "0000\n"},
        Check_Case{{"PRINT SPRITE_X_POSITION(1)"},
                   "|1/(29) Not correct arithmetic expression : SPRITE does not exist (not created)"},
        Check_Case{{"PRINT SPRITE_WIDTH(21)"}, "|1/(29) Not correct arithmetic expression : SPRITE number out of range"},
        Check_Case{{"PRINT SPRITE_HEIGHT(-1)"}, "|1/(29) Not correct arithmetic expression : SPRITE number out of range"},
        Check_Case{{"PRINT SPRITE_Y_POSITION(0)"}, "|1/(29) Not correct arithmetic expression : SPRITE does not exist"},
        Check_Case{{"ERROR_FRENCH", "PRINT SPRITE_Y_POSITION(30)"},
                   "|2/(29) Expression arithm\xE9tique incorrecte : Num\xE9ro de SPRITE hors limites"},
        // A deleted scene: its sprites go, and it is no longer the target.
        Check_Case{{"SCENE2D 1", "SCENE2D 2", "SPRITE 1", "SPRITE_TARGET_IS 2", "SPRITE 2", "SPRITE_TARGET_IS 1",
                    "DELETE 1", "PRINT NUMBER_SPRITES; SPRITE_EXISTS(1); SPRITE_EXISTS(2); NUMBER_SPRITE_TARGET",
                    "SPRITE 3"},
                   "1010\n|9/(90)"},
        Check_Case{{"SCENE2D 1", "SCENE2D 2", "DELETE 1", "SPRITE_TARGET_IS 2", "SPRITE 3",
                    "PRINT NUMBER_SPRITE_TARGET; NUMBER_SPRITES"},
                   "21\n"},
        Check_Case{{"SCENE2D 1", "DELETE 1", "SCENE2D 3", "SPRITE 3", "PRINT NUMBER_SPRITE_TARGET; NUMBER_SPRITES"},
                   "31\n"},
        Check_Case{{"FORM 1", "COMMAND_TARGET_IS 1", "SCENE2D 2", "SPRITE 1", "SPRITE 2", "COMMAND_TARGET_IS 0",
                    "DELETE 1", "PRINT NUMBER_SPRITES; NUMBER_SPRITE_TARGET; OBJECT_EXISTS(2)"},
                   "000\n"},
        // STRETCH on other kinds.
        Check_Case{{"BUTTON 1", "STRETCH_ON 1"}, "|2/(50)"},
        Check_Case{{"SCENE2D 1", "STRETCH_ON 1", "STRETCH_OFF 1", "HIDE 1", "SHOW 1", "LEFT 1, 5", "PRINT LEFT(1)"},
                   "5\n"}),
    Name_From_Program{});

// ---- run reset

TEST(Sprite_Reset, EveryRunStartsWithNoSpritesAndTwentyNumbers) {
    Program_Runner runner;
    // SPRITE 30 raises the limit of the numbers above 20, and the output "12" is one sprite and
    // target 2. The run thus leaves each setting changed for the next one to reset.
    ASSERT_EQ(runner.Execute({"SCENE2D 1", "SCENE2D 2", "SPRITE_TARGET_IS 2", "SPRITE 30", "SPRITE_CREATE_HIDE",
                              "PRINT NUMBER_SPRITES; NUMBER_SPRITE_TARGET"}),
              "12\n");
    // The limit is still 30 after the run has ended: the reset belongs to the start of the next
    // run, not to the end of this one.
    EXPECT_EQ(runner.Run.Windows->Sprites.Max_Sprites, 30);
    // Cleared so that the output of the first run does not appear in the second outcome.
    runner.Host.Printed.clear();
    // Number 21 was within the raised limit of the first run. Error 77, and not 114, shows that
    // the limit itself is back at 20.
    EXPECT_EQ(runner.Execute({"PRINT NUMBER_SPRITES; NUMBER_SPRITE_TARGET", "SPRITE_SHOW 21"}), "00\n|2/(77) SPRITE number out of range");
    EXPECT_EQ(runner.Run.Windows->Sprites.Max_Sprites, 20);
    EXPECT_TRUE(runner.Run.Windows->Sprites.Sprite_Create_Visible);
    EXPECT_TRUE(runner.Run.Windows->Sprites.Sprite_Table.empty());
}

} // namespace
} // namespace kestrilon
