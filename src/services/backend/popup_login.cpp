/*
 * Takes a name from the player and registers it with the backend together with the stored country.
 * Initialized wires the widgets and has to run before a press can do anything. OK leads through
 * OnNameOkButtonPressed into the coroutine SubmitName, which waits for a login and then either
 * warns and lets the player try again, or sends the name and leaves through the two actions given
 * to Initialized. The name is stored on the device only in the callback of the update, which may
 * come after the popup has gone.
 */
#include "services/backend/popup_login.h"

#include "meta/popups/game_popup.h"
#include "services/backend/display_name.h"
#include "services/backend/playfab_helper.h"
#include "state/bridge/bridge_data.h"
#include "state/catalogue/country_code.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "tween/tweens.h"

namespace vantry {
namespace {

// The warning in InputNameCallback spells this number out, so the two have to change together.
constexpr int kLongestName = 16;
constexpr Vec2 kPunch{0.1f, 0.1f};
constexpr float kPunchSeconds = 0.5f;

// Gives 0 for a refused character and the typed one otherwise: a tab (U+0009) is refused, while an
// accented e (U+00E9) passes.
char32_t AllowInName(const std::string& /*text*/, int /*charIndex*/, char32_t typed) {
    const bool isControl = typed < U' ' || (typed >= U'\x7f' && typed <= U'\x9f');
    return isControl || typed == DisplayName::kSeparator ? 0 : typed;
}

// Called from a lambda that holds a copy of the name and not the popup, so it does not need the
// popup to be alive. A banned player's name is still stored, but no score is sent.
void StoreNameAndSubmitScores(const std::string& name) {
    Data::SetUserName(name);
    const auto helper = PlayfabHelper::Instance();
    if (!helper || BridgeData::Instance()->IsUserBanned()) return;
    helper->SubmitScore(Utils::CurrentLevel() + 1, helper->NameTableLeaderboard());
    helper->SubmitScore(Data::CurrentEgg(), helper->NameTableEvent1());
}

}  // namespace

void PopupLogin::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("waringName", waringName);
    fields("inputName", inputName);
    fields("countryName", countryName);
    fields("iconCountry", iconCountry);
    fields("btnBack", btnBack);
    fields("btnOk", btnOk);
    fields("btnFlag", btnFlag);
}

void PopupLogin::Initialized(Action actionBack, Action actionOpenPopup) {
    actionBack_ = std::move(actionBack);
    openPopupAction_ = std::move(actionOpenPopup);
    btnBack->onClick.Set(*this, [this] { OnBackButtonPressed(); });
    btnOk->onClick.Set(*this, [this] { OnNameOkButtonPressed(); });
    btnFlag->onClick.Set(*this, [this] { ShowFlagPopup(); });

    inputName->characterLimit = kLongestName;
    inputName->onValidateInput = AllowInName;
    inputName->onValueChanged.Set(*this, [this](const std::string& text) { InputNameCallback(text); });
    inputName->SetText("");
    inputName->Activate();
    waringName->Object().SetActive(false);
    ShowCountry();
    SetWaiting(false);
}

void PopupLogin::ShowCountry() {
    const std::string code = BridgeData::Instance()->GetCountryCode();
    countryName->text = BridgeData::GetCountryName(code);
    iconCountry->sprite = CountryCode::Instance().GetIcon(code);
}

void PopupLogin::OnNameOkButtonPressed() {
    waringName->Object().SetActive(false);
    if (inputName->Text().empty()) {
        inputName->Activate();
        return Warn("Name can be empty!");
    }
    StartRoutine(SubmitName(inputName->Text()));
}

// The name is taken by value because the coroutine goes on after its caller has returned, and the
// field may change during the wait.
Routine PopupLogin::SubmitName(std::string name) {
    SetWaiting(true);
    // Stays false without a connection, so being offline and failing to log in end in the same
    // warning.
    bool loggedIn = false;
    if (Utils::CheckInternetConnection()) {
        loggedIn = co_await PlayfabHelper::EnsureLogin();
    } else {
        PlayfabHelper::Instance()->ResetRun();
    }
    SetWaiting(false);
    if (!loggedIn) {
        Data::SetUserName("");
        Warn("Check your network connection again!");
        co_return;
    }
    PlayfabHelper::Instance()->UpdateUserDisplayName(name, BridgeData::Instance()->GetCountryCode(),
                                                     [name] { StoreNameAndSubmitScores(name); });
    // Has to come before the next popup opens: closing takes the top popup, which would otherwise
    // be the new one.
    OnBackButtonPressed();
    CallIfSet(openPopupAction_);
}

void PopupLogin::SetWaiting(bool waiting) {
    btnOk->interactable = !waiting;
    // This popup ends by closing the top one, which must not be the flag chooser by then.
    btnFlag->interactable = !waiting;
}

void PopupLogin::OnBackButtonPressed() {
    CallIfSet(actionBack_);
}

void PopupLogin::ShowFlagPopup() {
    GamePopup::Instance()->ShowFlagPopup();
}

// The field stops at the limit, so the warning appears on reaching it: 15 characters hide it, 16
// show it. A label that is already showing is left alone, so it does not punch again on every
// change.
void PopupLogin::InputNameCallback(const std::string& /*text*/) {
    if (inputName->Length() < kLongestName) {
        waringName->Object().SetActive(false);
    } else if (!waringName->Object().ActiveSelf()) {
        Warn("Name length cannot be longer than 16 characters");
    }
}

void PopupLogin::Warn(const std::string& warning) {
    waringName->text = warning;
    waringName->Object().SetActive(true);
    PunchWarringName();
}

void PopupLogin::PunchWarringName() {
    Tweens::PunchScale(waringName->Object(), kPunch, kPunchSeconds);
}

}  // namespace vantry
