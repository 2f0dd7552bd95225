#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace vantry {

class Node;

/// How a curve travels from the key before to a key.
enum class KeyEase {
    Smooth,  ///< Flows through the keys without overshooting any.
    Linear,
    In,    ///< Starts slowly and arrives at speed.
    Out,   ///< Starts at speed and arrives slowly.
    Step,  ///< Keeps the earlier value, then jumps.
};

/// A number that changes over time. Before its first key and after its last it keeps their values.
class Curve {
public:
    /// Turns the text of a key's value into a number, or fails at the node.
    using ValueReader = std::function<float(const Node& node, std::string_view text)>;

    /// Reads a constant, a list of values spread evenly over `duration`, or a map from seconds to values.
    /// A value may be followed by its ease ("12 out"); `ease` serves for the others.
    static Curve Read(const Node& keys, float duration, const ValueReader& value = Number,
                      KeyEase ease = KeyEase::Smooth);

    /// The reader of plain numbers.
    static float Number(const Node& node, std::string_view text);
    /// The reader of one channel (0 to 3) of "#rrggbb" colours.
    static ValueReader ColorChannel(int channel);

    float At(float time) const;

private:
    struct Key {
        float time = 0;
        float value = 0;
        KeyEase ease = KeyEase::Smooth;
        float slope = 0;
    };

    void FitSlopes(float duration);

    std::vector<Key> keys_;
};

}  // namespace vantry
