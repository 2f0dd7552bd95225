#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantry {

class Component;

/// Makes a default component of one type. Each component keeps the factory that made it, so that it can be cloned.
using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// What stays the same when an object is given another parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// A node of the scene tree: a name, a placement, components and children. Its parent owns it.
class alignas(64) SceneObject final : public Entity {
public:
    /// Makes an empty, active object under `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string Path() const override;

    const std::string& Tag() const { return tag_; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // Life

    /// The object's own switch.
    bool ActiveSelf() const { return activeSelf_; }
    /// Whether the object and all above it are switched on, in a loaded scene.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Components wake, are enabled or are disabled during the call. Going inactive ends their routines.
    void SetActive(bool active);

    /// Whether this is part of a template: a tree that never wakes, and is there to be copied.
    bool IsTemplate() const;

    /// Destroys the object and everything under it at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Destroys it during the call. It is safe in the object's own callbacks: memory is kept until the frame ends.
    void DestroyNow();

    // Tree

    /// Null for an object at the top of its scene.
    SceneObject* Parent() const { return parent_ && !parent_->isRoot_ ? parent_ : nullptr; }
    /// Makes this the last child of `parent`; with null, moves it to the top of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPlacement);
    /// The unseen object that holds the top of this object's scene, and bears its name.
    SceneObject& Root() const;
    /// Whether this is `ancestor` or lies under it.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so the tree may be changed while it is walked.
    std::vector<SceneObject*> Children() const;

    int SiblingIndex() const;
    /// An index past either end means that end.
    void SetSiblingIndex(int index);
    void MoveToLastSibling();

    /// The nearest object below this one with that name, active or not, or null. In "panel/title", each name is
    /// looked for below the one before.
    SceneObject* Find(std::string_view path) const;

    // Placement. Angles are in degrees, counter-clockwise. The 2D setters leave the third dimension alone.

    Vec2 LocalPosition() const { return localPosition_; }
    float LocalRotation() const { return localEuler_.z; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec2 position) { SetLocalPosition3D({position, localPosition_.z}); }
    void SetLocalRotation(float degrees) { SetLocalEuler({localEuler_.x, localEuler_.y, degrees}); }
    void SetLocalScale(Vec2 scale) { SetLocalScale3D({scale, localScale_.z}); }

    /// An object whose world matrix is stale works out only this part of it, which a move after each physics step
    /// leaves stale.
    Vec2 Position() const { return worldStale_ ? StalePosition() : world_.origin; }
    /// With `Position` and `Scale` it gives `WorldMatrix`, unless a turned child of an unevenly scaled parent is
    /// skewed.
    float Rotation() const;
    /// The product of the scales down to this object; negative along a mirrored axis.
    Vec2 Scale() const;
    void SetPosition(Vec2 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }
    void SetRotation(float degrees);
    void SetPose(Vec2 position, float degrees);

    // The third dimension is seen head-on: depth is only stored, and a turn about x or y foreshortens, so that half a
    // turn mirrors.

    Vec3 LocalPosition3D() const { return localPosition_; }
    Vec3 LocalEuler() const { return localEuler_; }
    Vec3 LocalScale3D() const { return localScale_; }
    Vec3 Position3D() const;
    Vec3 Euler() const;
    void SetLocalPosition3D(Vec3 position) {
        if (std::exchange(localPosition_, position) != position) MarkMoved();
    }
    void SetLocalEuler(Vec3 degrees);
    void SetLocalScale3D(Vec3 scale);
    void SetPosition3D(Vec3 position);
    void SetEuler(Vec3 degrees);

    Affine LocalMatrix() const;
    const Affine& WorldMatrix() const {
        if (worldStale_) RefreshWorld();
        return world_;
    }
    Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const {
        const Affine& world = WorldMatrix();
        if (std::exchange(inverseStale_, false)) inverseWorld_ = world.Inverse();
        return inverseWorld_.Point(worldPoint);
    }

    /// Changes whenever this object or one above it is moved, turned, scaled or given another parent: each such change
    /// adds one to it.
    std::uint32_t TransformVersion() const {
        std::uint32_t version = 0;
        for (const SceneObject* object = this; object; object = object->parent_) version += object->transformVersion_;
        return version;
    }
    /// What this object's own moves have added to `TransformVersion`; for a caller that knows the whole version
    /// already, and that nothing above has moved since.
    std::uint32_t OwnTransformVersion() const { return transformVersion_; }

    /// For physics: how far the last step moved and turned this object in the world. Zero ends the blending.
    void SetStepMotion(Vec2 moved, float turnedDegrees) {
        stepMove_ = moved;
        stepTurn_ = turnedDegrees;
    }
    /// Where to draw: `WorldMatrix`, blended between the last two physics steps.
    Affine DrawMatrix() const;

    // Components. `T` may be a base class or an interface. Lists are in tree order.

    /// Adds a component. On an active object it wakes during the call, after `configure` has set it up.
    template <class T, class Configure>
    T& AddComponent(Configure configure) {
        T& component = static_cast<T&>(Attach(&MakeComponent<T>));
        configure(component);
        Wake(component);
        return component;
    }
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    Component& AddComponent(ComponentFactory factory);

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_.at(static_cast<std::size_t>(index)); }

