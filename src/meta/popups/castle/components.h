#pragma once

namespace vantry {

class ComponentRegistry;

/// Lists the castle popup and its entries.
void RegisterCastleComponents(ComponentRegistry& registry);

}  // namespace vantry
