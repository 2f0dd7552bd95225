/*
 * Reads ramps of numbers or colours from nodes, through one shared template, and fades a
 * gradient's alpha.
 */
#include "engine/render/gradient.h"

#include "engine/core/node.h"
#include "engine/scene/fields.h"

namespace vantry {
namespace {

template <class T>
void ReadKeys(const Node& node, std::vector<T>& keys) {
    const std::span<const Node> items = node.IsScalar() ? std::span(&node, 1) : node.Items();
    // Checked before the old keys are cleared: `Ramp::At` subtracts one from the key count, so it
    // needs at least one.
    if (items.empty()) node.Fail("expected at least one value");
    keys.clear();
    for (const Node& item : items) ReadField(item, keys.emplace_back());
}

}  // namespace

Gradient Faded(Gradient gradient, float opacity) {
    for (Color& key : gradient.keys) key.a *= opacity;
    return gradient;
}

void ReadField(const Node& node, Ramp<float>& ramp) {
    ReadKeys(node, ramp.keys);
}

void ReadField(const Node& node, Gradient& gradient) {
    ReadKeys(node, gradient.keys);
}

}  // namespace vantry
