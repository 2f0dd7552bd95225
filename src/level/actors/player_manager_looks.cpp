/*
 * Decides how the hero and his pets are dressed, which way they face and which animation they
 * play. His facing is held in the skeleton's `ScaleX`, and changing it through `Face` moves the
 * pets to match. The animation methods choose a variant by his power-up and give the chosen pet an
 * animation to go with it. The name of the current animation also serves as state, since
 * `IsOpening` and `IsStop` compare against it.
 */
#include <cmath>

#include "engine/skeleton/skeleton_view.h"
#include "level/actors/player_manager.h"
#include "state/catalogue/hero_data.h"
#include "state/catalogue/pet_collection.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/skeleton/dress_or_retry.h"
#include "state/skeleton/skeleton_extension.h"

namespace vantry {

void PlayerManager::ChangeSkin() {
    DressOrRetry(*this, [this] { Dress(); });
}

void PlayerManager::Dress() {
    SkeletonExtension::ChangeSkin(*skeleton, HeroData::SkinHeroByIndex(Data::currentHero).first);

    const auto [hasPet, petSkin] = HeroData::HeroHasPetByIndex(Data::currentHero);
    // `pet` has to be assigned, as it is used without a test here and in `PlacePets`; `realPet`
    // may be absent.
    pet->Object().SetActive(hasPet);
    if (hasPet) SkeletonExtension::ChangeSkin(*pet, petSkin);

    // Hidden first, the chosen pet stays hidden when none is selected and appears only after its
    // asset and skin are set.
    SetStateRealPet(false);
    if (realPet && Data::currentPet != Data::kNoPet) {
        realPet->SetAsset(PetCollection::GetSkeletonAsset(Data::currentPet));
        SkeletonExtension::ChangeSkin(*realPet, PetCollection::SkinOfLevel(Data::petLevel));
        SetStateRealPet(true);
    }
    // This comes last because `PlacePets` skips a pet that is not active.
    PlacePets();
}

// The switch is on the parent, which is also what `IsRealPetActive` reads and what `PlacePets`
// moves.
void PlayerManager::SetStateRealPet(bool shown) {
    if (realPet) realPet->Object().Parent()->SetActive(shown);
}

bool PlayerManager::IsRealPetActive() const {
    return realPet && realPet->Object().Parent()->ActiveSelf();
}

bool PlayerManager::FacesRight() const {
    return skeleton->ScaleX() > 0;
}

// `sign` becomes the scale itself, so it has to be -1 or 1: 0 would flatten him, and a larger
// number would stretch him.
void PlayerManager::Face(int sign) {
    skeleton->SetScaleX(static_cast<float>(sign));
    PlacePets();
}

void PlayerManager::Face(const SceneObject& other) {
    Face(Utils::ChangeScale(Object().Position(), other.Position()));
}

void PlayerManager::PlacePets() {
    const float facing = skeleton->ScaleX();
    if (pet->Object().ActiveSelf()) {
        pet->SetScaleX(-facing);  // It is drawn facing left.
        pet->Object().SetLocalPosition3D(FacesRight() ? positionLeft : positionRight);
    }
    if (IsRealPetActive()) {
        realPet->SetScaleX(facing);
        SceneObject& atHeel = *realPet->Object().Parent();
        // Taking the absolute value forgets the old side, so repeated calls do not flip it. With x
        // at 0.8 or -0.8, facing right gives -0.8 and facing left gives 0.8.
        atHeel.SetLocalPosition({-facing * std::abs(atHeel.LocalPosition().x), atHeel.LocalPosition().y});
    }
}

bool PlayerManager::IsOpening() const {
    const std::string& playing = skeleton->AnimationName();
    return playing == lootAnimationName || playing == openAnimationName || playing == openSuperManAnimationName;
}

// As this reads the current animation, whatever replaces an opening or a cheer also ends his being
// busy.
bool PlayerManager::IsStop() const {
    const std::string& playing = skeleton->AnimationName();
    return IsOpening() || playing == winAnimationName || playing == win2AnimationName || playing == win3AnimationName ||
           playing == winSuperManAnimationName || playing == win2SuperManAnimationName ||
           playing == win3SuperManAnimationName;
}

// Asking for the current animation again does not restart it, so callers may repeat the request
// freely.
void PlayerManager::PlayAnim(const std::string& anim, bool isLoop) {
    SkeletonExtension::PlayUnlessCurrent(*skeleton, anim, isLoop);
}

// Nothing plays while the pet is hidden, so callers need not check for one.
void PlayerManager::PlayPet(const std::string& anim, bool isLoop) {
    if (IsRealPetActive()) SkeletonExtension::PlayUnlessCurrent(*realPet, anim, isLoop);
}

void PlayerManager::PlayWithPet(const std::string& anim, bool isLoop) {
    PlayAnim(anim, isLoop);
    PlayPet("Idle");
}

// The sword outranks holy water here and in `PlayMoveAnimation`, while attacks, openings and wins
// look only at holy water. With both, he idles in `idleWithStickAnimationName` but strikes in
// `attackSuperManAnimationName`.
void PlayerManager::PlayIdleAnimation(bool isLoop) {
    const std::string& unarmed = IsTakeHolyWater ? idleSuperMan : idleAnimationName;
    PlayWithPet(IsTakeSword ? idleWithStickAnimationName : unarmed, isLoop);
}

void PlayerManager::PlayMoveAnimation(bool isLoop) {
    const std::string& unarmed = IsTakeHolyWater ? moveSuperManAnimationName : moveAnimationName;
    PlayAnim(IsTakeSword ? moveWithStickAnimationName : unarmed, isLoop);
    PlayPet("Run", isLoop);
}

void PlayerManager::PlayAttackAnimation() {
    PlayWithPet(IsTakeHolyWater ? attackSuperManAnimationName : attackAnimationName, false);
}

// Holy water has one opening for bonds and treasure alike. It must not loop, because its
// completion leads on to the cheer.
void PlayerManager::PlayOpenAnimation(bool isSaveWife) {
    const std::string& plain = isSaveWife ? openAnimationName : lootAnimationName;
    PlayWithPet(IsTakeHolyWater ? openSuperManAnimationName : plain, false);
}

void PlayerManager::PlayWinAnimation(bool isLoop) {
    PlayWithPet(IsTakeHolyWater ? winSuperManAnimationName : winAnimationName, isLoop);
}

void PlayerManager::PlayWin2Animation(bool isLoop) {
    PlayWithPet(IsTakeHolyWater ? win2SuperManAnimationName : win2AnimationName, isLoop);
}

void PlayerManager::PlayWin3Animation(bool isLoop) {
    PlayWithPet(IsTakeHolyWater ? win3SuperManAnimationName : win3AnimationName, isLoop);
}

void PlayerManager::PlayWinEventAnimation(bool isLoop) {
    PlayWithPet(IsTakeHolyWater ? winEventSuperManAnimationName : winEventAnimationName, isLoop);
}

// There is a single form whatever he carries, and it plays once; `OnTakeHolyWater` schedules the
// idle that follows.
void PlayerManager::PlaySuperManApear() {
    PlayWithPet(superManApearAnimationName, false);
}

}  // namespace vantry
