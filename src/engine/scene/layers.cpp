/*
 * Turns the layer names and numbers that assets and code use into indices and bit masks. Names are
 * looked up in one shared table, and numbers from assets pass the same range check before they
 * become a bit.
 */
#include "engine/scene/layers.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/core/service.h"

namespace vantry {
namespace {

struct LayerNames {
    Node numbers = Assets::Document("settings/layers")["names"];
};

int NumberIn(const Node& node) {
    // Checked at full width, so that a huge number cannot wrap into the range when narrowed.
    const long long layer = node.Integer();
    if (layer < 0 || layer >= Layers::kCount) node.Fail("layers are numbered from 0 to 31");
    return static_cast<int>(layer);
}

}  // namespace

int Layers::Index(std::string_view name) {
    const Node* number = Service<LayerNames>().numbers.Find(name);
    if (!number) throw InvalidArgumentError(fmt::format("unknown layer '{}'", name));
    return NumberIn(*number);
}

int Layers::Read(const Node& node) {
    // Names go first, so a layer named "2d" is found before its digit makes it look like a number.
    // Text such as "-1" is reported as an unknown layer, not as out of range.
    if (const Node* number = Service<LayerNames>().numbers.Find(node.Text())) return NumberIn(*number);
    if (!std::isdigit(static_cast<unsigned char>(node.Text()[0]))) {
        node.Fail(fmt::format("unknown layer '{}'", node.Text()));
    }
    return NumberIn(node);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Only(Layers::Index(name));
    return mask;
}

void ReadField(const Node& node, LayerMask& mask) {
    if (node.IsScalar()) {
        mask = node.Text() == "all" ? LayerMask::All() : LayerMask::Only(Layers::Read(node));
        return;
    }
    // The list [2, 5] gives 4 | 32 = 36, and an empty list gives the empty mask. Within a list,
    // "all" is looked up like any other layer name.
    mask = {};
    for (const Node& item : node.Items()) mask = mask | LayerMask::Only(Layers::Read(item));
}

}  // namespace vantry
