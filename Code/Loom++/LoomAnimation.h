// Still pictures out of frame animations.
#pragma once

#include "Loom++.h"
#include "render/SpriteFrame.h"

namespace lolly {

/// Null when there is no animation or it has no such frame.
const SpriteFrame* spriteFrameFromAnimation(const Animation* animation, int index);

} // namespace lolly
