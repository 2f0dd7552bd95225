/*
 * Keeps a collider's proxy in the physics world up to date and works out its shape in world space.
 * Setters and ignored pairs mark the proxy as changed, while the derived classes supply the convex
 * pieces for a given map.
 */
#include "engine/physics/collider.h"

#include "engine/core/service.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"

namespace vantry {

Body* Collider::AttachedBody() const {
    for (SceneObject* object = &Object(); object; object = object->Parent()) {
        Body* body = object->GetComponent<Body>();
        // A disabled body does not end the search; one further up can still carry the collider.
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

std::vector<Convex> Collider::WorldPieces() const {
    Pieces pieces;
    MapPieces(Object().WorldMatrix(), pieces);
    return {pieces.begin(), pieces.end()};
}

Rect Collider::Bounds() const {
    const std::vector<Convex> pieces = WorldPieces();
    // A shape without pieces still has a place: a rectangle of no size at its centre.
    return pieces.empty() ? Rect::Around(Object().WorldMatrix().Point(offset_), Vec2(0)) : BoundsOf(pieces);
}

void Collider::IgnoreCollision(Collider& other) {
    if (Ignores(other)) return;
    // The pair is recorded on both sides, so either collider can be asked, and both proxies are
    // marked.
    for (const auto& [one, another] : {std::pair(this, &other), std::pair(&other, this)}) {
        std::erase(one->ignored_, Ref<Collider>());
        one->ignored_.emplace_back(another);
        ++one->revision_;
        one->NoteChange();
    }
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::any_of(ignored_, [&](const Ref<Collider>& ignored) { return ignored.Get() == &other; });
}

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger_);
    fields("material", material_);
    fields("offset", offset_);
}

void Collider::OnEnable() {
    proxy_ = &Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (!proxy_) return;
    std::exchange(proxy_, nullptr)->collider = nullptr;
    Service<PhysicsWorld>().NoteDisabled();
}

void Collider::NoteChange() {
    if (proxy_) proxy_->changed = true;
}

void Collider::MapPieces(const Affine& map, Pieces& pieces) const {
    pieces.clear();
    // The offset moves only the origin. At scale 2, an offset of (1, 0) shifts the shape by 2
    // along the object's x axis.
    AddPieces({map.x, map.y, map.Point(offset_)}, pieces);
}

}  // namespace vantry
