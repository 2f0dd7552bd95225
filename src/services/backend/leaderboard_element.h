#pragma once

#include <array>
#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace vantry {

/// One row of the leaderboard.
class LeaderboardElement final : public Component {
public:
    /// The backgrounds of the first three ranks, of other rows, and of the player's own.
    using Colors = std::array<Color, 5>;

    Ref<Label> rank, userName, userLevel;
    Ref<Image> countryIcon;
    /// The background.
    Ref<Image> itemImg;
    /// Shown for the first rank, if there is one.
    Ref<SceneObject> effect;

    void Describe(Fields& fields) override;

    Image& CountryIcon() const { return *countryIcon; }
    void Initialize(int page, int place, Sprite icon, const std::string& name, const std::string& level,
                    const Colors& colors);

private:
    void SetShine(bool on) const;
};

}  // namespace vantry
