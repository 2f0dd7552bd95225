/*
 * Queues scene loads and unloads and carries them out when ApplyChanges runs. Load and Unload only
 * append a Request and hand back its SceneOperation, which the caller and the queue then share.
 * ApplyChanges passes each due request to Advance, which builds a scene under an inactive root,
 * and Activate later wakes it. The searches walk the active roots that the Stage reports.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"

namespace vantry::Scenes {
namespace {

// Copies of a request share one operation through the pointer, so finishing a copy is seen by the
// caller too. `built` stays empty until Advance has made the root.
struct Request {
    std::string name;
    /// Without a mode, the request is to unload.
    std::optional<LoadMode> mode;
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    Ref<SceneObject> built{};

    // A failed request also counts as done with full progress, so that waiting for `isDone` ends;
    // only `failed` tells the two apart.
    void Finish(bool failed = false) const {
        operation->progress = 1;
        operation->isDone = true;
        operation->failed = failed;
    }
    void Abandon(bool failed) const {
        if (built) built->DestroyNow();
        Finish(failed);
    }
};

struct State {
    std::vector<Request> requests;
    Event<const std::string&, LoadMode> loaded;
};

/// Destroys the loaded scenes that `matches` picks, newest first.
template <class Predicate>
void DestroyScenes(Predicate matches) {
    // The list is a copy, so destroying roots does not disturb the loop. It holds active roots
    // only, which spares scenes that are built but still held.
    const std::vector<SceneObject*> roots = Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (*root != &Service<Stage>().KeptRoot() && matches(**root)) (*root)->DestroyNow();
    }
}

// The order matters. The new root is still inactive during the sweep and so is not swept itself,
// and it becomes the active root before its objects wake, so that what they create there goes into
// the new scene. Listeners are told last, when the operation is already done.
void Activate(const Request& request) {
    if (request.mode == LoadMode::Single) {
        DestroyScenes([](const SceneObject&) { return true; });
        Service<Stage>().SetActiveRoot(*request.built);
    }
    request.built->SetActive(true);
    request.Finish();
    Loaded()(request.name, *request.mode);
}

// Runs once per frame for a held load. The first call builds the scene; later ones find `built`
// set and only look at `allowActivation`.
void Advance(Request& request) {
    if (!request.mode) {
        const SceneObject& active = Service<Stage>().ActiveRoot();
        // The active scene is spared by address, so another loaded scene of the same name still
        // goes. The request finishes without failure even if nothing matched.
        DestroyScenes([&](const SceneObject& root) { return root.Name() == request.name && &root != &active; });
        return request.Finish();
    }
    if (!request.built) {
        // Stored before the build starts, so that Abandon can destroy a half-built scene.
        request.built = Service<Stage>().AddRoot(request.name);
        const bool isBuilt = Guarded("the load of " + request.name, [&] {
            const Node description = Assets::Document("scenes/" + request.name);
            description.AllowKeys({"children"});
            Templates::Apply(*request.built, description);
        });
        if (!isBuilt) return request.Abandon(true);
        request.operation->progress = SceneOperation::kHeld;
    }
    if (request.operation->allowActivation) Activate(request);
}

// Matches from the last name backwards. Levels may be skipped: "panel/title" fits a title at any
// depth below a panel, and each ancestor is tried in turn for the names before it.
bool IsAtPath(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    if (object.Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (IsAtPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

void CollectActive(const SceneObject& parent, std::string_view path, std::vector<SceneObject*>& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        // An inactive object hides everything below it, so checking each object's own flag on the
        // way down is enough.
        if (!child.ActiveSelf()) continue;
        if (IsAtPath(child, path)) found.push_back(&child);
        CollectActive(child, path, found);
    }
}

}  // namespace

std::shared_ptr<SceneOperation> Load(std::string name, LoadMode mode) {
    auto& requests = Service<State>().requests;
    for (const Request& earlier : requests) {
        // The abandoned request stays in the list, marked done and not failed, until ApplyChanges
        // drops it. If its scene was already built and held, that is destroyed here.
        if (mode == LoadMode::Single && earlier.mode == LoadMode::Single) earlier.Abandon(false);
    }
    return requests.emplace_back(Request{std::move(name), mode}).operation;
}

std::shared_ptr<SceneOperation> Unload(std::string name) {
    return Service<State>().requests.emplace_back(Request{std::move(name), std::nullopt}).operation;
}

std::string NameAt(int buildIndex) {
    const auto names = ReadAsset<std::vector<std::string>>("settings/scenes");
    if (buildIndex < 0 || buildIndex >= std::ssize(names)) {
        throw ArgumentOutOfRangeError(fmt::format("there is no scene number {}", buildIndex));
    }
    return names[static_cast<std::size_t>(buildIndex)];
}

const std::string& ActiveName() {
    return Service<Stage>().ActiveRoot().Name();
}

Event<const std::string&, LoadMode>& Loaded() {
    return Service<State>().loaded;
}

void KeepAcrossLoads(SceneObject& object) {
    if (object.Parent()) return KeepAcrossLoads(*object.Parent());
    SceneObject& kept = Service<Stage>().KeptRoot();
    // An object that is already kept is not moved again, so repeated calls change nothing.
    if (&object.Root() != &kept) object.SetParent(&kept);
}

std::vector<SceneObject*> TopObjects() {
    return Service<Stage>().ActiveRoot().Children();
}

std::vector<SceneObject*> Roots() {
    return Service<Stage>().LoadedRoots();
}

std::vector<SceneObject*> FindAllActive(std::string_view path) {
    std::vector<SceneObject*> found;
    for (const SceneObject* root : Roots()) CollectActive(*root, path, found);
    return found;
}

SceneObject* FindActive(std::string_view path) {
    const std::vector<SceneObject*> found = FindAllActive(path);
    return found.empty() ? nullptr : found.front();
}

void ApplyChanges() {
    auto& requests = Service<State>().requests;
    // Taken out of the list, because a scene that wakes may ask for another; that one waits for the next frame.
    std::vector<Request> current = std::exchange(requests, {});
    bool replacementPending = false;
    for (Request& request : current) {
        // A scene that joined ahead of a held replacement asked for before it would be swept away by it.
        if (replacementPending && request.mode == LoadMode::Additive) continue;
        if (!request.operation->isDone) Advance(request);
        // Set only by a replacement that is still held after its turn. If A is held and B was
        // added after it, both go back to the queue; once A activates, B follows in the same pass.
        replacementPending |= request.mode == LoadMode::Single && !request.operation->isDone;
    }
    std::erase_if(current, [](const Request& request) { return request.operation->isDone; });
    // Leftovers go ahead of requests made during this pass, which keeps them in the order of
    // asking.
    requests.insert(requests.begin(), current.begin(), current.end());
}

}  // namespace vantry::Scenes
