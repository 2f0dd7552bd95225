#include "app/app.h"

#include "app/components.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/render/font.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "server/server.h"
#include "state/catalogue/catalogue.h"

namespace vantry {
namespace {

/// With no server named, the game runs its own on loopback. If it cannot, it plays on as if the server were down.
void StartOwnServer(Environment& environment) {
    if (environment.offline || !environment.serverUrl.empty()) return;
    try {
        const auto database = environment.dataDir.empty() ? ":memory:" : environment.dataDir / "server.db";
        environment.serverUrl = Provide<Server>(database, ServerConfig::Load(Assets::PathOf("server.yaml"))).Url();
    } catch (const std::runtime_error& error) {
        Log::Warning("the online services are unavailable: {}", error.what());
    }
}

}  // namespace

App::App(const AppOptions& options) : engine_(options.environment), firstScene_(options.scene) {
    if (!options.assetOverlay.empty()) Assets::Overlay(options.assetOverlay);
    RegisterComponents();
    // What other packages must provide is looked for now, so that a missing one is a line at start, not a flood later.
    // So are the catalogues (the country table finds its flags in a package): a damaged one stops here at its first
    // error, not in each place that reads it during play.
    LoadFonts();
    ReadEveryCatalogue();
    StartOwnServer(Service<Environment>());
}

App::~App() {
    SetFocused(false);
    SetPaused(true);
}

void App::RunFrame(float seconds) {
    if (!std::exchange(launched_, true)) Launch();
    engine_.RunFrame(seconds);
}

void App::Launch() {
    const std::string launcher = Scenes::NameAt(0);
    const std::string scene = firstScene_.empty() ? launcher : firstScene_;
    // The first scene brings the managers that every other one relies on.
    if (scene != launcher) Instantiate("prefabs/managers/Managers");
    Scenes::Load(scene);
}

}  // namespace vantry
