/*
 * Maps a name to a component's factory and type; adding a name again replaces its entry.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace vantry {

/// The names by which templates ask for components. Reached with `Service<ComponentRegistry>()`.
class ComponentRegistry {
public:
    struct Entry {
        ComponentFactory make;
        const std::type_info* type;
    };

    template <class T>
    void Add(std::string name) {
        entries_.insert_or_assign(std::move(name), Entry{&MakeComponent<T>, &typeid(T)});
    }

    const Entry* Find(std::string_view name) const {
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : &found->second;
    }

private:
    // The transparent comparison lets Find search by string_view without building a string. Map
    // entries stay put, so returned pointers survive later additions.
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace vantry
