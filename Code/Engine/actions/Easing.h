// Easings: curves from (0, 0) to (1, 1) that bend the time of an action.
#pragma once

#include <functional>

namespace engine {

using Easing = std::function<float(float)>;

namespace ease {

float sineIn(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceOut(float t);
float bounceInOut(float t);
Easing elasticOut(float period = 0.3f);
/// Starts fast and slows down; a rate of 1 is linear.
Easing out(float rate);

} // namespace ease
} // namespace engine
