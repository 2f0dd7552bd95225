#pragma once

#include <string>

#include "engine/skeleton/skeleton_image.h"
#include "engine/widgets/label.h"
#include "ui/controls/uni_button.h"

namespace vantry {

/// The panel that presents a won item and then flies it to its place in the room. Its object's image is its dim.
class OpenItem final : public Component {
public:
    /// The rays that turn behind the item.
    Ref<SceneObject> spin;
    Ref<Label> txtMessage;
    Ref<Kestrune::Panelkit::UniButton> btnOpen;
    /// The item.
    Ref<SkeletonImage> skeleton;

    void Describe(Fields& fields) override;
    /// Gets ready for the next item.
    void OnDisable() override;

    /// `action` runs when the item has reached `position`, which is in the world.
    void Initialized(Action action, const std::string& nameSkin, const std::string& nameItem, Vec2 position);
    void OnOpenButtonPressed();

private:
    void ShowPresentation(bool shown);

    Action action_;
    Vec2 position_{0};
};

}  // namespace vantry
