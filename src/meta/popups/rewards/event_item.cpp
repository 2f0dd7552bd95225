/*
 * Shows one event gift, a hero's or a princess's skin, with its progress in medals, and records
 * the claim. `Init` has to run before the other steps, as it fetches the entries that hold the
 * price and sets the owner that a claim calls back. A claim marks the save record, saves it and
 * has the owner reset the event.
 */
#include "meta/popups/rewards/event_item.h"

#include "engine/core/format.h"
#include "engine/skeleton/skeleton_image.h"
#include "meta/menu/event_badge.h"
#include "meta/popups/rewards/popup_event.h"
#include "state/data/data.h"
#include "state/save/data_controller.h"
#include "state/skeleton/dress_or_retry.h"
#include "state/skeleton/skeleton_extension.h"

namespace vantry {

void EventItem::Describe(Fields& fields) {
    fields("skeleton", skeleton);
    fields("Type", Type);
    fields("index", index);
    fields("imageTextLetter", imageTextLetter);
    fields("claimActiveButton", claimActiveButton);
    fields("Lock", Lock);
    fields("claimDisableButton", claimDisableButton);
    fields("iconDone", iconDone);
    fields("textProgress", textProgress);
    fields.Handler("OnClickClaim", [this] { OnClickClaim(); });
}

void EventItem::Init(const Info& eventSkin, PopupEvent& owner) {
    data = eventSkin;
    popupEvent = owner;
    cacheDataInfo_ = HeroData::HeroInfoByIndex(index);
    princessInfo_ = HeroData::PrincessInfoByIndex(index);
}

bool EventItem::IsHero() const {
    return Type == EventValentine::Hero || Type == EventValentine::Hero2 || Type == EventValentine::Hero3;
}

bool EventItem::IsPrincess() const {
    return Type == EventValentine::Princess || Type == EventValentine::Princess1;
}

// The pointer leads into the save's own list, so a write through it changes what is saved next. A
// type that is neither hero nor princess gives null, and callers test for that.
SaveHero* EventItem::Record() const {
    if (IsHero()) return &DataController::instance->SaveHero.at(index);
    if (IsPrincess()) return &DataController::instance->SavePrincess.at(index);
    return nullptr;
}

void EventItem::ResetEvent() {
    const SaveHero* record = Record();
    if (!record) return;

    const std::string skin = IsHero() ? HeroData::SkinHeroByIndex(index).first : HeroData::SkinPrincessByIndex(index);
    // The skin is captured by value, so the closure stays valid if it runs after this method has
    // returned.
    DressOrRetry(*this, [this, skin] { SkeletonExtension::ChangeSkin(*skeleton, skin); });

    const int medals = Data::TotalGoldMedal();
    const int needed = (IsHero() ? cacheDataInfo_ : princessInfo_).NumBerGoldEvent;
    const bool earned = medals >= needed;
    // With 30 of 50 medals the lock and the disabled button show beside "30/50". At 50 the active
    // button replaces the disabled one, and once the skin is unlocked both give way to the done
    // icon.
    const bool done = earned && record->unlock;
    iconDone->SetActive(done);
    Lock->SetActive(!done);
    imageTextLetter->SetActive(!done);
    claimActiveButton->SetActive(earned && !done);
    claimDisableButton->SetActive(!earned);
    textProgress->Object().SetActive(!done);
    textProgress->text = done ? "Done" : Format("{}/{}", medals, needed);
}

void EventItem::OnClickClaim() {
    // The flag is set before the owner's reset, because an item reads it to tell whether its gift
    // is done.
    if (SaveHero* record = Record()) record->unlock = true;
    DataController::instance->SaveData();
    popupEvent->ResetEvent();
    claimActiveButton->SetActive(false);
    RefreshEventBadges();
}

}  // namespace vantry
