/*
 * Splits an outline into convex pieces by cutting off triangles and then joining neighbours again.
 * `Decompose` first drops straight corners, refuses a ring that crosses itself and turns the rest
 * counter-clockwise. That order matters: the ear test takes a left turn as convex, and `Merge`
 * finds a shared edge by its running in opposite directions in the two rings.
 */
#include "engine/physics/decompose.h"

#include <algorithm>
#include <cmath>

namespace vantry {
namespace {

using Ring = std::vector<Vec2>;

/// Corners that turn less than this (twice their triangle's area) are straight.
constexpr float kStraight = 1e-6f;

// Twice the signed area of the triangle, positive for a left turn: (0, 0), (1, 0), (1, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Wedge(b - a, c - b);
}

Vec2 Before(const Ring& ring, std::size_t i) {
    return ring[(i + ring.size() - 1) % ring.size()];
}

Vec2 After(const Ring& ring, std::size_t i) {
    return ring[(i + 1) % ring.size()];
}

float TurnAt(const Ring& ring, std::size_t i) {
    return Turn(Before(ring, i), ring[i], After(ring, i));
}

void DropStraightCorners(Ring& ring) {
    for (std::size_t i = 0; i < ring.size();) {
        if (std::abs(TurnAt(ring, i)) > kStraight) {
            ++i;
        } else {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            // Removing a corner changes the turn at both its neighbours, so the check starts over.
            // A ring cut down to two points has no turn at either and empties entirely.
            i = 0;
        }
    }
}

bool CrossesItself(const Ring& ring) {
    // Whether the ends of `other` lie clearly on opposite sides of the line through `edge`. Edges
    // that share a corner give a product of zero, so neighbours need no special case.
    const auto separates = [&](std::size_t edge, std::size_t other) {
        const Vec2 from = ring[edge];
        const Vec2 to = After(ring, edge);
        return Turn(from, to, ring[other]) * Turn(from, to, After(ring, other)) < -kStraight * kStraight;
    };
    for (std::size_t i = 0; i < ring.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (separates(i, j) && separates(j, i)) return true;
        }
    }
    return false;
}

bool IsClockwise(const Ring& ring) {
    float area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) area += Wedge(ring[i], After(ring, i));
    return area < 0;
}

/// Whether the corner's triangle lies inside the ring, so that it can be cut off.
bool IsEar(const Ring& ring, std::size_t i) {
    const Vec2 a = Before(ring, i);
    const Vec2 b = ring[i];
    const Vec2 c = After(ring, i);
    return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](Vec2 point) {
               // Compared by position, so another ring point in the same place as one of the
               // triangle's corners does not block the ear.
               if (point == a || point == b || point == c) return false;
               return std::min({Turn(a, b, point), Turn(b, c, point), Turn(c, a, point)}) >= -kStraight;
           });
}

std::vector<Ring> Triangulate(Ring ring) {
    std::vector<Ring> triangles;
    while (ring.size() >= 3) {
        // Cutting along the shortest chord avoids slivers, whose tips snag whatever slides over them.
        const auto chord = [&](std::size_t i) { return glm::distance(Before(ring, i), After(ring, i)); };
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            if ((!best || chord(i) < chord(*best)) && IsEar(ring, i)) best = i;
        }
        // With no ear left, the triangles cut so far are thrown away too, so the caller gets
        // nothing rather than a partial cover.
        if (!best) return {};
        triangles.push_back({Before(ring, *best), ring[*best], After(ring, *best)});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(*best));
        DropStraightCorners(ring);
    }
    return triangles;
}

/// The union of two convex rings, when they share an edge and the union is one valid piece.
std::optional<Ring> Merge(Ring a, Ring b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto shared = std::ranges::find(b, a[i]);
        // In `a` the shared edge runs from the corner before `i` to `i`, in `b` the other way.
        // Exact comparison works because the corners are copies of the same outline points. Rings
        // P Q R and P R S match at P and join to P Q R S.
        if (shared == b.end() || After(b, static_cast<std::size_t>(shared - b.begin())) != Before(a, i)) continue;

        std::ranges::rotate(a, a.begin() + static_cast<std::ptrdiff_t>(i));
        std::ranges::rotate(b, shared);
        a.insert(a.end(), b.begin() + 2, b.end());
        // Straight corners go before the count, so that they don't use up places in the piece.
        DropStraightCorners(a);
        if (a.size() > Convex::kMaxPoints) return std::nullopt;
        for (std::size_t corner = 0; corner < a.size(); ++corner) {
            if (TurnAt(a, corner) < 0) return std::nullopt;
        }
        return a;
    }
    return std::nullopt;
}

void MergeNeighbours(std::vector<Ring>& rings) {
    for (std::size_t i = 0; i < rings.size(); ++i) {
        for (std::size_t j = i + 1; j < rings.size(); ++j) {
            if (std::optional<Ring> merged = Merge(rings[i], rings[j])) {
                rings[i] = std::move(*merged);
                rings.erase(rings.begin() + static_cast<std::ptrdiff_t>(j));
                // The grown ring may now fit one that it was refused before, so the search
                // restarts just after `i`.
                j = i;
            }
        }
    }
}

}  // namespace

std::vector<Convex> Decompose(std::vector<Vec2> outline) {
    DropStraightCorners(outline);
    if (CrossesItself(outline)) return {};
    if (IsClockwise(outline)) std::ranges::reverse(outline);

    std::vector<Ring> rings = Triangulate(std::move(outline));
    MergeNeighbours(rings);

    std::vector<Convex> pieces;
    for (const Ring& ring : rings) {
        Convex& piece = pieces.emplace_back();
        piece.count = static_cast<int>(ring.size());
        // The copy fits the fixed array: a triangle has three points, and `Merge` refuses more
        // than `kMaxPoints`.
        std::ranges::copy(ring, piece.points.begin());
    }
    return pieces;
}

}  // namespace vantry
