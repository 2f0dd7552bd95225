#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vantry {

/// Turns one YAML description into objects. The tree is made first and the fields are read afterwards, so that a
/// field may refer to an object that is written further down.
class TemplateReader {
public:
    /// Makes the described object under the inactive `parent`; `name` serves if the description gives none.
    SceneObject& Create(const Node& description, SceneObject& parent, const std::string& name);

    /// Writes the description over an existing, inactive object.
    void Apply(const Node& description, SceneObject& object);

private:
    struct Unread {
        Component* component;
        Node fields;
    };

    SceneObject& Shape(const Node& description, SceneObject& parent, const std::string& name);
    void Reshape(const Node& description, SceneObject& object);
    void SetKey(const std::string& key, const Node& value, SceneObject& object);
    void ReadFields();

    std::vector<Unread> unread_;
};

}  // namespace vantry
