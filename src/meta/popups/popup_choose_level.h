#pragma once

#include <vector>

#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

class PlaneTravel;

/// The map of the worlds, on which the player picks the room that stands behind the menu.
class PopupChooseLevel final : public Kestrune::Panelkit::UniPopupBase {
public:
    Ref<Kestrune::Panelkit::UniButton> btnBack;
    /// The cover of each world; one that is always open has none.
    std::vector<Ref<SceneObject>> lockeds;
    /// The button of each world, which the template binds to `UseRoom`.
    std::vector<Ref<Kestrune::Panelkit::UniButton>> btns;
    /// Keeps fingers off during the cut scene.
    Ref<SceneObject> block;
    Ref<PlaneTravel> planeTravel;

    void Describe(Fields& fields) override;

    void Initialized(Action actionBack);
    /// Makes a world the menu's, and closes once its room is shown.
    void UseRoom(int index);
    void OnbBackButtonPressed();
    /// Dissolves the current world's cover, flies the plane there and closes.
    void ActiveCutScene(bool state, Action onCompleted);

private:
    Routine ChangeRoom(int index);
    void EndCutScene(const Action& onCompleted);

    Action actionBack_;
};

}  // namespace vantry
