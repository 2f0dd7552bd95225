#pragma once

#include "engine/physics/collider.h"

namespace vantry {

/// A rectangle.
class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { Reshape(size_, size); }

    void Describe(Fields& fields) override;

private:
    void AddPieces(const Affine& map, Pieces& pieces) const override;

    Vec2 size_{1};
};

/// A circle. It stays round under an uneven scale, and takes the greater of the two.
class CircleCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Reshape(radius_, radius); }

    void Describe(Fields& fields) override;

private:
    void AddPieces(const Affine& map, Pieces& pieces) const override;

    float radius_ = 0.5f;
};

enum class CapsuleDirection { Vertical, Horizontal };

/// A rectangle whose two ends are half circles; a circle when it is shorter than it is thick.
class CapsuleCollider final : public Collider {
public:
    /// The whole shape's, ends included.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { Reshape(size_, size); }
    CapsuleDirection Direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction) { Reshape(direction_, direction); }

    void Describe(Fields& fields) override;

private:
    void AddPieces(const Affine& map, Pieces& pieces) const override;

    Vec2 size_{0.5f, 1};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

/// The inside of an outline of either winding, concave or not. An outline that crosses itself is logged and is empty.
class PolygonCollider final : public Collider {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(const std::vector<Vec2>& points);

    void Describe(Fields& fields) override;

private:
    void AddPieces(const Affine& map, Pieces& pieces) const override;

    std::vector<Vec2> points_;
    mutable std::optional<std::vector<Convex>> localPieces_;
};

}  // namespace vantry
