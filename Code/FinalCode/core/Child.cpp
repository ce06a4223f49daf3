/*
 * Builds a child's body with its face and mouth box, and the chewing animation that a screen plays
 * on the face.
 */
#include "core/Child.h"

#include "scene/ColorLayer.h"

namespace lolly {

Child::Child(std::string kidId) : BaseItem("Child", "child", std::move(kidId))
{
    price = 0.99f;
}

Animation Child::getEatingAnimation() const
{
    // Two frames of 0.25 s, run three times, make the 1.5 s.
    return {.frames = {SpriteFrame::fromPicture(picture("chewing_1")),
                       SpriteFrame::fromPicture(picture("chewing_2"))},
            .secondsPerFrame = 0.25f,
            .loops = 3,
            .restoresFrame = true};
}

Sprite* Child::getChildSprite()
{
    bodySprite = Sprite::create(getInGameImageName());
    faceSprite = bodySprite->place(getNormalImageName(), {0.525f, 0.53f}, 1);

    const Size mouthSize{0.6f * faceSprite->width(), 0.4f * faceSprite->height()};
    // Opacity 0 hides the box. For a face of 100 by 100 it measures 60 by 40, and it is attached
    // to the body, where the tag finds it.
    bodySprite->place(ColorLayer::create({255, 0, 0}, 0, mouthSize), {0.38f, 0.4f}, 2)->setTag(kMouthBoxTag);
    return bodySprite;
}

std::string Child::picture(const std::string& pose) const
{
    return "RestaurantScene/Characters/" + assetId + "/" + pose + ".png";
}

} // namespace lolly
