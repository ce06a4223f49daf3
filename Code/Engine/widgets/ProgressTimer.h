// A bar: a sprite that shows a percentage of its picture, from one edge on.
#pragma once

#include "scene/Sprite.h"

namespace engine {

class ProgressTimer : public Sprite {
public:
    enum class Fill { FromLeft, FromBottom };

    /// Starts empty.
    static ProgressTimer* create(const std::string& picture, Fill fill)
    {
        return make<ProgressTimer>(picture, fill);
    }
    ProgressTimer(const std::string& picture, Fill fill)
        : Sprite(SpriteFrame::fromPicture(picture)), fill(fill)
    {
    }

    float percentage() const { return percent; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);

protected:
    void draw(const Canvas& canvas) const override;

private:
    Fill fill;
    float percent = 0;
};

} // namespace engine
