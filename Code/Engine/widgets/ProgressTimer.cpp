/*
 * Turns a percentage into the fraction of the sprite's width or height that drawPart shows.
 */
#include "widgets/ProgressTimer.h"

#include <algorithm>

namespace engine {

void ProgressTimer::setPercentage(float percentage)
{
    // NaN fails the comparison and so becomes 0, like negative values.
    percent = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressTimer::draw(const Canvas& canvas) const
{
    const float share = percent / 100;
    drawPart(canvas, fill == Fill::FromLeft ? Point{share, 1} : Point{1, share});
}

} // namespace engine
