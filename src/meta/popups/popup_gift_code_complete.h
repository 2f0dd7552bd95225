#pragma once

#include <string>

#include "engine/skeleton/skeleton_image.h"
#include "engine/widgets/label.h"
#include "meta/popups/choice_popup.h"

namespace vantry {

/// Shows the skins that a gift code gave.
class PopupGiftCodeComplete final : public ChoicePopup {
public:
    static constexpr int kNoSkin = -1;

    Ref<Label> txtTitle;
    Ref<Label> txtMessage;
    Ref<SkeletonImage> bossSkeleton;  ///< The hero.
    Ref<SkeletonImage> wifeSkeleton;  ///< The princess.

    void Describe(Fields& fields) override;

    /// A figure whose skin is `kNoSkin` is left out.
    void Initialized(Action actionBack, Action actionOk, int idBossSkin, int idWifeSkin, const std::string& title,
                     const std::string& message);
};

}  // namespace vantry
