// The real renderer: a window and SDL's OpenGL renderer, showing the frame letterboxed.
#pragma once

#include "render/Renderer.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

enum class WindowMode {
    Windowed,
    Fullscreen,
    /// Needs no display and shows nothing.
    Offscreen
};

class SdlRenderer : public Renderer {
public:
    /// Throws std::runtime_error with a line for the user when there is no display or no OpenGL.
    SdlRenderer(const std::string& title, Size frameSize, WindowMode mode);
    ~SdlRenderer() override;

    TexturePtr loadTexture(const std::string& fullPath) override;
    TexturePtr createTexture(const Bitmap& bitmap) override;
    TexturePtr paintTexture(Size pixels, const DrawList& quads) override;
    void present(const DrawList& quads) override;
    Bitmap capture(const DrawList& quads) override;

    /// Keeps the window answering, for a host that takes its input from elsewhere.
    static void dropWindowEvents();

    SDL_Window* window() const;
    SDL_Renderer* handle() const;

    struct Device;

private:
    void draw(const DrawList& quads, int clearAlpha);
    void drawBatch(const Quad& style);

    Size frameSize;
    /// Shared so that a texture which outlives the renderer can tell.
    std::shared_ptr<Device> device;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

} // namespace engine
