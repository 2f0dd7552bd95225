/*
 * Lets the player pick a country in a temporary value and stores it on OK. Initialize must run
 * before the list is shown, because the cells take their mark from that value.
 */
#include "services/backend/popup_flag.h"

#include "foundation/util/objects.h"
#include "meta/popups/game_popup.h"
#include "services/backend/flag_list.h"
#include "services/backend/popup_login.h"
#include "state/bridge/bridge_data.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {

void PopupFlag::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("scroller", scroller);
    fields("container", container);
    fields.Handler("OnOkButtonPresed", [this] { OnOkButtonPresed(); });
    fields.Handler("OnBackButtonPressed", [this] { OnBackButtonPressed(); });
}

void PopupFlag::Initialize(Action action) {
    // Starts from the stored country, which also drops a pick left over from an earlier visit.
    Utils::tempCountryCode = Data::UserCountryCode();
    action_ = std::move(action);
}

void PopupFlag::OnEnable() {
    // Removes the cells of the last showing before the scroller builds new ones.
    UtilEx::Clear(*container);
    scroller->ForeInitialized();
}

void PopupFlag::OnOkButtonPresed() {
    Data::SetUserCountryCode(Utils::tempCountryCode);
    // With nothing picked, this settles on the detected country.
    BridgeData::Instance()->GetCountryCode();
    // The country is stored by now, so the name entry can show the new one.
    if (auto* login = GamePopup::Copy<PopupLogin>(GamePopup::Instance()->popupLoginHandler)) login->ShowCountry();
    OnBackButtonPressed();
}

void PopupFlag::OnBackButtonPressed() {
    // Going back stores nothing; OK ends here too, after storing.
    CallIfSet(action_);
}

}  // namespace vantry
