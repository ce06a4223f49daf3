// What the engine adds to a frame: the same background and 300 sprites, drawn through the engine
// and through bare SDL calls.

#include "Engine.h"
#include "bench/Stage.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>

namespace lolly {
namespace {

constexpr int kSpriteCount = 300;
constexpr int kSpriteOpacity = 160;

struct Placing {
    Point position;
    float degrees;
};

// The generator keeps its default seed, so both benchmarks get the same 300 placings. Each takes
// three numbers in order: x, y and the turn.
std::vector<Placing> placings()
{
    std::mt19937 chance;
    std::uniform_real_distribution<float> fraction;
    std::vector<Placing> all(kSpriteCount);
    for (Placing& each : all)
        each = {{kBenchFrame.width * fraction(chance), kBenchFrame.height * fraction(chance)},
                360 * fraction(chance)};
    return all;
}

Bitmap filled(int width, int height, std::uint32_t pixel)
{
    // Widened before multiplying, so that the product is not computed as an int.
    return {width, height, std::vector(std::size_t(width) * height, pixel)};
}

Bitmap backgroundPicture()
{
    // The top byte is alpha, here fully opaque. At 1264 by 710 in a frame of 1280 by 720, the
    // centred picture leaves 8 pixels free at each side and 5 above and below.
    return filled(1264, 710, 0xff8fd8ff);
}

Bitmap spritePicture()
{
    // Alpha 0xc0, 192 of 255, so each sprite has to be blended with what lies under it.
    return filled(64, 64, 0xc0c04070);
}

void engineFrame(benchmark::State& state)
{
    Driver& driver = stage();
    // The stage is shared with other benchmarks, so scale and resolution are set here, not taken
    // as found.
    director().setContentScale(1);
    director().setDesignResolution(kBenchFrame);
    Layer* layer = Layer::create();
    layer->place(Sprite::create(SpriteFrame::fromTexture(renderer().createTexture(backgroundPicture()))),
                 kCenter);
    // One texture serves all the sprites, as in the bare version.
    const SpriteFrame frame = SpriteFrame::fromTexture(renderer().createTexture(spritePicture()));
    for (const Placing& placing : placings()) {
        Sprite* sprite = layer->add(Sprite::create(frame), placing.position);
        sprite->setRotation(placing.degrees);
        sprite->setOpacity(kSpriteOpacity);
    }
    director().replaceScene(Scene::create(layer));

    // Only the loop is timed; building the scene is not. Waiting for the drawing inside it counts
    // the rasterising in the frame that caused it.
    for ([[maybe_unused]] auto iteration : state) {
        driver.runFrame();
        driver.runtime().present();
        finishDrawing();
    }
}

// Collects rectangles that share one texture and draws them all with a single SDL call.
struct BareBatch {
    BareBatch(const Bitmap& picture, SDL_BlendMode mode)
        : size(picture.size()),
          texture(SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width,
                                    picture.height))
    {
        // The last argument is the bytes in a row, four to a pixel: 5056 for the background.
        SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, mode);
    }

    // A copy would destroy the same texture a second time.
    BareBatch(const BareBatch&) = delete;
    ~BareBatch() { SDL_DestroyTexture(texture); }

    void add(const Placing& placing, Uint8 opacity)
    {
        const Transform transform =
            Transform::shift(placing.position) * Transform::turnAndScale(placing.degrees, 1, 1);
        // Taken before the corners are added, so that it is the index of the first of them.
        const int first = static_cast<int>(vertices.size());
        for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            // Corners are measured from the middle of the picture, so it turns about its centre.
            const Point point = transform.apply(size.at(corner.x, corner.y) - size.center());
            // SDL counts y downwards from the top: a point at 700 is drawn at 20.
            vertices.push_back(
                {{point.x, kBenchFrame.height - point.y}, {255, 255, 255, opacity}, {corner.x, corner.y}});
        }
        // Two triangles share the corners between them. The second rectangle starts at 4 and adds
        // 4, 5, 6 and 6, 5, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }

    void draw() const
    {
        // For the sprites that is 1200 vertices and 1800 indices.
        SDL_RenderGeometry(sdl(), texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    Size size;
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

void bareFrame(benchmark::State& state)
{
    // Called for its effect: it launches the game whose SDL renderer sdl() returns, so it must
    // come before the first BareBatch.
    stage();
    BareBatch background(backgroundPicture(), SDL_BLENDMODE_NONE);
    background.add({kBenchFrame.center(), 0}, kOpaque);
    BareBatch sprites(spritePicture(), SDL_BLENDMODE_BLEND);
    for (const Placing& placing : placings())
        sprites.add(placing, kSpriteOpacity);

    // The background goes first, since SDL paints in the order of the calls.
    for ([[maybe_unused]] auto iteration : state) {
        SDL_RenderClear(sdl());
        background.draw();
        sprites.draw();
        SDL_RenderPresent(sdl());
        finishDrawing();
    }
}

// Both report milliseconds for a frame, so the difference between them is the engine's share.
BENCHMARK(engineFrame)->Name("Frame/Engine")->Unit(benchmark::kMillisecond);
BENCHMARK(bareFrame)->Name("Frame/Bare")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lolly
