/*
 * Carries out the rectangle and transform operations that the header only declares. The y axis
 * points up, so the bottom of a rectangle is its smallest y. Transform::apply() turns a rectangle
 * into four corners, and Rect::around() gives the upright rectangle that encloses them.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Rect Rect::around(const Corners& corners)
{
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {{left, bottom}, {right - left, top - bottom}};
}

bool Rect::contains(Point point) const
{
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const
{
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const
{
    // Both corners of the other rectangle are pulled into this one. If the two lie apart, the
    // corners land on the same edge: 20 to 30 against 0 to 10 gives 10 and 10, a width of 0.
    const Point low = clamp(other.origin);
    const Point high = clamp({other.maxX(), other.maxY()});
    return {low, {high.x - low.x, high.y - low.y}};
}

Point Rect::clamp(Point point) const
{
    // The lower bound is applied last and so wins when the size is negative, a case in which
    // std::clamp would be undefined.
    return {std::max(minX(), std::min(point.x, maxX())), std::max(minY(), std::min(point.y, maxY()))};
}

Transform Transform::turnAndScale(float degreesClockwise, float scaleX, float scaleY)
{
    if (degreesClockwise == 0)
        return {{scaleX, 0}, {0, scaleY}};
    const float radians = degreesClockwise * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // At 90 degrees the x axis lands on (0, -1), pointing down, which is clockwise with y up.
    return {Point{cosine, -sine} * scaleX, Point{sine, cosine} * scaleY};
}

Corners Transform::apply(const Rect& rect) const
{
    const Point corner = apply(rect.origin);
    const Point across = xAxis * rect.size.width;
    const Point up = yAxis * rect.size.height;
    return {corner, corner + across, corner + up, corner + across + up};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-12f)
        return {{}, {}, {-1e6, -1e6}};
    Transform inverted{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant};
    // The origin is still zero here, so apply() uses the inverted axes alone. Scaling by 2 with
    // origin (10, 0) inverts to scaling by 0.5 with origin (-5, 0).
    inverted.origin = -inverted.apply(origin);
    return inverted;
}

Transform Transform::operator*(const Transform& inner) const
{
    const Transform linear{xAxis, yAxis};
    // Axes are directions and must not be shifted; only the inner origin is a point and takes the
    // outer origin too.
    return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), apply(inner.origin)};
}

} // namespace engine
