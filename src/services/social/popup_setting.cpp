/*
 * Switches sound, music and vibration, and starts a backup or restore of the save. The settings
 * live in Data: a button flips the stored value first, then a Switch is built from it and handed
 * to Slide, which moves the handle and redraws the labels. PlaceSwitches does the same for the
 * three switches without motion. StartCloudOperation raises the block, logs in to Facebook if
 * needed and passes the token on to PlayfabHelper.
 */
#include "services/social/popup_setting.h"

#include <algorithm>

#include "engine/core/environment.h"
#include "engine/core/service.h"
#include "engine/haptics/haptics.h"
#include "foundation/util/transforms.h"
#include "meta/popups/popup_actions.h"
#include "services/backend/notices.h"
#include "services/backend/playfab_helper.h"
#include "services/social/facebook_manager.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"
#include "tween/bindings.h"
#include "tween/easing.h"
#include "tween/tweener.h"

namespace vantry {
namespace {

namespace Glidework = Kestrune::Glidework;

// Version 1.4.2 becomes "v1_4_2" to match the form of Data::currentVersion. The test is for any
// difference, not for a higher number, and an empty currentVersion offers nothing. The connection
// is checked last, so it is skipped when an earlier condition already fails.
bool OffersUpdate() {
    std::string ownVersion = "v" + Service<Environment>().version;
    std::ranges::replace(ownVersion, '.', '_');
    return !Data::DontShowUpdateAgain() && !Data::currentVersion.empty() && Data::currentVersion != ownVersion &&
           Utils::CheckInternetConnection();
}

}  // namespace

void PopupSetting::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("btnBack", btnBack);
    fields("btnSound", btnSound);
    fields("btnMusic", btnMusic);
    fields("btnVibration", btnVibration);
    fields("btnUpdate", btnUpdate);
    fields("btnBackupData", btnBackupData);
    fields("btnRestoreData", btnRestoreData);
    fields("block", block);
    fields("txtSoundOn", txtSoundOn);
    fields("txtSoundOff", txtSoundOff);
    fields("txtMusicOn", txtMusicOn);
    fields("txtMusicOff", txtMusicOff);
    fields("txtVibrateOn", txtVibrateOn);
    fields("txtVibrateOff", txtVibrateOff);
    fields("txtVersion", txtVersion);
    fields("soundHandle", soundHandle);
    fields("musicHandle", musicHandle);
    fields("vibrateHandle", vibrateHandle);
    fields("soundHandleGround", soundHandleGround);
    fields("musicHandleGround", musicHandleGround);
    fields("vibrateHandleGround", vibrateHandleGround);
    fields("ballSpriteOff", ballSpriteOff);
    fields("ballSpriteOn", ballSpriteOn);
    fields("rightPosX", rightPosX);
    fields("leftPosX", leftPosX);
    fields("timeMove", timeMove);
}

void PopupSetting::Initialized(Action actionBack, Action actionSound, Action actionMusic, Action actionVibrate) {
    actionBack_ = std::move(actionBack);
    actionSound_ = std::move(actionSound);
    actionMusic_ = std::move(actionMusic);
    actionVibrate_ = std::move(actionVibrate);
    btnBack->onClick.Set(*this, [this] { OnBackButtonPressed(); });
    btnSound->onClick.Set(*this, [this] { OnSoundButtonPressed(); });
    btnMusic->onClick.Set(*this, [this] { OnMusicButtonPressed(); });
    btnVibration->onClick.Set(*this, [this] { OnVibrationButtonPressed(); });
    btnUpdate->onClick.Set(*this, [this] { OnUpdateButtonPressed(); });
    btnBackupData->onClick.Set(*this, [this] { OnButtonBackupPressed(); });
    btnRestoreData->onClick.Set(*this, [this] { OnButtonRestoreDataPressed(); });

    // Decided once here, so a connection that returns while the popup is open does not bring the
    // button up.
    btnUpdate->Object().SetActive(OffersUpdate());
    txtVersion->text = "VERSION " + Service<Environment>().version;
    PlaceSwitches();
}

// For when the stored settings change other than through the buttons: it redraws from Data and
// passes vibration and music on to the parts that act on them.
void PopupSetting::ApplyStoredSettings() {
    PlaceSwitches();
    Haptics::SetActive(Data::UserVibrate());
    if (const auto sounds = SoundManager::Instance()) sounds->PlayBackgroundMusic();
}

void PopupSetting::OnBackButtonPressed() {
    CallIfSet(actionBack_);
}

void PopupSetting::OnSoundButtonPressed() {
    // Flipped before SoundSwitch() reads it, or the handle would slide to the side it is leaving.
    // The other two switches keep the same order.
    Data::SetUserSound(!Data::UserSound());
    Slide(SoundSwitch(), actionSound_);
}

