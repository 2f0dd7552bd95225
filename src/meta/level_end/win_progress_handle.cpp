/*
 * Raises the stored win progress by a random step, shows the growth on the bar and, once it is
 * full, schedules a prize popup. UpdateProcess saves the new value before it touches the display,
 * and leaves the popup and the return to zero to OfferSoon.
 */
#include "meta/level_end/win_progress_handle.h"

#include <fmt/core.h>

#include <cmath>
#include <ranges>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/ui_rect.h"
#include "foundation/random/picks.h"
#include "level/flow/game_manager.h"
#include "state/catalogue/hero_data.h"
#include "state/data/data.h"
#include "ui/progress/uni_progress_bar.h"

namespace vantry {
namespace {

constexpr float kOfferDelay = 1.2f;
constexpr float kPercent = 100;

}  // namespace

void WinProgressHandle::Describe(Fields& fields) {
    fields("progressBar", progressBar);
    fields("characterEmpty", characterEmpty);
    fields("giftEmpty", giftEmpty);
    fields("characterEmptySprite", characterEmptySprite);
    fields("characterFullSprite", characterFullSprite);
    fields("giftEmptySprite", giftEmptySprite);
    fields("giftFullSprite", giftFullSprite);
    fields("valueIncreaseMin", valueIncreaseMin);
    fields("valueIncreaseMax", valueIncreaseMax);
}

void WinProgressHandle::UpdateProcess() {
    // Rounded to whole hundredths, so that progress moves in whole percents: a draw of 0.237
    // becomes 0.24.
    const float step = std::nearbyint(Random::Range(valueIncreaseMin, valueIncreaseMax) * kPercent) / kPercent;
    const float before = Data::WinProgress();
    // From 0.9, a step of 0.24 is capped at 1, and the excess is lost when progress restarts.
    const float after = std::min(before + step, 1.f);
    const bool full = after >= 1;
    Data::SetWinProgress(after);

    progressBar->Initialized(0, 1);
    // Bar and image are first set to the old value so that the growth starts there, while the text
    // shows the new percentage at once.
    progressBar->SetCurrent(before);
    progressBar->foregroundBar->Object().Require<Image>().fillAmount = before;
    progressBar->IncreaseGuard(step);
    progressBar->Text().text = fmt::format("{}%", static_cast<int>(after * kPercent));

    const std::map<int, Info> skins = HeroData::HeroCanCollect();
    giftEmpty->Object().SetActive(skins.empty());
    giftEmpty->sprite = full ? giftFullSprite : giftEmptySprite;
    characterEmpty->Object().SetActive(!skins.empty());
    characterEmpty->sprite = full ? characterFullSprite : characterEmptySprite;
    if (!full) return;

    if (skins.empty()) return OfferSoon([] { GameManager::instance->DisplayPopupGift(); });
    const auto ids = std::views::keys(skins);
    const int id = Kestrune::Utility::Util::PickRandom(std::vector(ids.begin(), ids.end()));
    // The id and the cost are captured by value because the map of skins is gone when the popup
    // opens.
    OfferSoon([id, cost = CostText(skins.at(id).price)] {
        GameManager::instance->DisplayPopupNewSkin(id, HeroData::SkinHeroByIndex(id).first, cost);
    });
}

void WinProgressHandle::OfferSoon(Action open) {
    After(*this, kOfferDelay, [open = std::move(open)] {
        open();
        // Until this runs the store holds 1, so if the wait is cut short the next win fills the
        // bar again and repeats the offer.
        Data::SetWinProgress(0);
    });
}

std::string WinProgressHandle::CostText(int price) {
    return GroupThousands(fmt::format("{:04}", price));
}

}  // namespace vantry
