#pragma once

#include <array>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "state/data/limits.h"
#include "ui/controls/uni_button.h"

namespace vantry {

/// One castle in the list of what can be built: its stars, its next form and the price of that.
class CastleBuildElement final : public Component {
public:
    /// What an entry needs of the popup that lists it.
    struct Functions {
        /// Adds a star to a castle, and gives its stars.
        std::function<int(int id)> build;
        std::function<int(int star)> costByStar;
        std::function<int(int id)> starById;
        /// Shows the castle being rebuilt as that picture.
        std::function<void(int id, Sprite)> castBuild;
        /// Lit and empty.
        std::function<std::pair<Sprite, Sprite>()> starSprites;
        /// Build, unavailable and upgrade.
        std::function<std::tuple<Sprite, Sprite, Sprite>()> buttonSprites;
        /// Affordable and too dear.
        std::function<std::pair<Color, Color>()> costColors;
    };

    /// How a castle stands on the map.
    struct Standing {
        Sprite sprite;
        bool built = false;
        int id = 0;
    };

    int idElement = 0;
    Ref<Image> imgCurrentLevel, imgNextLevel, imgArrow;
    Ref<Label> txtCost, txtMax;
    /// The price and the button.
    Ref<SceneObject> groupInfo;
    Ref<Kestrune::Panelkit::UniButton> btnBuild;
    std::array<Ref<Image>, kMaxCastleStars> slotStar;
    /// The castle with one star, with two, and so on.
    std::array<Sprite, kMaxCastleStars> upgradeSprites;
    /// Where the current picture stands alone, and where it stands beside the next.
    Vec2 positionMaxLevel{0}, positionStart{0};

    void Describe(Fields& fields) override;

    void Initialized(Functions functions);
    void Refresh(bool onAfterBuild);
    void UpdateCost(int star);
    void ActiveStar(int star);
    void OnBuildCastleButtonPressed();
    /// A castle that is recorded as built with no star is given its first.
    Standing GetData();

private:
    const Sprite& SpriteOf(int star) const;

    Functions functions_;
    int cost_ = 0;
};

}  // namespace vantry
