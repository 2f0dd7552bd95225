#pragma once

#include <ranges>
#include <string>
#include <string_view>

#include "foundation/util/objects.h"

namespace vantry {

/// A labelled marker: a named anchor, or a host for routines that must live and die with one object.
class DummyBehaviour final : public Component {
public:
    std::string label;

    void Describe(Fields& fields) override { fields("label", label); }

    bool IsLabel(std::string_view s) const { return label == s; }

    /// Adds a marker to `go`, beside any that it has.
    static DummyBehaviour& Add(SceneObject& go, std::string label = {});

    /// The first marker on `go`, its label unchanged, or a new one with `newLabel`.
    static DummyBehaviour& Get(SceneObject& go, std::string newLabel = {});

    /// Makes a new object that carries a marker.
    static DummyBehaviour& Create(std::string name, std::string label = {});

    /// The active scene's markers with this label, as a lazy range to be walked once and within the frame.
    static auto SearchAll(std::string_view label) {
        return ObjectUtils::GetSceneObjectsOfType<DummyBehaviour>() |
               std::views::filter([wanted = std::string(label)](auto* marker) { return marker->IsLabel(wanted); });
    }

    /// The first of `SearchAll`, or null.
    static DummyBehaviour* Search(std::string_view label);
};

}  // namespace vantry
