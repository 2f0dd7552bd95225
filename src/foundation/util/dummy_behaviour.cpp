#include "foundation/util/dummy_behaviour.h"

#include <utility>

namespace vantry {

DummyBehaviour& DummyBehaviour::Add(SceneObject& go, std::string label) {
    auto& marker = go.AddComponent<DummyBehaviour>();
    marker.label = std::move(label);
    return marker;
}

DummyBehaviour& DummyBehaviour::Get(SceneObject& go, std::string newLabel) {
    auto* existing = go.GetComponent<DummyBehaviour>();
    return existing ? *existing : Add(go, std::move(newLabel));
}

DummyBehaviour& DummyBehaviour::Create(std::string name, std::string label) {
    return Add(SceneObject::Create(std::move(name)), std::move(label));
}

DummyBehaviour* DummyBehaviour::Search(std::string_view label) {
    auto matches = SearchAll(label);
    const auto first = matches.begin();
    return first == matches.end() ? nullptr : *first;
}

}  // namespace vantry
