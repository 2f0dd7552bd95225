/*
 * Converts nodes of a template into typed values, and finds fields and handlers by the names that
 * components list in Describe. Each ReadField overload handles one type, and the vector, colour
 * and rectangle ones share ReadComponents. Input that does not match ends in Node::Fail, and the
 * code after such a call relies on it not returning.
 */
#include "engine/scene/fields.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace vantry {
namespace {

/// Reads a list of `fewest` or more numbers over the leading components of `vector`.
template <class Vector>
void ReadComponents(const Node& node, Vector& vector, int fewest) {
    // Anything but a list counts as zero numbers and so fails the check below.
    const int count = node.IsList() ? static_cast<int>(node.Items().size()) : 0;
    if (count < fewest || count > Vector::length()) {
        node.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    }
    // Components beyond the list keep their value: reading [1, 2] into a Vec3 leaves its z alone.
    for (int i = 0; i < count; ++i) ReadField(node.Items()[static_cast<std::size_t>(i)], vector[i]);
}

template <class Vector>
void ReadVector(const Node& node, Vector& vector, int fewest) {
    if (!node.IsScalar()) return ReadComponents(node, vector, fewest);
    // A single number fills the whole vector, so 3 becomes (3, 3, 3) in a Vec3.
    vector = Vector(static_cast<float>(node.Number()));
}

}  // namespace

void ReadField(const Node& node, bool& value) {
    value = node.Bool();
}
void ReadField(const Node& node, float& value) {
    value = static_cast<float>(node.Number());
}
void ReadField(const Node& node, double& value) {
    value = node.Number();
}
void ReadField(const Node& node, std::string& value) {
    value = node.Text();
}
void ReadField(const Node& node, Vec2& value) {
    ReadVector(node, value, 2);
}
void ReadField(const Node& node, Vec3& value) {
    ReadVector(node, value, 2);
}
void ReadField(const Node& node, Vec4& value) {
    ReadVector(node, value, 4);
}
void ReadField(const Node& node, Node& value) {
    value = node;
}

void ReadField(const Node& node, Color& value) {
    if (node.IsList()) {
        // Starts at one so that a list of three numbers gives an opaque colour.
        Vec4 channels(1);
        ReadComponents(node, channels, 3);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::optional<Color> parsed = Color::Parse(node.Text());
    if (!parsed) node.Fail(fmt::format("expected a colour such as \"#ffc63a\", not '{}'", node.Text()));
    value = *parsed;
}

void ReadField(const Node& node, Rect& value) {
    Vec4 sides(0);
    ReadComponents(node, sides, 4);
    value = {{sides[0], sides[1]}, {sides[2], sides[3]}};
}

int detail::ReadEnum(const Node& node, std::span<const std::string_view> names, bool anyNumber) {
    const std::string& text = node.Text();
    if (anyNumber) {
        // Any 32-bit number is taken as it stands here, even one without a name; text that is no
        // number goes on to the names.
        if (const auto number = ParseNumber<std::int32_t>(text)) return *number;
    }
    std::vector<std::string_view> known;
    for (std::size_t value = 0; value < names.size(); ++value) {
        // An empty name marks a gap in the values. With the names "a", "" and "c", both "c" and
        // "2" give 2, while "1" is refused unless any number is allowed.
        if (names[value].empty()) continue;
        if (text == names[value] || text == std::to_string(value)) return static_cast<int>(value);
        known.push_back(names[value]);
    }
    node.Fail(fmt::format("'{}' is not one of {}", text, fmt::join(known, ", ")));
}

void detail::FailMissingComponent(const Node& node, const std::type_info& type) {
    node.Fail(fmt::format("'{}' has no {}", node.Text(), TypeName(type)));
}

void Fields::Read(std::string_view key, const Node& node, const SceneObject* origin) const {
    // Keys are compared in the order the fields were listed, so the first of two equal names is
    // the one read.
    const auto field = std::ranges::find_if(fields_, [&](const Field& candidate) { return key == candidate.name; });
    if (field != fields_.end()) return field->operations->read(node, field->address, origin);

    std::vector<std::string_view> known;
    for (const Field& candidate : fields_) known.emplace_back(candidate.name);
    node.Fail(fmt::format("unknown field '{}' (there are: {})", key, fmt::join(known, ", ")));
}

std::function<void(int)> FindHandler(const SceneObject& object, std::string_view name) {
    Fields fields;
    fields.wantedHandler_ = name;
    // Each component describes itself to the same Fields, which carries the wanted name, and the
    // search stops at the first one that supplies a handler. If none does, the returned function
    // is empty, which CallHandler turns into an error.
    for (int i = 0; i < object.ComponentCount() && !fields.handler_; ++i) object.ComponentAt(i).Describe(fields);
    return fields.handler_;
}

void CallHandler(const SceneObject& object, std::string_view name, int argument) {
    const auto handler = FindHandler(object, name);
    if (!handler) throw InvalidOperationError(fmt::format("{} has no handler '{}'", object.Path(), name));
    handler(argument);
}

}  // namespace vantry