    /// The first `T` on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The first `T` on this object, which must have one: otherwise an `InvalidOperationError`.
    template <class T>
    T& Require() const {
        T* found = GetComponent<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// The first `T` on this object or below it.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children_) {
            if (!child->IsSearched(inactive)) continue;
            if (T* found = child->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    /// Every `T` on this object and below it. Skipping goes by each child's own switch, so it works in templates too.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        CollectBelow(found, inactive);
        return found;
    }

    /// The first `T` on this object or above it.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->parent_) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Component;
    friend class Cloner;
    friend class ContactEvents;
    friend class Stage;

    explicit SceneObject(std::string name);

    bool IsSearched(Inactive inactive) const { return activeSelf_ || inactive == Inactive::Include; }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    template <class T>
    void CollectBelow(std::vector<T*>& found, Inactive inactive) const {
        Collect(found);
        for (const auto& child : children_) {
            if (child->IsSearched(inactive)) child->CollectBelow(found, inactive);
        }
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void RequireAlive() const;

    Component& Attach(ComponentFactory factory);
    static void Wake(Component& component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();

    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void RetireTree();

    // Inline, because after each physics step every body's object is moved.
    void MarkMoved() {
        ++transformVersion_;
        MarkStale();
    }
    // A world matrix is worked out only after its parent's, so below a stale object every object is stale already.
    void MarkStale() {
        if (std::exchange(worldStale_, true) || !std::exchange(freshChildren_, false)) return;
        MarkChildrenStale();
    }
    void MarkChildrenStale();
    void RefreshWorld() const;
    /// The origin that `RefreshWorld` would work out, by the same sums.
    Vec2 StalePosition() const {
        // Foreshortening and scale bend the axes only, and the origin of a local matrix is the local position.
        const Vec2 local(localPosition_);
        return parent_ ? parent_->WorldMatrix().Point(local) : local;
    }
    Vec2 Foreshortening() const;
    float TurnSign() const;

    // An object starts a cache line, and what a move reads and writes fills the second one: the first holds what the
    // base class needs, and the children, which a move seldom visits.
    std::vector<std::unique_ptr<SceneObject>> children_;
    SceneObject* parent_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    /// The unseen object that holds the top of a scene, or the templates.
    bool isRoot_ = false;
    bool dying_ = false;
    /// The object's own part of `TransformVersion`, which adds up the parts of those above it, so that a move need not
    /// reach the objects below.
    std::uint32_t transformVersion_ = 1;
    mutable bool worldStale_ = true;
    /// Whether a child may have worked out its world matrix since they were last all made stale. When none has, a move
    /// need not visit them.
    mutable bool freshChildren_ = false;
    /// The contact callbacks that none of the components takes, as far as contact events have found out, so that an
    /// event of such a kind need not visit them. Adding a component clears it.
    std::uint8_t unheard_ = 0;
    Vec3 localPosition_{0};
    Vec2 stepMove_{0};
    float stepTurn_ = 0;
    Vec3 localEuler_{0};
    Vec3 localScale_{1};
    mutable float worldRotation_ = 0;
    mutable Affine world_;
    mutable Vec2 worldScale_{1};
    /// `world_` undone, kept because every body below a parent is placed through it after each physics step.
    mutable Affine inverseWorld_;
    mutable bool inverseStale_ = true;

    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

}  // namespace vantry
