/*
 * Owns the root objects and drives the life of components from their first call to the release of
 * their memory. Enlist notes a newly enabled component for Start and for the repeated calls it
 * uses. RunStarts then marks it started, which Run requires before calling it. Destroyed entities
 * are buried first, and ReleaseMemory frees them after clearing the call lists.
 */
#include "engine/scene/stage.h"

namespace vantry {

// The kept root is made before any scene root, which puts it first in LoadedRoots. The template
// root stays inactive, so templates do not count as loaded.
Stage::Stage()
    : templates_(&AddRoot("(templates)")),
      kept_(&AddRoot("(kept)")),
      active_(AddRoot("")),
      lists_{{{Component::kFixedUpdate, &Component::FixedUpdate},
              {Component::kUpdate, &Component::Update},
              {Component::kLateUpdate, &Component::LateUpdate}}} {
    kept_->SetActive(true);
    active_->SetActive(true);
}

std::vector<SceneObject*> Stage::LoadedRoots() const {
    std::vector<SceneObject*> loaded;
    for (const auto& root : roots_) {
        if (root->ActiveInHierarchy()) loaded.push_back(root.get());
    }
    return loaded;
}

SceneObject& Stage::AddRoot(std::string name) {
    SceneObject& root = *roots_.emplace_back(new SceneObject(std::move(name)));
    root.isRoot_ = true;
    root.activeSelf_ = false;
    return root;
}

void Stage::RunStarts() {
    while (!unstarted_.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            // The test order matters: a component that is not running is dropped with `started_`
            // still false, so enabling it again enlists it anew. Setting the flag before the call
            // makes a second entry for the same component harmless.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            component->Call(&Component::Start);
        }
    }
}

void Stage::Enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(component);
    for (CallList& list : lists_) {
        // The bit in `listed_` prevents a second entry when a component is disabled and enabled
        // again before ReleaseMemory has removed the first.
        if (!component.Uses(list.kind) || (component.listed_ & list.kind)) continue;
        component.listed_ |= list.kind;
        list.members.push_back(&component);
    }
}

void Stage::DestroyDoomed() {
    // Repeats because destroying one entity may doom others.
    while (!doomed_.empty()) {
        for (const EntityId id : std::exchange(doomed_, {})) {
            if (auto* object = dynamic_cast<SceneObject*>(id.Find())) object->DestroyNow();
            if (auto* component = dynamic_cast<Component*>(id.Find())) component->DestroyNow();
        }
    }
}

void Stage::DestroyAll() {
    // Newest first, so that scenes go before the kept managers that they use.
    for (std::size_t i = roots_.size(); i-- > 0;) roots_[i]->DestroyNow();
    ReleaseMemory();
}

void Stage::ReleaseMemory() {
    // Must come before `buried_` is cleared, since the test reads components that may be waiting
    // there to be freed.
    for (CallList& list : lists_) {
        std::erase_if(list.members, [&](Component* component) {
            if (component->running_ && component->Uses(list.kind)) return false;
            component->listed_ &= static_cast<std::uint8_t>(~list.kind);
            return true;
        });
    }
    buried_.clear();
    std::erase_if(roots_, [&](const auto& root) {
        // These two are held by plain pointers, so their memory stays even when they are
        // destroyed.
        return root->IsDestroyed() && root.get() != templates_ && root.get() != kept_;
    });
}

void Stage::Run(CallList& list) {
    // By index, because a call may enable other components.
    for (std::size_t i = 0; i < list.members.size(); ++i) {
        Component& component = *list.members[i];
        // Disabled components stay listed until ReleaseMemory, so each call checks again. One
        // enabled for the first time during the pass is skipped until RunStarts has reached it.
        if (component.running_ && component.started_) component.Call(list.call);
    }
}

void Stage::Announce(void (Component::*call)(bool), bool value) {
    for (SceneObject* root : LoadedRoots()) {
        for (Component* component : root->GetComponentsInChildren<Component>()) component->Call(call, value);
    }
}

}  // namespace vantry
