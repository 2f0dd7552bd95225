/*
 * Compares the device's save with the server's and runs one of two actions on the player's answer.
 * Initialized receives the server's numbers, reads the device's itself and uses isBackup to decide
 * which save goes in which column. FillColumn writes a column and ShowChange sets an arrow from a
 * pair of raw values. The buttons end in End, with No and Close sharing one action.
 */
#include "services/backend/popup_ok_close_notification.h"

#include <fmt/core.h>

#include "meta/popups/popup_actions.h"
#include "services/backend/backup_record.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

void FillColumn(const BackupRecord::Summary& save, Label& level, Label& coins, Label& skins) {
    // Levels count from zero, so a stored 0 reads "Level 1". ShowChange works on the unshifted
    // numbers.
    level.text = fmt::format("Level {}", save.level + 1);
    coins.text = std::to_string(save.coins);
    skins.text = std::to_string(save.skins);
}

}  // namespace

void PopupOkCloseNotification::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("txtMessage", txtMessage);
    fields("txtTitle", txtTitle);
    fields("btnOk", btnOk);
    fields("btnNo", btnNo);
    fields("btnClose", btnClose);
    fields("greenArrow", greenArrow);
    fields("redArrow", redArrow);
    fields("txtTitleLeft", txtTitleLeft);
    fields("txtLevelLeft", txtLevelLeft);
    fields("txtCoinLeft", txtCoinLeft);
    fields("txtTotalSkinLeft", txtTotalSkinLeft);
    fields("txtTitleRight", txtTitleRight);
    fields("txtLevelRight", txtLevelRight);
    fields("txtCoinRight", txtCoinRight);
    fields("txtTotalSkinRight", txtTotalSkinRight);
    fields("arrowLevelRigth", arrowLevelRigth);
    fields("arrowCoinRigth", arrowCoinRigth);
    fields("arrowSkinRigth", arrowSkinRigth);
}

void PopupOkCloseNotification::Initialized(Action actionOk, Action actionClose, const std::string& message,
                                           const std::string& title, int serverLevel, int serverCoin,
                                           int serverTotalSkin, const std::string& titleRight,
                                           const std::string& titleLeft, bool isBackup) {
    actionOk_ = std::move(actionOk);
    actionClose_ = std::move(actionClose);
    txtMessage->text = message;
    txtTitle->text = title;
    txtTitleLeft->text = titleLeft;
    txtTitleRight->text = titleRight;
    btnOk->onClick.Set(*this, [this] { OnOkButtonPressed(); });
    btnNo->onClick.Set(*this, [this] { OnCloseButtonPressed(); });
    btnClose->onClick.Set(*this, [this] { OnCloseButtonPressed(); });

    // Both summaries are filled by position, in the order level, coins, skins. They are taken
    // once, so coins earned while the popup is open do not change the labels.
    const BackupRecord::Summary server{serverLevel, serverCoin, serverTotalSkin};
    const BackupRecord::Summary device{Utils::CurrentLevel(), Utils::currentCoin,
                                       DataController::instance->TotalSkinUnlocked()};
    // With device level 9 and server level 4, a backup shows "Level 10" on the left, "Level 5" on
    // the right and a green arrow, as 4 rises to 9. A restore swaps the columns and the arrow
    // turns red.
    const auto& copied = isBackup ? device : server;
    const auto& overwritten = isBackup ? server : device;
    FillColumn(copied, *txtLevelLeft, *txtCoinLeft, *txtTotalSkinLeft);
    FillColumn(overwritten, *txtLevelRight, *txtCoinRight, *txtTotalSkinRight);
    ShowChange(*arrowLevelRigth, overwritten.level, copied.level);
    ShowChange(*arrowCoinRigth, overwritten.coins, copied.coins);
    ShowChange(*arrowSkinRigth, overwritten.skins, copied.skins);
}

// Equal values hide the arrow, so the red sprite it is then given is not seen.
void PopupOkCloseNotification::ShowChange(Image& arrow, int from, int to) const {
    arrow.Object().SetActive(from != to);
    arrow.sprite = to > from ? greenArrow : redArrow;
}

// The action runs while the popup is still active. It is not cleared, so it stays in place until
// Initialized replaces it.
void PopupOkCloseNotification::End(const Action& action) {
    CallIfSet(action);
    Object().SetActive(false);
}

}  // namespace vantry
