/*
 * Copies a tree of scene objects in two passes. The first builds every object with its default
 * components, off to the side, and records which entity became which. The second copies the
 * described fields and uses that record to turn references within the tree towards the copy. Only
 * then is the tree given to its parent, placed and switched on, so no component wakes half filled.
 */
#include "engine/scene/instantiate.h"

#include <unordered_map>

#include "engine/core/service.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"

namespace vantry {

/// Makes one copy of a tree and remembers which entity became which.
class Cloner {
public:
    SceneObject& Clone(const SceneObject& source, const Placement& placement) {
        SceneObject& parent = placement.parent ? *placement.parent : Service<Stage>().ActiveRoot();
        source.RequireAlive();
        parent.RequireAlive();

        // Every twin must exist before any field is copied, as a reference may lead to an object
        // that comes later in the tree.
        std::unique_ptr<SceneObject> tree = CopyTree(source);
        for (const auto& [from, to] : components_) CopyFields(*from, *to);

        SceneObject& copy = parent.Adopt(std::move(tree));
        if (placement.position) copy.SetPosition(*placement.position);
        if (placement.rotation) copy.SetRotation(*placement.rotation);
        // This comes last because it is what wakes the copy, which by then has its fields and its
        // placement. It is needed even when the switch keeps its value: adopting a tree does not
        // work out its activity.
        copy.SetActive(placement.active.value_or(source.activeSelf_));
        return copy;
    }

    Entity* CounterpartOf(EntityId id) const {
        // A null from the lookup matches nothing, as no key is null. The caller then leaves the
        // reference as it was copied.
        const auto found = counterparts_.find(id.Find());
        return found == counterparts_.end() ? nullptr : found->second;
    }

private:
    std::unique_ptr<SceneObject> CopyTree(const SceneObject& source) {
        std::unique_ptr<SceneObject> copy(new SceneObject(source.name_));
        counterparts_[&source] = copy.get();
        copy->tag_ = source.tag_;
        copy->layer_ = source.layer_;
        copy->activeSelf_ = source.activeSelf_;
        copy->localPosition_ = source.localPosition_;
        copy->localEuler_ = source.localEuler_;
        copy->localScale_ = source.localScale_;
        for (const auto& component : source.components_) {
            // Attach does not wake the twin, whose fields still have their defaults here.
            Component& twin = copy->Attach(component->factory_);
            twin.enabled_ = component->enabled_;
            counterparts_[component.get()] = &twin;
            components_.emplace_back(component.get(), &twin);
        }
        for (const auto& child : source.children_) copy->Adopt(CopyTree(*child));
        return copy;
    }

    // Pairs the two lists by position, which is why a Describe must list the same fields for every
    // object of a type. Both lists are members, so clearing them keeps their storage for the next
    // component.
    void CopyFields(Component& from, Component& to) {
        from_.fields_.clear();
        to_.fields_.clear();
        from.Describe(from_);
        to.Describe(to_);
        for (std::size_t i = 0; i < to_.fields_.size(); ++i) {
            const Fields::Field& field = to_.fields_[i];
            field.operations->copy(from_.fields_.at(i).address, field.address);
            // The copy has just brought over the source's references, so remapping can only follow
            // it.
            field.operations->remap(field.address, *this);
        }
    }

    std::unordered_map<const Entity*, Entity*> counterparts_;
    std::vector<std::pair<Component*, Component*>> components_;
    Fields from_;
    Fields to_;
};

Entity* detail::CounterpartOf(EntityId id, const Cloner& cloner) {
    return cloner.CounterpartOf(id);
}

SceneObject& Instantiate(const SceneObject& source, const Placement& placement) {
    return Cloner().Clone(source, placement);
}

SceneObject& Instantiate(std::string_view templateName, const Placement& placement) {
    return Instantiate(Templates::Load(templateName), placement);
}

Component& detail::InstantiateComponent(const Component& source, const Placement& placement) {
    if (source.IsDestroyed()) ThrowDeadReference(true);
    // Kept in a variable, since its record is asked for the twin after the copy is made.
    Cloner cloner;
    cloner.Clone(source.Object(), placement);
    return *static_cast<Component*>(cloner.CounterpartOf(source.Id()));
}

}  // namespace vantry
