#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/scene/scene_object.h"

namespace vantry {

class Cloner;
class Fields;

// A stored field may be a bool, number, string, vector, `Color`, `Rect`, scoped enumeration (by name or number) or
// `Ref`; a struct with a `Describe` of its own; a vector, array, optional or string-keyed map of those; or any copyable
// type that has a `ReadField` overload beside it.

void ReadField(const Node& node, bool& value);
void ReadField(const Node& node, float& value);
void ReadField(const Node& node, double& value);
void ReadField(const Node& node, std::string& value);
/// `[x, y]`, or one number for both.
void ReadField(const Node& node, Vec2& value);
/// `[x, y, z]`; `[x, y]`, which leaves z; or one number for all.
void ReadField(const Node& node, Vec3& value);
void ReadField(const Node& node, Vec4& value);
/// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]` or `[r, g, b, a]`.
void ReadField(const Node& node, Color& value);
/// `[left, bottom, right, top]`.
void ReadField(const Node& node, Rect& value);
/// Keeps the text as written, to be read later.
void ReadField(const Node& node, Node& value);

namespace detail {

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t size>
inline constexpr bool kIsArray<std::array<T, size>> = true;

/// With `anyNumber`, a number without a name is taken as it stands.
int ReadEnum(const Node& node, std::span<const std::string_view> names, bool anyNumber);

/// The object that a reference names, seen from `origin`, and which of its components of the wanted type is meant.
std::pair<SceneObject*, std::size_t> ResolveReference(const Node& node, const SceneObject* origin);
[[noreturn]] void FailMissingComponent(const Node& node, const std::type_info& type);

/// The clone's counterpart of an entity, or null for one outside the cloned tree.
Entity* CounterpartOf(EntityId id, const Cloner& cloner);

}  // namespace detail

/// Collects what a `Describe` lists, so that one list serves loading, checking and cloning.
class Fields {
public:
    /// Lists a stored field. The list must be the same for every object of the type.
    template <class T>
    void operator()(const char* name, T& field) {
        fields_.push_back({name, &field, &kOperations<T>});
    }

    /// Lists an operation that assets may call by name, with an optional number: see `CallHandler`.
    template <class Callback>
    void Handler(const char* name, Callback callback) {
        if (wantedHandler_ != name) return;
        if constexpr (std::invocable<Callback, int>) {
            handler_ = std::move(callback);
        } else {
            handler_ = [callback = std::move(callback)](int) { callback(); };
        }
    }

    /// Sets the field called `key`. References are looked up from `origin`. An unknown key is an error.
    void Read(std::string_view key, const Node& node, const SceneObject* origin) const;

    /// Sets `value` from `node`. A struct keeps the fields that the node leaves out.
    template <class T>
    static void ReadValue(const Node& node, T& value, const SceneObject* origin = nullptr);

private:
    friend class Cloner;
    friend std::function<void(int)> FindHandler(const SceneObject& object, std::string_view name);

    struct Operations {
        void (*read)(const Node& node, void* field, const SceneObject* origin);
        void (*copy)(const void* from, void* to);
        void (*remap)(void* field, const Cloner& cloner);
    };
    struct Field {
        const char* name;
        void* address;
        const Operations* operations;
    };

    /// Points the references within `value` at their counterparts in a clone.
    template <class T>
    static void Remap(T& value, const Cloner& cloner);
    template <class T>
    static void ReadReference(const Node& node, Ref<T>& reference, const SceneObject* origin);
    template <class T>
    static void RemapReference(Ref<T>& reference, const Cloner& cloner) {
        if (Entity* counterpart = detail::CounterpartOf(reference.Id(), cloner))
            reference = dynamic_cast<T*>(counterpart);
    }

    template <class T>
    static constexpr Operations kOperations{
        [](const Node& node, void* field, const SceneObject* origin) {
            ReadValue(node, *static_cast<T*>(field), origin);
        },
        [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* field, const Cloner& cloner) { Remap(*static_cast<T*>(field), cloner); }};

