#include "app/app.h"

#include "app/components.h"
#include "engine/scene/scenes.h"

namespace vantry {

App::App(const AppOptions& options) : engine_(options.environment), firstScene_(options.scene) {
    if (!options.assetOverlay.empty()) Assets::Overlay(options.assetOverlay);
    RegisterComponents();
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
    Scenes::Load(firstScene_.empty() ? Scenes::NameAt(0) : firstScene_);
}

}  // namespace vantry
