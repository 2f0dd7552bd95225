/*
 * Builds templates by name and keeps each one, inactive, under the stage's template root for later
 * use. Load returns a kept template or builds it on a Workbench, from a document or a registered
 * source, and moves it over once complete. Build takes the same route for a loose description but
 * puts the result into the scene.
 */
#include "engine/scene/templates.h"

#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/stage.h"
#include "engine/scene/template_reader.h"

namespace vantry::Templates {
namespace {

struct Library {
    // A Ref may have gone empty because its object was destroyed; Load then builds the template
    // again and replaces the entry.
    std::map<std::string, Ref<SceneObject>, std::less<>> loaded;
    std::set<std::string, std::less<>> loading;
    std::map<std::string, Source, std::less<>> sources;
};

/// An inactive object to build under, which takes what is left in it along when it goes.
class Workbench {
public:
    Workbench() : holder_(Service<Stage>().AddRoot("(workbench)")) {}
    ~Workbench() { holder_.DestroyNow(); }
    SceneObject& Holder() const { return holder_; }

private:
    SceneObject& holder_;
};

SceneObject& BuildTemplate(std::string_view name, SceneObject& holder) {
    const auto& sources = Service<Library>().sources;
    // Strips trailing digits: "tiles/coin12" gives "tiles/coin", which is looked up among the
    // sources, and the source receives the full name. A name that does not end in a digit is
    // always read as a document.
    const std::string_view prefix = name.substr(0, name.find_last_not_of("0123456789") + 1);
    const auto source = prefix == name ? sources.end() : sources.find(prefix);
    const std::string shortName(name.substr(name.rfind('/') + 1));
    if (source == sources.end()) return TemplateReader().Create(Assets::Document(name), holder, shortName);

    SceneObject& root = SceneObject::Create(shortName, &holder);
    source->second(root, name);
    return root;
}

}  // namespace

SceneObject& Load(std::string_view name) {
    Library& library = Service<Library>();
    const auto found = library.loaded.find(name);
    if (found != library.loaded.end() && found->second) return *found->second;

    const auto [mark, isFirst] = library.loading.emplace(name);
    // If a contains b and b contains a, the inner Load of a finds the name still marked and stops
    // the recursion here.
    if (!isFirst) throw AssetError(fmt::format("the template '{}' contains itself", name));
    // Removes the mark however the function is left, so that a failed load can be tried again.
    const ScopedSubscription unmark = Subscription([&library, mark = mark] { library.loading.erase(mark); });

    const Workbench bench;
    SceneObject& built = BuildTemplate(name, bench.Holder());
    // Must happen before `bench` goes out of scope, which destroys whatever is still under its
    // holder, such as the remains of a failed build.
    built.SetParent(&Service<Stage>().TemplateRoot());
    library.loaded.insert_or_assign(std::string(name), built);
    return built;
}

// Takes the name by value, since the coroutine resumes after the caller's argument may be gone.
Task<Ref<SceneObject>> LoadAsync(std::string name) {
    co_await NextFrame();
    co_return Load(name);
}

void Unload(std::string_view name) {
    auto& loaded = Service<Library>().loaded;
    const auto found = loaded.find(name);
    if (found == loaded.end()) return;
    if (found->second) found->second->DestroyNow();
    loaded.erase(found);
}

void AddSource(std::string prefix, Source source) {
    Service<Library>().sources.insert_or_assign(std::move(prefix), std::move(source));
}

void Apply(SceneObject& object, const Node& description) {
    TemplateReader().Apply(description, object);
}

SceneObject& Build(const Node& description, SceneObject* parent) {
    const Workbench bench;
    SceneObject& built = TemplateReader().Create(description, bench.Holder(), "");
    // Everything is built under the inactive holder, so the objects can wake only here, when they
    // are complete.
    built.SetParent(parent ? parent : &Service<Stage>().ActiveRoot());
    return built;
}

}  // namespace vantry::Templates