void PopupSetting::OnMusicButtonPressed() {
    Data::SetUserMusic(!Data::UserMusic());
    // With the setting off, this mutes the music.
    if (const auto sounds = SoundManager::Instance()) sounds->PlayBackgroundMusic();
    Slide(MusicSwitch(), actionMusic_);
}

void PopupSetting::OnVibrationButtonPressed() {
    Data::SetUserVibrate(!Data::UserVibrate());
    Haptics::SetActive(Data::UserVibrate());
    // Played after SetActive, so the new setting already applies to this pulse.
    Haptics::Play(HapticPreset::Selection);
    Slide(VibrationSwitch(), actionVibrate_);
}

void PopupSetting::OnUpdateButtonPressed() {
    Utils::GotoStore();
}

// The widgets are held by reference but the setting is a copy, so a Switch has to be built after
// the change it is to show.
PopupSetting::Switch PopupSetting::SoundSwitch() const {
    return {*soundHandle, *txtSoundOn, *txtSoundOff, Data::UserSound()};
}

PopupSetting::Switch PopupSetting::MusicSwitch() const {
    return {*musicHandle, *txtMusicOn, *txtMusicOff, Data::UserMusic()};
}

PopupSetting::Switch PopupSetting::VibrationSwitch() const {
    return {*vibrateHandle, *txtVibrateOn, *txtVibrateOff, Data::UserVibrate()};
}

void PopupSetting::PlaceSwitches() {
    // A slide still running would go on moving its handle away from the position set below.
    moveHandleDisposable_.Dispose();
    for (const Switch& each : {SoundSwitch(), MusicSwitch(), VibrationSwitch()}) {
        Kestrune::Utility::Util::SetLocalPosition(each.handle.Object(), {.x = each.on ? rightPosX : leftPosX});
        Draw(each);
    }
}

void PopupSetting::Slide(const Switch& changed, const Action& then) {
    SceneObject& handle = changed.handle.Object();
    // Starts from where the handle is, not from the far end, so a press in mid-slide turns it
    // round without a jump. With ends at -40 and 40, a handle caught at 10 and switched off slides
    // from 10 to -40, still taking timeMove.
    const auto slide = Glidework::Tweener::Play(handle.LocalPosition().x, changed.on ? rightPosX : leftPosX,
                                                Glidework::Easing::OutQuad(timeMove));
    moveHandleDisposable_ = Glidework::SubscribeToLocalPositionX(slide, handle).AddTo(*this);
    Draw(changed);
    // Runs at once, while the handle is still moving.
    CallIfSet(then);
}

void PopupSetting::Draw(const Switch& shown) const {
    shown.onLabel.Object().SetActive(shown.on);
    shown.offLabel.Object().SetActive(!shown.on);
    shown.handle.sprite = shown.on ? ballSpriteOn : ballSpriteOff;
}

// Shared by backup and restore, which differ here only in the flag passed on and in the notice
// shown on success.
void PopupSetting::StartCloudOperation(bool isBackup) {
    if (!Utils::CheckInternetConnection()) return OnlineNotices::Show(OnlineNotices::kCheckConnection);
    // Raised before the login because its answer comes later. A cancelled or failed login lowers
    // it again through giveUpWith.
    SetActiveBlock(true);

    // The token is read when this runs, not when it is built, because before a login it is still
    // empty. WhileAlive drops the call if the popup has gone by then.
    const Action enterBackend = WhileAlive(*this, [this, isBackup] {
        const char* success = isBackup ? OnlineNotices::kBackupDone : OnlineNotices::kRestoreDone;
        PlayfabHelper::Instance()->FacebookLogin(FacebookManager::Instance()->Token(),
                                                 WhileAlive(*this, [this] { ChangeLogin(); }), isBackup,
                                                 [success] { OnlineNotices::Show(success); });
    });
    // Builds an action for one notice. The inner lambda copies the pointer to the text, so it can
    // run after StartCloudOperation has returned.
    const auto giveUpWith = [this](const char* notice) -> Action {
        return WhileAlive(*this, [this, notice] {
            SetActiveBlock(false);
            OnlineNotices::Show(notice);
        });
    };
    const auto social = FacebookManager::Instance();
    // A player who is already logged in goes straight to the backend without seeing the login
    // sheet.
    if (social->IsLoggedIn()) return enterBackend();
    social->Login(enterBackend, giveUpWith(OnlineNotices::kLoginCancelled), giveUpWith(OnlineNotices::kLoginError));
}

}  // namespace vantry
