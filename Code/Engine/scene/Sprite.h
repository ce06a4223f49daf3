// A picture on stage, placed by its centre. One that cannot be loaded has no size and shows nothing.
#pragma once

#include "render/SpriteFrame.h"
#include "scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create(const std::string& picture) { return create(SpriteFrame::fromPicture(picture)); }
    static Sprite* create(const SpriteFrame& frame = {}) { return make<Sprite>(frame); }
    explicit Sprite(const SpriteFrame& frame);

    /// Swaps the texture and keeps the rectangle, so the two pictures should share a size.
    void setPicture(const std::string& picture);
    /// Shows another frame and takes its size.
    void setFrame(const SpriteFrame& frame);
    const SpriteFrame& frame() const { return shownFrame; }

    bool isMirrored() const { return mirrored; }
    /// Mirrors the picture left to right; children stay as they are.
    void setMirrored(bool isMirrored) { mirrored = isMirrored; }
    void setBlend(Blend factors) { blend = factors; }

protected:
    void draw(const Canvas& canvas) const override;
    /// Draws the picture from its lower left corner up to `fractions` of its size.
    void drawPart(const Canvas& canvas, Point fractions) const;

private:
    float pixelsPerPoint;
    SpriteFrame shownFrame;
    Blend blend;
    bool mirrored = false;
};

} // namespace engine
