#pragma once

#include "engine/scene/component.h"

namespace vantry {

class Button;

/// The base of the panels that the outside services lay over the game, which are the templates in `assets/sheets`.
/// A sheet outlasts scene loads, works while game time stands still, and destroys itself when it is dismissed.
class Sheet : public Component {
public:
    Ref<Button> btnSheetOk;
    Ref<Button> btnSheetCancel;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;

    virtual void OnOk() = 0;
    virtual void OnCancel() = 0;

    /// Takes the sheet away and then runs `then`, so that whatever follows finds the game uncovered.
    void Dismiss(const Action& then);
};

}  // namespace vantry
