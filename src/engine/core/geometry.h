/*
 * Provides the plane geometry as small float values: points, sizes, scale factors, boxes and
 * affine maps. Maps chain with `*`, the inner one on the right, and carry points forward by a call
 * and back by `undo`. A box sent through a map comes out as an upright box again, so it can be
 * tested with the same `contains` and `meets`.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A place or a displacement; y points up.
struct Point {
    float x = 0, y = 0;

    constexpr Point() = default;
    // The two numbers may differ in type, as in {400, 1.5}, and no narrowing error arises, because
    // the cast is explicit.
    constexpr Point(Number auto right, Number auto up) : x(static_cast<float>(right)), y(static_cast<float>(up)) {}

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
};

inline float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
// A share of 0 gives `from` and 1 gives `to`; values beyond these go on along the line. From (0,
// 10) to (10, 30), a share of 0.25 gives (2.5, 15).
constexpr Point lerp(Point from, Point to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto across, Number auto up)
        : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    constexpr Point middle() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// Factors along the two axes; one number stands for both.
struct Scale {
    float x = 1, y = 1;

    constexpr Scale() = default;
    // Not explicit, so a bare number can be given where a Scale is wanted.
    constexpr Scale(Number auto both) : Scale(both, both) {}
    constexpr Scale(Number auto across, Number auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    friend constexpr bool operator==(Scale, Scale) = default;
};

/// Axis-aligned, edges included. One with no area contains and meets nothing.
struct Rect {
    Point origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point middle() const { return origin + size.middle(); }
    // Negative sizes count as empty too.
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

    constexpr bool contains(Point point) const {
        return !empty() && point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool meets(const Rect& other) const {
        // Boxes that only touch do meet: one from 0 to 10 and one from 10 to 20 share the edge at
        // 10.
        return !empty() && !other.empty() && left() <= other.right() && other.left() <= right() &&
               bottom() <= other.top() && other.bottom() <= top();
    }
};

/// An affine map, given by where it takes the two unit steps and the origin.
struct Transform {
    // The defaults map each point to itself.
    Point xAxis{1, 0}, yAxis{0, 1}, origin;

    constexpr Point operator()(Point point) const { return along(point) + origin; }
    // Leaves the origin out, as a displacement has no place: moving a map shifts where points
    // land, not how long steps are.
    constexpr Point along(Point step) const { return xAxis * step.x + yAxis * step.y; }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        // The axes are steps and go through `along`, while the origin is a place and takes the
        // whole map. If `outer` doubles and adds (10, 0), an inner origin of (5, 0) ends at (20,
        // 0).
        return {outer.along(inner.xAxis), outer.along(inner.yAxis), outer(inner.origin)};
    }

    /// The point that maps to `image`; infinitely far away when the map has collapsed.
    constexpr Point undo(Point image) const {
        // Zero when both axes lie on one line, and then there is nothing to divide by. With axes
        // (2, 0) and (0, 4) and origin (10, 10), the image (14, 18) gives an area of 8, a step of
        // (4, 8) and the point (2, 2).
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return {INFINITY, INFINITY};
        const Point step = image - origin;
        return {(step.x * yAxis.y - step.y * yAxis.x) / area, (step.y * xAxis.x - step.x * xAxis.y) / area};
    }

    /// The smallest box around the image of `rect`.
    Rect around(const Rect& rect) const {
        const Point across = xAxis * rect.size.width;
        const Point up = yAxis * rect.size.height;
        // Absolute values keep the size positive for turned and mirrored maps. A 4 by 2 box under
        // a quarter turn has across (0, 4) and up (-2, 0), so it becomes 2 by 4. An affine map
        // takes middle to middle, which places the result.
        const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
        return {(*this)(rect.middle()) - size.middle(), size};
    }
};

struct Color {
    std::uint8_t red = 255, green = 255, blue = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
