/*
 * Converts between physics metres, points and map pixels, and draws random numbers from a range.
 */
#include "levels/LevelSupport.h"

#include "base/Random.h"
#include "core/Skyloft.h"

namespace lolly {

b2Vec2 toMeters(Point points)
{
    const Point meters = points / Skyloft::getPixelsPerMeter();
    return {meters.x, meters.y};
}

Point toPoints(b2Vec2 meters)
{
    return Point{meters.x, meters.y} * Skyloft::getPixelsPerMeter();
}

float pointsPerMapPixel()
{
    // On a retina screen, two map pixels make one point.
    return LoomApp::isRetina() ? 0.5f : 1.0f;
}

float randomBetween(float low, float high)
{
    return low + (high - low) * randomFraction();
}

} // namespace lolly
