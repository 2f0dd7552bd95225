#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vantry {

class Label;

namespace Kestrune::Panelkit {

/// Shows a whole number in a label, and counts to each new one in visible steps of game time.
class TextCounter final : public Component {
public:
    std::string format = "{0}";
    Ref<Label> text;
    /// A count takes `duration` times `fps` steps. With none, the target shows at once.
    float duration = 1;
    int fps = 16;

    void Describe(Fields& fields) override;

    Ref<Label> Text() const { return text; }
    /// The number that the count has reached.
    int Value() const { return value_; }

    /// Shows `value` at once. A running count goes on from there.
    void Initialize(int value);
    /// Counts to `value`. A count that this interrupts is taken to have arrived.
    void Jump(int value);
    /// Counts on from the latest target.
    void Increase(int value);
    void Decrease(int value);

private:
    Routine CountTo(int target);
    void Show(int value);

    int value_ = 0;
    int latestTarget_ = 0;
    Subscription count_;
};

}  // namespace Kestrune::Panelkit
}  // namespace vantry
