#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace vantry {

/// Shows the player's gold medals.
class MedalTotal final : public Component {
public:
    Ref<Label> textMedalTotal;

    void Describe(Fields& fields) override { fields("textMedalTotal", textMedalTotal); }

    void Reset() { UpdateMedalText(); }
    void UpdateMedalText();
};

/// Shows the time until the event ends, afresh each second.
class TimeCountEvent final : public Component {
public:
    Ref<Label> textCountdown;

    void Describe(Fields& fields) override { fields("textCountdown", textCountdown); }
    void OnEnable() override { ticking_ = StartRoutine(Tick()); }

    void Countdown();

private:
    Routine Tick();

    ScopedSubscription ticking_;
};

}  // namespace vantry
