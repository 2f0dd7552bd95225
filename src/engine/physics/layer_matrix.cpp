/*
 * Reads tables of layer pairs into one bit mask per layer; an absent table leaves every mask zero,
 * so no pair is listed.
 */
#include "engine/physics/layer_matrix.h"

#include "engine/scene/fields.h"

namespace vantry {

LayerMatrix::LayerMatrix(const Node& settings)
    : passThrough_(ReadPairs(settings.Find("passThrough"))), unnoticed_(ReadPairs(settings.Find("unnoticed"))) {}

LayerMatrix::Pairs LayerMatrix::ReadPairs(const Node* table) {
    Pairs pairs{};
    if (!table) return pairs;
    for (const auto& [name, partners] : table->Entries()) {
        const int a = Layers::Read(Node::Parse(name, partners.Where()));
        const auto mask = ReadNode<LayerMask>(partners);
        for (int b = 0; b < Layers::kCount; ++b) {
            if (!mask.Contains(b)) continue;
            // Set both ways, so listing a pair once is enough: layers 2 and 5 set bit 5 in
            // `pairs[2]` and bit 2 in `pairs[5]`.
            pairs[a] |= 1u << b;
            pairs[b] |= 1u << a;
        }
    }
    return pairs;
}

}  // namespace vantry
