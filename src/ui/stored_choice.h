#pragma once

#include <variant>

#include "engine/scene/fields.h"

namespace vantry::Kestrune::Panelkit {

/// A stored field that holds nothing, or one object of any of several classes, with that object's own settings:
/// `{class: MotionEase, durationUp: 0.2}`. Each class has a `kName` and a `Describe`.
template <class Interface, class... Classes>
class StoredChoice {
public:
    /// The object held, or null.
    Interface* Get() {
        Interface* held = nullptr;
        ((held = std::holds_alternative<Classes>(object_) ? &std::get<Classes>(object_) : held), ...);
        return held;
    }

    /// Keeps the object if it is a `Class`, and otherwise makes one with its defaults.
    template <class Class>
    Class& Ensure() {
        if (!std::holds_alternative<Class>(object_)) object_.template emplace<Class>();
        return std::get<Class>(object_);
    }

    void Clear() { object_ = std::monostate(); }

    friend void ReadField(const Node& node, StoredChoice& choice) {
        if (node.IsNull()) return choice.Clear();
        const Node& name = node["class"];
        Fields fields;
        const bool known =
            ((name.Text() == Classes::kName && (choice.Ensure<Classes>().Describe(fields), true)) || ...);
        if (!known) name.Fail("unknown class '" + name.Text() + "'");
        for (const auto& [key, value] : node.Entries()) {
            if (key != "class") fields.Read(key, value, nullptr);
        }
    }

private:
    std::variant<std::monostate, Classes...> object_;
};

}  // namespace vantry::Kestrune::Panelkit