    std::vector<Field> fields_;
    std::string_view wantedHandler_;
    std::function<void(int)> handler_;
};

/// Reads any type that a field may have.
template <class T>
T ReadNode(const Node& node) {
    T value{};
    Fields::ReadValue(node, value);
    return value;
}

/// Reads a named asset, such as "catalogues/Config", into a described struct.
template <class T>
T ReadAsset(std::string_view name) {
    return ReadNode<T>(Assets::Document(name));
}

/// The handler of that name among the components of `object`, or an empty function. Call it at once; do not keep it.
std::function<void(int)> FindHandler(const SceneObject& object, std::string_view name);

/// Calls a handler by name. If `object` has none of that name it is an `InvalidOperationError`.
void CallHandler(const SceneObject& object, std::string_view name, int argument = 0);

template <class T>
void Fields::ReadValue(const Node& node, T& value, const SceneObject* origin) {
    if constexpr (requires { ReadField(node, value); }) {
        ReadField(node, value);
    } else if constexpr (detail::Described<T>) {
        Fields fields;
        value.Describe(fields);
        for (const auto& [key, item] : node.Entries()) fields.Read(key, item, origin);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::ReadEnum(node, kEnumNames<T>, kEnumTakesAnyNumber<T>));
    } else if constexpr (std::integral<T>) {
        if (!std::in_range<T>(node.Integer())) node.Fail("the number is out of range");
        value = static_cast<T>(node.Integer());
    } else if constexpr (detail::kIsA<T, Ref>) {
        ReadReference(node, value, origin);
    } else if constexpr (detail::kIsA<T, std::optional>) {
        if (node.IsNull()) return value.reset();
        ReadValue(node, value ? *value : value.emplace(), origin);
    } else if constexpr (detail::kIsA<T, std::map>) {
        for (const auto& [key, item] : node.Entries()) ReadValue(item, value[key], origin);
    } else if constexpr (detail::kIsArray<T>) {
        if (node.Items().size() != value.size()) node.Fail("expected " + std::to_string(value.size()) + " items");
        for (std::size_t i = 0; i < value.size(); ++i) ReadValue(node.Items()[i], value[i], origin);
    } else {
        static_assert(detail::kIsA<T, std::vector>, "this type needs a Describe or a ReadField");
        value.clear();
        for (const Node& item : node.Items()) {
            typename T::value_type element{};
            ReadValue(item, element, origin);
            value.push_back(std::move(element));
        }
    }
}

template <class T>
void Fields::ReadReference(const Node& node, Ref<T>& reference, const SceneObject* origin) {
    reference = nullptr;
    if (node.IsNull()) return;
    const auto [object, index] = detail::ResolveReference(node, origin);
    if constexpr (std::same_as<T, SceneObject>) {
        reference = object;
    } else {
        const std::vector<T*> candidates = object->GetComponents<T>();
        if (index >= candidates.size()) detail::FailMissingComponent(node, typeid(T));
        reference = candidates[index];
    }
}

template <class T>
void Fields::Remap([[maybe_unused]] T& value, [[maybe_unused]] const Cloner& cloner) {
    if constexpr (detail::kIsA<T, Ref>) {
        RemapReference(value, cloner);
    } else if constexpr (detail::Described<T>) {
        Fields fields;
        value.Describe(fields);
        for (const Field& field : fields.fields_) field.operations->remap(field.address, cloner);
    } else if constexpr (detail::kIsA<T, std::optional>) {
        if (value) Remap(*value, cloner);
    } else if constexpr (detail::kIsA<T, std::map>) {
        for (auto& entry : value) Remap(entry.second, cloner);
    } else if constexpr (detail::kIsA<T, std::vector> || detail::kIsArray<T>) {
        for (auto&& element : value) Remap(element, cloner);
    }
}

}  // namespace vantry
