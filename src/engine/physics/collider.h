#pragma once

#include <optional>
#include <vector>

#include "engine/physics/convex.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace vantry {

class Body;
struct ColliderProxy;

/// A shape on its object's layer. It belongs to the nearest `Body` on its object or above; without one it stands still.
///
/// A solid collider blocks and raises `OnCollisionEnter`; a trigger only raises `OnTriggerEnter`, for solids and other
/// triggers alike. Two colliders never meet if they share a body or neither has one. Events come after the step, in the
/// order the colliders were enabled, to both sides: to the collider's object, then to its body's object.
///
/// What the physics mirrors of a collider is changed only through its setters, which tell the world: so a step need
/// not read the collider to learn that nothing has changed.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { Change(isTrigger_, trigger); }
    /// Null takes the body's material.
    const std::optional<PhysicsMaterial>& Material() const { return material_; }
    void SetMaterial(const std::optional<PhysicsMaterial>& material) { Change(material_, material); }

    /// The shape's centre, in the object's space.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { Reshape(offset_, offset); }

    /// The enabled body that carries this, or null.
    Body* AttachedBody() const;

    /// The shape as it lies in the world now, in convex pieces; none when it is scaled to nothing.
    std::vector<Convex> WorldPieces() const;
    /// The world rectangle around the shape.
    Rect Bounds() const;

    /// From now on the two pass through each other, and raise no events. Clones do not inherit this.
    void IgnoreCollision(Collider& other);
    bool Ignores(const Collider& other) const;

    void Describe(Fields& fields) override;

protected:
    /// Adds the shape's pieces, centred on the origin and then carried by `map`.
    virtual void AddPieces(const Affine& map, Pieces& pieces) const = 0;

    /// Writes a field that the shape depends on.
    template <class T>
    void Reshape(T& field, const T& value) {
        if (field == value) return;
        field = value;
        ++revision_;
        NoteChange();
    }

private:
    friend class ContactEvents;
    friend struct ColliderProxy;

    void OnEnable() override;
    void OnDisable() override;

    /// Replaces `pieces` with the shape under a map from the object's space.
    void MapPieces(const Affine& map, Pieces& pieces) const;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        NoteChange();
    }
    /// Tells the proxy that the next step has to look at the collider again.
    void NoteChange();

    bool isTrigger_ = false;
    std::optional<PhysicsMaterial> material_;
    /// Counts the changes to the shape.
    unsigned revision_ = 0;
    Vec2 offset_{0};
    std::vector<Ref<Collider>> ignored_;
    ColliderProxy* proxy_ = nullptr;
};

/// The other side of a contact between solid colliders.
struct Collision {
    Collider& collider;
    /// Null for something that stands still.
    Body* body;
    /// The body's object, or the collider's when it has no body.
    SceneObject& object;
};

}  // namespace vantry
