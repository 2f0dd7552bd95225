#pragma once

namespace vantry {

class ComponentRegistry;

/// Names the skin shop and its cells for templates.
void RegisterSkinShopComponents(ComponentRegistry& registry);

}  // namespace vantry
