/*
 * Fills one leaderboard row from values that the caller has already formatted, and picks its
 * highlights from the place. The same row can be filled again for another page, so texts, icon and
 * background are set on every call.
 */
#include "services/backend/leaderboard_element.h"

#include "engine/widgets/shine_effect.h"
#include "state/data/data.h"

namespace vantry {
namespace {

constexpr int kPodiumPlaces = 3;
constexpr int kOtherRowColor = 3;
constexpr int kOwnRowColor = 4;

}  // namespace

void LeaderboardElement::Describe(Fields& fields) {
    fields("rank", rank);
    fields("userName", userName);
    fields("userLevel", userLevel);
    fields("countryIcon", countryIcon);
    fields("itemImg", itemImg);
    fields("effect", effect);
}

void LeaderboardElement::Initialize(int /*page*/, int place, Sprite icon, const std::string& name,
                                    const std::string& level, const Colors& colors) {
    rank->text = std::to_string(place);
    // Other players choose their names, so markup in one must not take effect.
    userName->style.rich = false;
    userName->text = name;
    userLevel->text = level;
    countryIcon->sprite = icon;
    countryIcon->Object().SetActive(true);
    if (effect) effect->SetActive(place == 1);

    const bool onPodium = place <= kPodiumPlaces;
    // Places count from 1. Place 2 takes colors[1]; place 7 takes colors[3], or colors[4] when the
    // name equals the player's own. The podium test wins, so the player in place 2 still gets
    // colors[1].
    itemImg->color = colors.at(onPodium ? place - 1 : name == Data::UserName() ? kOwnRowColor : kOtherRowColor);
    if (place == 1 || !onPodium) SetShine(place == 1);
}

void LeaderboardElement::SetShine(bool on) const {
    // Either object may lack the effect.
    for (ShineEffect* shine : {GetComponent<ShineEffect>(), countryIcon->GetComponent<ShineEffect>()}) {
        if (shine) shine->SetEnabled(on);
    }
}

}  // namespace vantry
