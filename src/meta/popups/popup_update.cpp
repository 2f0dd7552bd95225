/*
 * Turns the raw version and description into readable text and keeps the player's wish not to be
 * told again. Both ways out run the base's handling first and then look at the toggle.
 */
#include "meta/popups/popup_update.h"

#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

std::string ReplaceAll(std::string text, std::string_view from, char to) {
    // The search resumes just past the character put in, so a replacement is never searched again.
    // In "1_2_0" the finds are at 1 and 3, which gives "1.2.0".
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
        text.replace(at, from.size(), 1, to);
    }
    return text;
}

}  // namespace

void PopupUpdate::Describe(Fields& fields) {
    ChoicePopup::Describe(fields);
    fields("txtUpdateDescription", txtUpdateDescription);
    fields("txtNewVersion", txtNewVersion);
    fields("toggleDontShow", toggleDontShow);
}

void PopupUpdate::Initialized(const std::string& updateDescription, const std::string& newVersion, Action actionBack,
                              Action actionOk) {
    ChoicePopup::Initialized(std::move(actionBack), std::move(actionOk));
    txtNewVersion->text = "New Version " + ReplaceAll(newVersion, "_", '.');
    txtUpdateDescription->text = ReplaceAll(updateDescription, "\\n", '\n');
}

void PopupUpdate::OnBackButtonPressed() {
    ChoicePopup::OnBackButtonPressed();
    StoreDontShow();
}

void PopupUpdate::OnOkButtonPressed() {
    ChoicePopup::OnOkButtonPressed();
    Utils::GotoStore();
    StoreDontShow();
}

void PopupUpdate::StoreDontShow() const {
    // Only a set toggle is written; one left off keeps the stored choice as it was.
    if (toggleDontShow->IsOn()) Data::SetDontShowUpdateAgain(true);
}

}  // namespace vantry
