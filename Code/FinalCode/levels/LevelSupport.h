// The units, collision categories and small helpers that everything in a level shares.
#pragma once

#include "Loom++.h"
#include "base/Geometry.h"

#include <box2d/box2d.h>

#include <cstdint>

namespace lolly {

inline constexpr std::uint16_t kTileCategory = 0x0001;
inline constexpr std::uint16_t kSolidCategory = 0x0002;
inline constexpr std::uint16_t kSensorCategory = 0x0004;
inline constexpr std::uint16_t kEverythingMask = 0xFFFF;
inline constexpr std::uint16_t kNonSolidMask = kEverythingMask & ~kSolidCategory;

b2Vec2 toMeters(Point points);
Point toPoints(b2Vec2 meters);
float pointsPerMapPixel();

float randomBetween(float low, float high);

} // namespace lolly
