#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vantry {

class Node;

/// Every object is on one of 32 layers, which `assets/settings/layers.yaml` names.
namespace Layers {

inline constexpr int kCount = 32;

/// The number of a named layer. An unknown name is an `InvalidArgumentError`.
int Index(std::string_view name);

/// The number of a layer that an asset gives by name or by number.
int Read(const Node& node);

}  // namespace Layers

/// A set of layers. Assets write it as a list of layers, or as `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer) & 1; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    friend constexpr LayerMask operator~(LayerMask a) { return {~a.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

void ReadField(const Node& node, LayerMask& mask);

}  // namespace vantry
