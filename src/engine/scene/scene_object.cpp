/*
 * Keeps the scene tree in order: who owns whom, who is active and who is destroyed. Each parent
 * owns its children, and an object changes hands through LeaveParent and Adopt, which also keep
 * its transform version running on. Those two tell no component anything, so their callers refresh
 * the activity afterwards. Destruction first makes the tree inactive, then gives the last calls,
 * then retires it, and only then hands over the memory.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/service.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace vantry {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (!parent) parent = &Service<Stage>().ActiveRoot();
    parent->RequireAlive();
    SceneObject& object = parent->Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.RefreshActivity();
    return object;
}

std::string SceneObject::Path() const {
    // Parent() is null at the top of a scene, so the name of the unseen root is left out.
    return Parent() ? Parent()->Path() + "/" + name_ : name_;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw ArgumentOutOfRangeError("layer");
    // Setting the layer it already has calls nobody.
    if (std::exchange(layer_, layer) == layer) return;
    for (Component* component : GetComponents<Component>()) component->Call(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    // Refreshed even if the switch did not change, which a freshly adopted clone relies on.
    RefreshActivity();
}

bool SceneObject::IsTemplate() const {
    return IsWithin(Service<Stage>().TemplateRoot());
}

void SceneObject::Destroy() {
    Service<Stage>().DestroyAtEndOfFrame(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    After(*this, seconds, [this] { Destroy(); });
}

void SceneObject::DestroyNow() {
    // Stops a callback from destroying the object a second time while this call is under way. An
    // object retired along with its parent is not marked as dying, and is caught by the other
    // test.
    if (std::exchange(dying_, true) || IsDestroyed()) return;
    // With the dying mark set, this makes the whole tree inactive before the last calls.
    RefreshActivity();
    // References stay good until every component of the tree has had its last call.
    for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) component->SayGoodbye();
    RetireTree();
    // Leaving the parent hands over ownership, so the memory outlives this call. A root has no
    // parent to leave.
    if (parent_) Service<Stage>().Bury(LeaveParent());
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    RequireAlive();
    if (!parent) parent = &Root();
    parent->RequireAlive();
    // Also true when the parent is this object itself. Without the check the tree would own itself
    // in a ring.
    if (parent->IsWithin(*this)) throw InvalidArgumentError(fmt::format("{} cannot be put under itself", Path()));

    // World values are worked out through the old parent, so they are read before leaving it.
    const Vec2 position = Position();
    const Vec2 scale = Scale();
    const float rotation = Rotation();
    parent->Adopt(LeaveParent());
    if (keep == Keep::WorldPlacement) {
        const Vec2 inherited = parent->Scale() * Foreshortening();
        // A world scale of 6 under an inherited 2 becomes a local 3. If either inherited axis is 0
        // there is nothing to divide by, and the local scale stays.
        if (inherited.x != 0 && inherited.y != 0) SetLocalScale(scale / inherited);
        SetPose(position, rotation);
    }
    RefreshActivity();
    for (Component* component : GetComponentsInChildren<Component>()) component->Call(&Component::OnParentChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// Needs an object with a parent, so it is not for a root.
void SceneObject::SetSiblingIndex(int index) {
    RequireAlive();
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    // Moving A in [A, B, C, D] to index 2 gives [B, C, A, D]; the others keep their order. The
    // next line is the same for a move towards the front.
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
}

void SceneObject::MoveToLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Searches level by level, so a nearer match wins over a deeper one; this object's own name is not
// compared. For "panel/title", a panel without a title below it is passed over and the search goes
// on.
SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (std::deque<const SceneObject*> queue{this}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->children_) {
            queue.push_back(child.get());
            if (child->name_ != name) continue;
            if (slash == std::string_view::npos) return child.get();
            if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

Component& SceneObject::AddComponent(ComponentFactory factory) {
    Component& component = Attach(factory);
    Wake(component);
    return component;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw InvalidOperationError(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void SceneObject::RequireAlive() const {
    if (IsDestroyed()) throw DeadReferenceError(fmt::format("use of the destroyed object {}", name_));
}

// The component is left asleep, so that the caller can fill its fields before Wake.
Component& SceneObject::Attach(ComponentFactory factory) {
    RequireAlive();
    Component& component = *components_.emplace_back(factory());
    unheard_ = 0;
    component.object_ = this;
    component.factory_ = factory;
    return component;
}

void SceneObject::Wake(Component& component) {
    component.Reconcile();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    // The child's version goes on from where it was, not from where the new parent's is.
    const std::uint32_t version = child->TransformVersion();
    child->parent_ = this;
    // A whole version of 7 under a parent at 3 gives an own part of 4, which MarkMoved raises to
    // 5, so the whole is 8. If the parent's is larger the subtraction wraps, and the unsigned sum
    // wraps back.
    child->transformVersion_ = version - TransformVersion();
    child->MarkMoved();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise delete the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    // Takes in the parts of those above while they can still be reached, so the whole version is
    // the same without a parent.
    transformVersion_ = TransformVersion();
    parent_ = nullptr;
    return self;
}

SceneObject& SceneObject::Root() const {
    return parent_ ? parent_->Root() : const_cast<SceneObject&>(*this);
}

void SceneObject::RefreshActivity() {
    // The whole tree changes before any component hears of it, so that one which wakes finds the others.
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected) component->Reconcile();
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    // A tree without a parent is inactive unless it is a root, so a clone stays quiet while it is
    // being built.
    const bool active = activeSelf_ && !dying_ && (isRoot_ || (parent_ && parent_->activeInHierarchy_));
    // Objects below depend on those above only through this flag, so if it stays the same the walk
    // can stop here.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) {
        // Routines end during the marking, before any component is told of the change.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->MarkActivity(affected);
}

void SceneObject::RetireTree() {
    // Works from the bottom up: children, then components, then the object itself.
    for (SceneObject* child : Children()) child->RetireTree();
    for (Component* component : GetComponents<Component>()) component->Retire();
    Retire();
}

}  // namespace vantry
