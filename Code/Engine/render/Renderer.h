// The seam through which all drawing leaves: a frame is a list of textured quads.
#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "render/Bitmap.h"

#include <memory>
#include <optional>

namespace engine {

class Object;

class Texture {
public:
    explicit Texture(Size pixels) : pixels(pixels) {}
    virtual ~Texture() = default;

    const Size pixels;
};

using TexturePtr = std::shared_ptr<const Texture>;

enum class BlendFactor : std::uint8_t { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha };

/// The factors apply to colours that are already multiplied by their alpha.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    friend bool operator==(Blend, Blend) = default;
};

struct Quad {
    /// Null for plain colour.
    const Texture* texture = nullptr;
    /// Pixels from the target's top left.
    Corners corners;
    /// For each corner, fractions of the texture from its top left.
    Corners texturePoints;
    Color color = kWhite;
    std::uint8_t opacity = kOpaque;
    Blend blend;
    std::optional<Rect> clip;
    /// The node that drew it.
    const Object* source = nullptr;
};

using DrawList = std::vector<Quad>;

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Throws std::runtime_error with the reason for a file that is no whole picture.
    virtual TexturePtr loadTexture(const std::string& fullPath) = 0;
    virtual TexturePtr createTexture(const Bitmap& bitmap) = 0;
    /// A texture that shows the quads on transparent black.
    virtual TexturePtr paintTexture(Size pixels, const DrawList& quads) = 0;

    /// Shows the quads on black.
    virtual void present(const DrawList& quads) = 0;
    /// What present() would show, at the size of the frame.
    virtual Bitmap capture(const DrawList& quads) = 0;
};

Renderer& renderer();

} // namespace engine
