#include "actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Overshoots by a tenth.
constexpr float kOvershoot = 1.70158f;

/// The curve in the first half, and the curve turned about the middle in the second.
template <class Curve>
float inAndOut(Curve in, float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float back(float t, float overshoot)
{
    return t * t * ((overshoot + 1) * t - overshoot);
}

} // namespace

float sineIn(float t)
{
    return 1 - std::cos(t * kPi / 2);
}

float sineInOut(float t)
{
    return inAndOut(sineIn, t);
}

float exponentialIn(float t)
{
    return (std::exp2(10 * t) - 1) / 1023;
}

float exponentialInOut(float t)
{
    return inAndOut(exponentialIn, t);
}

float backIn(float t)
{
    return back(t, kOvershoot);
}

float backOut(float t)
{
    return 1 - backIn(1 - t);
}

float backInOut(float t)
{
    // Each half covers half the way, so it needs a deeper curve to overshoot as far.
    return inAndOut([](float half) { return back(half, 1.525f * kOvershoot); }, t);
}

float bounceOut(float t)
{
    // A fall of one unit of time, then three hops, each half as long as the one before.
    const float time = t * 2.75f;
    if (time < 1)
        return time * time;
    float start = 1;
    float length = 1;
    while (time > start + length && length > 0.25f) {
        start += length;
        length /= 2;
    }
    return 1 - (time - start) * (start + length - time);
}

float bounceInOut(float t)
{
    return inAndOut([](float half) { return 1 - bounceOut(1 - half); }, t);
}

Easing elasticOut(float period)
{
    return [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period); };
}

Easing out(float rate)
{
    return [rate](float t) { return std::pow(t, 1 / rate); };
}

} // namespace engine::ease
