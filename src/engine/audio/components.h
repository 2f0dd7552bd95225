#pragma once

namespace vantry {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace vantry
