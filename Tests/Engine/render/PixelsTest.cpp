/*
 * Renders small scenes for real and compares single pixels with colours worked out by hand. The
 * fixture lays an opaque white layer under everything, so a see-through pixel reads as white and a
 * blend can be computed against 255. Pictures are written into the package before the sprites that
 * load them by name, and colorAt() then captures the frame and reads one point. Points count y
 * from the bottom, as the scene does.
 */
#include "Engine/EngineTest.h"

#include "render/SpriteFrameCache.h"
#include "render/sdl/Surface.h"
#include "widgets/RenderTexture.h"
#include "widgets/ScrollView.h"

#include <SDL_image.h>

namespace engine {
namespace {

using namespace testing;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// The margin of 3 per channel absorbs rounding in the blending: an exact 73.7 passes as 74. Alpha
// is not compared.
MATCHER_P(IsAbout, color, "")
{
    return std::abs(arg.r - color.r) <= 3 && std::abs(arg.g - color.g) <= 3 && std::abs(arg.b - color.b) <= 3;
}

/// On the real renderer, over a white stage.
class PixelsTest : public EngineTest {
protected:
    void SetUp() override
    {
        // Set first, so that the base SetUp() already sees it.
        options.hasPixels = true;
        EngineTest::SetUp();
        stage->add(ColorLayer::create(kWhite, kOpaque));
    }

    /// A picture whose left and right halves are two colours, 0xAARRGGBB with straight alpha.
    void writeHalves(const std::string& name, int side, std::uint32_t left, std::uint32_t right) const
    {
        const SurfacePtr surface =
            ownSurface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
        const SDL_Rect leftHalf{0, 0, side / 2, side};
        // SDL_FillRect overwrites without blending, so the alpha is stored as given. The whole
        // square takes the right colour first and the left half is then painted over it; the other
        // order would lose the left colour.
        SDL_FillRect(surface.get(), nullptr, right);
        SDL_FillRect(surface.get(), &leftHalf, left);
        // Writing an empty file yields the full path, which the PNG then overwrites.
        IMG_SavePNG(surface.get(), package.write(name, "").c_str());
    }

