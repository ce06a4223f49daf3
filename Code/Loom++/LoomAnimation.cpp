/*
 * Hands out a pointer into the animation's own frames, good only while they stay put; an empty
 * animation fails the assertion.
 */
#include "LoomAnimation.h"

namespace lolly {

const SpriteFrame* spriteFrameFromAnimation(const Animation* animation, int index)
{
    if (!animation)
        return nullptr;
    LoomAssert(!animation->frames.empty(), "The animation does not have valid frames");
    return index >= 0 && index < std::ssize(animation->frames) ? &animation->frames[index] : nullptr;
}

} // namespace lolly
