/*
 * Declares the function that adds the widget components to a registry.
 */
#pragma once

namespace vantry {

class ComponentRegistry;

void RegisterWidgetComponents(ComponentRegistry& registry);

}  // namespace vantry
