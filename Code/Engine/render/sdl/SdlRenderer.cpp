/*
 * Draws lists of quads through SDL's renderer, to the window, into a texture or into a bitmap.
 * Each route chooses a render target and runs the same pass, which clears it, gathers neighbouring
 * quads of like texture, blend and clip in shared vertex and index buffers, and sends them off as
 * one geometry call whenever the style changes. Only neighbours are merged, so the order of the
 * list is kept. Textures refer to the device weakly and may outlive the renderer.
 */
#include "render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// The message is copied into the exception before unwinding destroys a device and makes further
// SDL calls.
[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Rounds to the nearest integer with halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int whole(float pixels)
{
    return static_cast<int>(std::lround(pixels));
}

// The table is indexed by the enum's value, so its order must follow the declaration of
// BlendFactor.
SDL_BlendFactor toSdl(BlendFactor factor)
{
    constexpr SDL_BlendFactor kFactors[] = {SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                            SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                            SDL_BLENDFACTOR_DST_ALPHA};
    return kFactors[static_cast<int>(factor)];
}

SDL_BlendMode toSdl(Blend blend)
{
    const SDL_BlendFactor source = toSdl(blend.source);
    const SDL_BlendFactor destination = toSdl(blend.destination);
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// Compares what drawBatch sets once for a whole batch. Colour and opacity may differ, because they
// travel in the vertices.
bool sharesBatch(const Quad& a, const Quad& b)
{
    return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip;
}

} // namespace

struct SdlRenderer::Device {
    // Undoes creation in reverse order. The null checks serve a renderer whose constructor threw
    // half-way, since the device is complete by then and is still destroyed.
    ~Device()
    {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

namespace {

class SdlTexture : public Texture {
public:
    // In the initialisers `device` is the shared pointer passed in, which hides the weak member of
    // the same name.
    SdlTexture(const std::shared_ptr<SdlRenderer::Device>& device, Size pixels, SDL_TextureAccess access)
        : Texture(pixels),
          device(device),
          handle(SDL_CreateTexture(device->renderer, SDL_PIXELFORMAT_ARGB8888, access, whole(pixels.width),
                                   whole(pixels.height)))
    {
        if (!handle)
            fail("Cannot make a texture");
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    }

    ~SdlTexture() override
    {
        // A renderer takes its textures with it.
        if (!device.expired())
            SDL_DestroyTexture(handle);
    }

    // Weak, so that a texture somebody still holds does not keep the window open.
    std::weak_ptr<SdlRenderer::Device> device;
    SDL_Texture* handle;
    // Only createTexture sets this, after looking at the pixels. Painted textures stay false and
    // are therefore blended.
    bool isOpaque = false;
};

} // namespace

SdlRenderer::SdlRenderer(const std::string& title, Size frameSize, WindowMode mode)
    : frameSize(frameSize), device(std::make_shared<Device>())
{
    const bool isOffscreen = mode == WindowMode::Offscreen;
    // SDL reads these hints while it starts up, so they must be set before the video subsystem and
    // the renderer are made. Without this one SDL would turn an interrupt signal into a quit
    // event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Override priority wins even over a driver named in the environment, whereas a window on a
    // display respects that choice.
    if (isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv(SDL_HINT_VIDEODRIVER))
        // Left to itself, SDL would fall back to a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("No display to open a window on");

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == WindowMode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    device->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      whole(frameSize.width), whole(frameSize.height), flags);
    if (!device->window)
        fail("Cannot open a window");
    // SDL's own software renderer has no custom blend factors, so it must not be chosen.
    device->renderer = SDL_CreateRenderer(device->window, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                              (isOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!device->renderer)
        fail("Cannot start OpenGL");
    // Quads are placed in frame pixels whatever size the window has. A 960x640 frame in a
    // 1920x1200 window is scaled by 1.875 to 1800x1200, which leaves a bar of 60 pixels on either
    // side.
    SDL_RenderSetLogicalSize(device->renderer, whole(frameSize.width), whole(frameSize.height));
}

// Defined here because destroying the vertex buffer needs the complete SDL_Vertex, which the
// header only declares.
SdlRenderer::~SdlRenderer() = default;

// Pumping answers the window system, and flushing keeps the queue from filling up. Events of every
// kind are lost, quit requests included.
void SdlRenderer::dropWindowEvents()
{
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

SDL_Window* SdlRenderer::window() const
{
    return device->window;
}

SDL_Renderer* SdlRenderer::handle() const
{
    return device->renderer;
}

TexturePtr SdlRenderer::loadTexture(const std::string& fullPath)
{
    return createTexture(Bitmap::load(fullPath));
}

// SDL refuses a texture without width or height, so an empty bitmap ends in an exception.
TexturePtr SdlRenderer::createTexture(const Bitmap& bitmap)
{
    auto texture = std::make_shared<SdlTexture>(device, bitmap.size(), SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture->handle, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    // Alpha is the top byte of an ARGB pixel. A single pixel such as 0x80FFFFFF makes the whole
    // texture count as translucent.
    texture->isOpaque =
        std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == kOpaque; });
    return texture;
}

// Clears to alpha 0, so whatever the quads leave uncovered stays transparent. While a texture is
// the target SDL sets the logical size aside, and coordinates count the texture's own pixels.
TexturePtr SdlRenderer::paintTexture(Size pixels, const DrawList& quads)
{
    auto texture = std::make_shared<SdlTexture>(device, pixels, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(handle(), texture->handle);
    draw(quads, 0);
    SDL_SetRenderTarget(handle(), nullptr);
    return texture;
}

void SdlRenderer::present(const DrawList& quads)
{
    draw(quads, kOpaque);
    SDL_RenderPresent(handle());
}

// Draws as present does but into a texture of the frame's size, so the result does not depend on
// the size of the window.
Bitmap SdlRenderer::capture(const DrawList& quads)
{
    const SdlTexture target(device, frameSize, SDL_TEXTUREACCESS_TARGET);
    Bitmap bitmap{whole(frameSize.width), whole(frameSize.height)};
    bitmap.pixels.resize(std::size_t(bitmap.width) * bitmap.height);
    SDL_SetRenderTarget(handle(), target.handle);
    draw(quads, kOpaque);
    const int status = SDL_RenderReadPixels(handle(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                                            bitmap.width * 4);
    // The window becomes the target again before the status is looked at, so that a throw does not
    // leave later drawing aimed at a destroyed texture.
    SDL_SetRenderTarget(handle(), nullptr);
    if (status != 0)
        fail("Cannot read the frame");
    return bitmap;
}

// Expects both buffers to be empty and leaves them so, since drawBatch clears them after each
// flush.
void SdlRenderer::draw(const DrawList& quads, int clearAlpha)
{
    SDL_SetRenderDrawColor(handle(), 0, 0, 0, clearAlpha);
    SDL_RenderClear(handle());

    // The quad gathered last. It stands for the style of everything waiting in the buffers and is
    // null while nothing waits.
    const Quad* style = nullptr;
    for (const Quad& quad : quads) {
        // A fully faded quad is skipped unless its destination factor is Zero, because that one
        // still wipes out what lies beneath.
        const bool isUnseen = quad.opacity == 0 && quad.blend.destination != BlendFactor::Zero;
        if (isUnseen ||
            (quad.clip && (whole(quad.clip->size.width) < 1 || whole(quad.clip->size.height) < 1)))
            continue;
        // The waiting quads must go out before this one joins the buffers, or they would be drawn
        // in its style.
        if (style && !sharesBatch(*style, quad))
            drawBatch(*style);
        style = &quad;

        // Multiplies the channel by the opacity, rounding to nearest: 200 at opacity 128 gives
        // (25600 + 127) / 255 = 100.
        const auto faded = [&](int channel) {
            return static_cast<Uint8>((channel * quad.opacity + 127) / 255);
        };
        const SDL_Color color{faded(quad.color.r), faded(quad.color.g), faded(quad.color.b), quad.opacity};
        const int first = static_cast<int>(vertices.size());
        for (int corner = 0; corner < 4; ++corner)
            vertices.push_back({{quad.corners[corner].x, quad.corners[corner].y},
                                color,
                                {quad.texturePoints[corner].x, quad.texturePoints[corner].y}});
        // Two triangles share the edge between corners 1 and 2, so the corners must run in a
        // zigzag and not around the quad. The second quad of a batch starts at 4 and adds 4, 5, 6,
        // 6, 5, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    // The last batch has no successor that would flush it.
    if (style)
        drawBatch(*style);
}

void SdlRenderer::drawBatch(const Quad& style)
{
    // The cast is unchecked, so textures in the quads must have been made by this kind of
    // renderer.
    const auto* texture = static_cast<const SdlTexture*>(style.texture);
    // Not blending a background saves a software rasteriser much of its frame.
    const bool coversAll =
        style.blend == Blend{} && (!texture || texture->isOpaque) &&
        std::ranges::all_of(vertices, [](const SDL_Vertex& v) { return v.color.a == kOpaque; });
    // One vertex that is not opaque is enough to have the whole batch blended.
    const SDL_BlendMode mode = coversAll ? SDL_BLENDMODE_NONE : toSdl(style.blend);
    // SDL takes the mode from the texture for textured geometry and from the renderer for plain
    // geometry.
    if (texture)
        SDL_SetTextureBlendMode(texture->handle, mode);
    else
        SDL_SetRenderDrawBlendMode(handle(), mode);

    if (style.clip) {
        const SDL_Rect clip{whole(style.clip->minX()), whole(style.clip->minY()),
                            whole(style.clip->size.width), whole(style.clip->size.height)};
        SDL_RenderSetClipRect(handle(), &clip);
    }
    SDL_RenderGeometry(handle(), texture ? texture->handle : nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    // The clip would otherwise stay in force for later batches that have none.
    if (style.clip)
        SDL_RenderSetClipRect(handle(), nullptr);
    // The next batch counts its indices from 0 again.
    vertices.clear();
    indices.clear();
}

} // namespace engine
