// Points, sizes, rectangles and the transforms between node spaces.
#pragma once

#include <array>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr float lengthSquared() const { return x * x + y * y; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }
    friend constexpr Size operator/(Size a, float divisor) { return {a.width / divisor, a.height / divisor}; }

    /// The point at fractions of this size.
    constexpr Point at(float x, float y) const { return {x * width, y * height}; }
    constexpr Point center() const { return at(0.5f, 0.5f); }
};

/// The corners of a four-sided shape: bottom left, bottom right, top left, top right.
using Corners = std::array<Point, 4>;

/// Edges belong to a rectangle: it contains them, and rectangles that touch intersect.
struct Rect {
    Point origin;
    Size size;

    static Rect around(const Corners& corners);

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    /// The point of the rectangle nearest to `point`.
    Point clamp(Point point) const;
};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    static constexpr Transform shift(Point by) { return {.origin = by}; }
    static Transform turnAndScale(float degreesClockwise, float scaleX, float scaleY);

    constexpr Point apply(Point point) const { return xAxis * point.x + yAxis * point.y + origin; }
    Corners apply(const Rect& rect) const;

    /// A map that flattens the plane has no inverse; its stand-in sends every point far away.
    Transform inverse() const;
    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const;
};

} // namespace engine