    // The capture counts rows from the top of a frame 200 pixels high, so y 0 is row 199.
    Color colorAt(int x, int y) const { return capture().colorAt(x, 199 - y); }
};

TEST_F(PixelsTest, ASpotlightPunchesItsHoleThroughTheDarkLayer)
{
    writeHalves("dark.png", 200, 0x80000000, 0x80000000);
    writeHalves("hole.png", 40, 0x00000000, 0xff000000);
    Sprite* dark = Sprite::create("dark.png");
    Sprite* hole = Sprite::create("hole.png");
    dark->setPosition({100, 100});
    hole->setPosition({50, 150});
    hole->setOpacity(215);
    // The hole replaces what is under it, alpha included: the result is source times source alpha,
    // plus nothing of the dark layer.
    hole->setBlend({BlendFactor::SourceAlpha, BlendFactor::Zero});
    stage->add(RenderTexture::create({200, 200}), {100, 100})->paint({dark, hole});

    EXPECT_THAT(colorAt(40, 150), IsAbout(kWhite));
    // Opacity 215 scales the sprite's alpha, and the blend multiplies by that alpha again: 215 *
    // 215 / 255 is about 181, which leaves 255 - 181 = 74 of the white. Counted once it would
    // leave 40.
    EXPECT_THAT(colorAt(60, 150), IsAbout(Color{74, 74, 74})) << "opacity counts twice";
    EXPECT_THAT(colorAt(40, 50), IsAbout(Color{127, 127, 127}));
}

TEST_F(PixelsTest, DestinationAlphaPaintsOnlyWhereSomethingIs)
{
    writeHalves("letter.png", 100, 0xffffff00, 0x00000000);
    writePicture("pattern.png", 100, 100, 0x0000ff);
    Sprite* letter = Sprite::create("letter.png");
    Sprite* pattern = Sprite::create("pattern.png");
    letter->setPosition({50, 50});
    pattern->setPosition({50, 50});
    // Blue is scaled by the alpha already in the texture, and as the pattern is opaque nothing of
    // the yellow remains. The left half turns blue; the right half has alpha 0 and stays
    // see-through.
    pattern->setBlend({BlendFactor::DestinationAlpha, BlendFactor::OneMinusSourceAlpha});
    stage->add(RenderTexture::create({100, 100}), {50, 50})->paint({letter, pattern});
    EXPECT_THAT(colorAt(25, 50), IsAbout(kBlue));
    EXPECT_THAT(colorAt(75, 50), IsAbout(kWhite));
}

TEST_F(PixelsTest, AScrollViewClipsItsContentAndNothingAfterIt)
{
    auto* view = stage->add(ScrollView::create({100, 50}, ScrollView::Direction::Vertical), {20, 30});
    view->content()->add(ColorLayer::create(kRed, kOpaque), {-100, -100});
    stage->add(ColorLayer::create(kBlue, kOpaque, {10, 10}), {300, 100});
    // The view covers x 20 to 119 and y 30 to 79, so two opposite corners are tested from inside
    // and from just outside. The blue square is added after the view and lies outside it, so it
    // shows only if the clipping has ended.
    for (const auto& [x, y, color] : {std::tuple{20, 30, kRed},
                                      {119, 79, kRed},
                                      {19, 30, kWhite},
                                      {20, 29, kWhite},
                                      {120, 79, kWhite},
                                      {119, 80, kWhite},
                                      {305, 105, kBlue}})
        EXPECT_THAT(colorAt(x, y), IsAbout(color)) << x << ", " << y;
}

TEST_F(PixelsTest, ContentScaleAndDesignResolutionSizeAPictureThatIsCachedOnce)
{
    writePicture("red.png", 40, 40, 0xff0000);
    // Held by a Ref because it is never added to the stage and has to outlive runFrame().
    const Ref<Sprite> before = Sprite::create("red.png");
    director().setContentScale(2);
    director().setDesignResolution({100, 100});
    Sprite* sprite = stage->add("red.png", {50, 50});
    // At content scale 2 the 40 pixels are 20 points. The 100 by 100 design fills 400 by 200
    // pixels, so the sprite covers x 160 to 239 and y 80 to 119.
    runFrame();
    // 20 points, stretched four times across and twice up.
    EXPECT_THAT(colorAt(160, 80), IsAbout(kRed));
    EXPECT_THAT(colorAt(239, 119), IsAbout(kRed));
    EXPECT_THAT(colorAt(159, 80), IsAbout(kWhite));
    EXPECT_THAT(colorAt(239, 120), IsAbout(kWhite));
    EXPECT_EQ(sprite->frame().texture, before->frame().texture);
}

TEST_F(PixelsTest, SoftEdgesHaveNoDarkFringe)
{
    writeHalves("edge.png", 4, 0xffffffff, 0x00000000);
    stage->place("edge.png", kCenter)->setScale(40);
    // The middle of the picture is where opaque white blends into transparent black. Interpolating
    // colour and alpha separately would give half-covering grey, about 191 over white, instead of
    // 255.
    EXPECT_THAT(colorAt(200, 100), IsAbout(kWhite));
}

TEST_F(PixelsTest, BarsFramesMirroringAndTintShowTheRightPart)
{
    writeHalves("flag.png", 100, 0xffff0000, 0xff0000ff);
    writeList("sheet.plist",
              "<key>texture</key><string>flag.png</string><key>frames</key><dict><key>right</key><dict>"
              "<key>x</key><integer>50</integer><key>width</key><integer>50</integer>"
              "<key>height</key><integer>100</integer></dict></dict>");
    stage->add(ProgressTimer::create("flag.png", ProgressTimer::Fill::FromLeft), {50, 50})->setPercentage(40);
    stage->add(ProgressTimer::create("flag.png", ProgressTimer::Fill::FromBottom), {150, 50})
        ->run(progressTo(1, 60));
    stage->add("flag.png", {50, 150})->setMirrored(true);
    spriteFrameCache().addSheet("sheet.plist");
    stage->add(Sprite::create(spriteFrameCache().get("right")), {225, 150})->setColor({255, 255, 128});
    // Halfway through its second, the bar that runs to 60 stands at 30 percent, so its edge is at
    // y 30.
    wait(0.5);

    // The bar at 40 percent ends at x 40. Mirroring brings the blue half to the left. The frame
    // holds only the blue half, and the tint multiplies 255 by 128 / 255.
    for (const auto& [x, y, color] : {std::tuple{38, 50, kRed},
                                      {42, 50, kWhite},
                                      {110, 28, kRed},
                                      {110, 32, kWhite},
                                      {10, 150, kBlue},
                                      {205, 150, Color{0, 0, 128}}})
        EXPECT_THAT(colorAt(x, y), IsAbout(color)) << x << ", " << y;
}

TEST_F(PixelsTest, TheFadeCoversTheWholeFrameWhileTheDesignResolutionChanges)
{
    stage->add(ColorLayer::create(kRed, kOpaque, {200, 200}));
    director().setDesignResolution({100, 50});
    director().replaceScene(Scene::create(ColorLayer::create(kBlue, kOpaque)), 1);
    runFrame();
    // A quarter of the one-second fade is half of its first part, in which the old scene goes to
    // white; in the second part the new one emerges from white.
    wait(0.25);
    EXPECT_THAT(colorAt(199, 0), IsAbout(Color{255, 127, 127}));
    // The red layer is still 200 pixels wide. Laid out anew for the 100 by 50 design it would
    // cover this point.
    EXPECT_THAT(colorAt(200, 0), IsAbout(kWhite)) << "the old scene keeps its own layout";
    wait(0.5);
    EXPECT_THAT(colorAt(399, 199), IsAbout(Color{127, 127, 255}));
    wait(0.25);
    EXPECT_THAT(colorAt(399, 199), IsAbout(kBlue));
}

TEST_F(PixelsTest, ATruncatedPictureIsNamedOnceAndShowsNothing)
{
    writePicture("whole.png", 64, 64);
    package.write("cut.png", readFile(package.path() + "/whole.png")->substr(0, 60));
    // Placed twice to show that the second use of a broken picture adds no second error.
    stage->place("cut.png", kCenter);
    stage->place("cut.png", kCenter);
    EXPECT_THAT(drawn(), IsEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cut.png")));
}

} // namespace
} // namespace engine
