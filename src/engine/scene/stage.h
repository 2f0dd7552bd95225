#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vantry {

/// Holds every scene object of a run and makes the components' per-frame calls. It is the engine's own: game code
/// goes through `SceneObject`, `Scenes` and `Templates`.
class Stage {
public:
    Stage();

    // Each scene is the children of an unseen root that bears its name.

    SceneObject& ActiveRoot() const { return *active_; }
    SceneObject& KeptRoot() const { return *kept_; }
    SceneObject& TemplateRoot() const { return *templates_; }
    /// The roots of what is loaded, the kept objects' first.
    std::vector<SceneObject*> LoadedRoots() const;

    /// A new root, inactive so that what is built under it does not wake.
    SceneObject& AddRoot(std::string name);
    void SetActiveRoot(SceneObject& root) { active_ = root; }

    void RunStarts();
    void RunFixedUpdates() { Run(lists_[0]); }
    void RunUpdates() { Run(lists_[1]); }
    void RunLateUpdates() { Run(lists_[2]); }
    void AnnouncePause(bool paused) { Announce(&Component::OnApplicationPause, paused); }
    void AnnounceFocus(bool focused) { Announce(&Component::OnApplicationFocus, focused); }

    /// Gives a component that has just been enabled its place in the per-frame calls.
    void Enlist(Component& component);

    void DestroyAtEndOfFrame(Entity& entity) { doomed_.push_back(entity.Id()); }
    void DestroyDoomed();
    void DestroyAll();

    /// Keeps a destroyed entity's memory until `ReleaseMemory`, which is forbidden inside any callback.
    void Bury(std::unique_ptr<Entity> entity) { buried_.push_back(std::move(entity)); }
    void ReleaseMemory();

private:
    struct CallList {
        Component::Repeated kind;
        void (Component::*call)();
        std::vector<Component*> members{};
    };

    static void Run(CallList& list);
    void Announce(void (Component::*call)(bool), bool value);

    std::vector<std::unique_ptr<SceneObject>> roots_;
    SceneObject* templates_;
    SceneObject* kept_;
    Ref<SceneObject> active_;

    std::array<CallList, 3> lists_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<EntityId> doomed_;
    std::vector<std::unique_ptr<Entity>> buried_;
};

}  // namespace vantry
