#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

/// Asks before a backup or a restore. The left column is what will be copied and the right what it will overwrite,
/// with an arrow beside each value that would rise or fall.
class PopupOkCloseNotification final : public Kestrune::Panelkit::UniPopupBase {
public:
    Ref<Label> txtMessage, txtTitle;
    Ref<Kestrune::Panelkit::UniButton> btnOk, btnNo, btnClose;
    Sprite greenArrow, redArrow;
    Ref<Label> txtTitleLeft, txtLevelLeft, txtCoinLeft, txtTotalSkinLeft;
    Ref<Label> txtTitleRight, txtLevelRight, txtCoinRight, txtTotalSkinRight;
    Ref<Image> arrowLevelRigth, arrowCoinRigth, arrowSkinRigth;

    void Describe(Fields& fields) override;

    void Initialized(Action actionOk, Action actionClose, const std::string& message, const std::string& title,
                     int serverLevel, int serverCoin, int serverTotalSkin, const std::string& titleRight,
                     const std::string& titleLeft, bool isBackup);
    void OnOkButtonPressed() { End(actionOk_); }
    void OnCloseButtonPressed() { End(actionClose_); }

private:
    void End(const Action& action);
    void ShowChange(Image& arrow, int from, int to) const;

    Action actionOk_;
    Action actionClose_;
};

}  // namespace vantry
