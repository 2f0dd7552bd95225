#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/math.h"

namespace vantry {

/// A convex hull grown by a radius: one point is a circle, two a capsule, more a counter-clockwise polygon.
struct Convex {
    static constexpr int kMaxPoints = 8;

    int count = 0;
    float radius = 0;
    std::array<Vec2, kMaxPoints> points{};

    static Convex Circle(Vec2 centre, float radius) { return {1, radius, {centre}}; }
    static Convex Capsule(Vec2 from, Vec2 to, float radius) { return {2, radius, {from, to}}; }

    std::span<const Vec2> Points() const { return {points.data(), static_cast<std::size_t>(count)}; }
    Rect Bounds() const;
    Vec2 Centre() const;
    /// The radius of a circle about `Centre` that fits inside.
    float InnerRadius() const;
};

/// Where a travelling circle first meets a shape.
struct Impact {
    float distance = 0;  ///< How far the circle's centre travelled; zero when it started in touch.
    Vec2 normal{0};      ///< Points out of the shape.
};

/// The signed area of the parallelogram of two vectors: positive when `b` turns left from `a`.
inline float Wedge(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The ground that a rectangle covers while it travels by `motion`.
inline Rect Swept(const Rect& rect, Vec2 motion) {
    return rect.Joined({rect.min + motion, rect.max + motion});
}

/// A shape of any form, as the union of its convex pieces.
using Shape = std::span<const Convex>;

/// The pieces of a shape as a collider keeps them. Most shapes are one piece, which is held in place, so that a walk
/// over many colliders reads no further memory for it; a shape of more lies on the heap, all side by side. The first
/// piece's count, radius and first point come within the first 32 bytes.
class Pieces {
public:
    Pieces() = default;
    Pieces(Pieces&& other) noexcept
        : many_(std::move(other.many_)),
          count_(std::exchange(other.count_, 0)),
          room_(std::exchange(other.room_, 0)),
          one_(other.one_) {}
    Pieces& operator=(Pieces&& other) noexcept {
        many_ = std::move(other.many_);
        count_ = std::exchange(other.count_, 0);
        room_ = std::exchange(other.room_, 0);
        one_ = other.one_;
        return *this;
    }

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    const Convex* begin() const { return count_ > 1 ? many_.get() : &one_; }
    const Convex* end() const { return begin() + count_; }
    Convex* begin() { return count_ > 1 ? many_.get() : &one_; }
    Convex* end() { return begin() + count_; }
    const Convex& front() const { return *begin(); }
    Convex& front() { return *begin(); }
    operator Shape() const { return {begin(), count_}; }

    /// Keeps the room that was made, for the next pieces.
    void clear() { count_ = 0; }
    void push_back(const Convex& piece);

private:
    std::unique_ptr<Convex[]> many_;
    std::uint32_t count_ = 0;
    std::uint32_t room_ = 0;
    Convex one_;
};

/// The rectangle around a shape of one piece or more.
Rect BoundsOf(Shape shape);

/// Whether `a` touches `b`, where it is or anywhere on its way to `motion` further on.
bool Overlap(Shape a, Shape b, Vec2 motion = Vec2(0));

/// Moves a circle (a point when `radius` is zero) by `length` along the unit vector `direction`.
std::optional<Impact> CastCircle(Vec2 origin, float radius, Vec2 direction, float length, Shape shape);

}  // namespace vantry
