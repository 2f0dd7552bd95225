/*
 * Fills in the title and message and shows up to two figures, each switched on and dressed only
 * when it has a skin.
 */
#include "meta/popups/popup_gift_code_complete.h"

#include "state/catalogue/hero_data.h"
#include "state/skeleton/skeleton_extension.h"

namespace vantry {

void PopupGiftCodeComplete::Describe(Fields& fields) {
    ChoicePopup::Describe(fields);
    fields("txtTitle", txtTitle);
    fields("txtMessage", txtMessage);
    fields("bossSkeleton", bossSkeleton);
    fields("wifeSkeleton", wifeSkeleton);
}

void PopupGiftCodeComplete::Initialized(Action actionBack, Action actionOk, int idBossSkin, int idWifeSkin,
                                        const std::string& title, const std::string& message) {
    ChoicePopup::Initialized(std::move(actionBack), std::move(actionOk));
    txtTitle->text = title;
    txtMessage->text = message;

    bossSkeleton->Object().SetActive(idBossSkin != kNoSkin);
    // The catalogue is asked only for a real index, since -1 marks a missing skin and is no
    // position in a list. The hero's lookup gives a pair with the skin in its first part, while
    // the princess's gives the skin itself.
    if (idBossSkin != kNoSkin)
        SkeletonExtension::ChangeSkin(*bossSkeleton, HeroData::SkinHeroByIndex(idBossSkin).first);
    wifeSkeleton->Object().SetActive(idWifeSkin != kNoSkin);
    if (idWifeSkin != kNoSkin) SkeletonExtension::ChangeSkin(*wifeSkeleton, HeroData::SkinPrincessByIndex(idWifeSkin));
}

}  // namespace vantry
