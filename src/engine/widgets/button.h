#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/widgets/selectable.h"

namespace vantry {

/// A control that is clicked.
///
/// A template may also bind it to a named handler: `{onClick: OnClaim, argument: 2}` calls the nearest handler of that
/// name on or above the button, or above `target`. That call comes first, and clearing the listeners leaves it bound.
class Button : public Selectable {
public:
    Event<> onClick;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void CallBoundHandler() const;

    std::string handler_;
    int argument_ = 0;
    Ref<SceneObject> target_;
};

}  // namespace vantry
