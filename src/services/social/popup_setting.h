#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

/// The settings: three switches, the version and the way to a newer one, and the cloud backup and restore.
class PopupSetting final : public Kestrune::Panelkit::UniPopupBase {
public:
    Ref<Kestrune::Panelkit::UniButton> btnBack, btnSound, btnMusic, btnVibration, btnUpdate, btnBackupData,
        btnRestoreData;
    /// Covers the popup while a cloud operation runs.
    Ref<SceneObject> block;
    Ref<Label> txtSoundOn, txtSoundOff, txtMusicOn, txtMusicOff, txtVibrateOn, txtVibrateOff;
    Ref<Label> txtVersion;
    Ref<Image> soundHandle, musicHandle, vibrateHandle;
    Ref<Image> soundHandleGround, musicHandleGround, vibrateHandleGround;
    Sprite ballSpriteOff, ballSpriteOn;
    /// A handle's local x when its setting is on, and when it is off.
    float rightPosX = 0;
    float leftPosX = 0;
    /// The seconds that a handle slides for.
    float timeMove = 0;

    void Describe(Fields& fields) override;

    /// Each switch runs its action after it has changed its setting.
    void Initialized(Action actionBack, Action actionSound, Action actionMusic, Action actionVibrate);

    /// Brings the switches, the music and the haptics in line with settings that were changed from outside.
    void ApplyStoredSettings();

    void SetActiveBlock(bool active) { block->SetActive(active); }
    void ChangeLogin() { SetActiveBlock(false); }

    void OnBackButtonPressed();
    void OnSoundButtonPressed();
    void OnMusicButtonPressed();
    void OnVibrationButtonPressed();
    void OnUpdateButtonPressed();
    void OnButtonBackupPressed() { StartCloudOperation(/*isBackup=*/true); }
    void OnButtonRestoreDataPressed() { StartCloudOperation(/*isBackup=*/false); }

private:
    /// The parts of one switch, and the state of its setting.
    struct Switch {
        Image& handle;
        Label& onLabel;
        Label& offLabel;
        bool on;
    };

    Switch SoundSwitch() const;
    Switch MusicSwitch() const;
    Switch VibrationSwitch() const;
    void PlaceSwitches();
    void Slide(const Switch& changed, const Action& then);
    void Draw(const Switch& shown) const;

    void StartCloudOperation(bool isBackup);

    Action actionBack_, actionSound_, actionMusic_, actionVibrate_;
    /// The one slide that runs, of whichever switch.
    ScopedSubscription moveHandleDisposable_;
};

}  // namespace vantry
